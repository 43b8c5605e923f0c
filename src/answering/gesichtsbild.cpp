#include "answering/gesichtsbild.hpp"

#include <QMouseEvent>
#include <QPixmap>

namespace lexim {

Gesichtsbild::Gesichtsbild(QWidget* eltern) : QLabel(eltern) {
    setCursor(Qt::PointingHandCursor);
    setScaledContents(true);
    setAccessibleName(QString::fromUtf8("Lösungshilfe"));
}

void Gesichtsbild::laden(const std::filesystem::path& ordner, const std::string& datei) {
    icondatei_ = datei;
    setProperty("icondatei", QString::fromStdString(datei));
    QPixmap bild;
    if (bild.load(QString::fromStdString((ordner / datei).string()))) {
        setPixmap(bild);
    } else {
        clear();
    }
}

void Gesichtsbild::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        emit angeklickt();
    } else {
        QLabel::mousePressEvent(ereignis);
    }
}

}  // namespace lexim
