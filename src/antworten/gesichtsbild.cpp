#include "antworten/gesichtsbild.hpp"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

namespace lexim {

Gesichtsbild::Gesichtsbild(QWidget* eltern) : QLabel(eltern) {
    setCursor(Qt::PointingHandCursor);
    setScaledContents(true);
    // Named by what it means once it is shown beside a letter ("B: richtig gewählt"); a click opens the hint.
    setAccessibleName(QString::fromUtf8("Bewertung"));
    setAccessibleDescription(QString::fromUtf8("Ein Klick öffnet die Lösungshilfe."));
}

void Gesichtsbild::laden(const std::filesystem::path& pfad) {
    icondatei_ = pfad.filename().string();
    setProperty("icondatei", QString::fromStdString(icondatei_));
    // Through QIcon, which takes "face01@2x.ico" beside "face01.ico" on a screen of twice the pixel density.
    const QPixmap bild = QIcon(QString::fromStdString(pfad.string())).pixmap(QSize(32, 32), devicePixelRatioF());
    if (!bild.isNull()) {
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
