#include "answering/gesichtsbild.hpp"

#include <QMouseEvent>
#include <QPixmap>

namespace lexim {

Gesichtsbild::Gesichtsbild(QWidget* eltern) : QLabel(eltern) {
    setCursor(Qt::PointingHandCursor);
    setScaledContents(true);
    setAccessibleName(QString::fromUtf8("Lösungshilfe"));
}

void Gesichtsbild::laden(const std::filesystem::path& pfad) {
    icondatei_ = pfad.filename().string();
    setProperty("icondatei", QString::fromStdString(icondatei_));
    QPixmap bild;
    if (bild.load(QString::fromStdString(pfad.string()))) {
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
