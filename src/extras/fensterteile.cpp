#include "extras/fensterteile.hpp"

#include <QLabel>

#include "oberflaeche/sofortknopf.hpp"

namespace lexim {

QPushButton* knopf(QWidget* eltern, const char* name, const char* beschriftung) {
    auto* k = new Sofortknopf(QString::fromUtf8(beschriftung), eltern);
    k->setObjectName(name);
    QString vorgelesen = QString::fromUtf8(beschriftung).remove('&');
    if (vorgelesen.endsWith(QChar(0x2026))) vorgelesen.chop(1);
    k->setAccessibleName(vorgelesen);
    return k;
}

QLabel* beschriftung(const char* text, QWidget* fuer) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setBuddy(fuer);
    if (fuer && fuer->accessibleName().isEmpty()) {
        QString name = QString::fromUtf8(text).remove('&');
        if (name.endsWith(':')) name.chop(1);
        fuer->setAccessibleName(name);
    }
    return label;
}

}  // namespace lexim
