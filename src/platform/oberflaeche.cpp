#include "platform/oberflaeche.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/sofortknopf.hpp"

namespace lexim {

int twips(int wert) { return static_cast<int>(std::lround(wert / 15.0)); }

QRect twips_rechteck(int links, int oben, int breite, int hoehe) {
    return {twips(links), twips(oben), twips(breite), twips(hoehe)};
}

namespace {

// The designed fonts and the installed, metric-compatible families that stand for them (fonts-liberation).
struct Schriftpaar {
    const char* entwurf;
    const char* installiert;
};
constexpr Schriftpaar schriftpaare[] = {{"MS Sans Serif", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}};

}  // namespace

void schriften_einrichten() {
    // For any font still asked for by its designed name, e.g. in a help page.
    for (const Schriftpaar& paar : schriftpaare) QFont::insertSubstitution(paar.entwurf, paar.installiert);
}

QString schriftfamilie(const QString& entwurf) {
    for (const Schriftpaar& paar : schriftpaare) {
        if (entwurf == QLatin1String(paar.entwurf)) return QString::fromLatin1(paar.installiert);
    }
    return entwurf;
}

QFont schrift(const QString& entwurf, double punkte, bool fett) {
    // The installed family directly: a designed name that is not installed would cost Qt a search for
    // fallback fonts at the first text of every start.
    QFont f(schriftfamilie(entwurf));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

namespace {

// The scroll bars of a text box keep the plain colours; only the text area takes the marking. The plain palette
// is set with every role marked as the bar's own: a palette whose roles are all inherited would take the
// marking from the text box again.
void scrollbalken_schlicht(QWidget* control) {
    if (!qobject_cast<QAbstractScrollArea*>(control)) return;
    for (QScrollBar* balken : control->findChildren<QScrollBar*>()) {
        QPalette schlicht = QApplication::palette(balken);
        schlicht.setResolveMask(~QPalette::ResolveMask(0));
        balken->setPalette(schlicht);
    }
}

}  // namespace

void farben_setzen(QWidget* control, const QColor& hintergrund, const QColor& text) {
    hintergrund_setzen(control, hintergrund);
    textfarbe_setzen(control, text);
}

void hintergrund_setzen(QWidget* control, const QColor& hintergrund) {
    QPalette p = control->palette();
    for (auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        p.setColor(QPalette::Active, rolle, hintergrund);
        p.setColor(QPalette::Inactive, rolle, hintergrund);
        p.setColor(QPalette::Disabled, rolle, hintergrund);
    }
    control->setPalette(p);
    control->setAutoFillBackground(true);
    scrollbalken_schlicht(control);
}

void textfarbe_setzen(QWidget* control, const QColor& text) {
    QPalette p = control->palette();
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Active, rolle, text);
        p.setColor(QPalette::Inactive, rolle, text);
    }
    control->setPalette(p);
    scrollbalken_schlicht(control);
}

QColor hintergrund(const QWidget* control) { return control->palette().color(QPalette::Active, QPalette::Window); }

QColor textfarbe(const QWidget* control) { return control->palette().color(QPalette::Active, QPalette::WindowText); }

QPushButton* befehlsknopf(QWidget* eltern, const char* name, const QString& beschriftung, const QRect& lage,
                          double punkte) {
    auto* knopf = new Sofortknopf(beschriftung, eltern);
    knopf->setObjectName(name);
    knopf->setAccessibleName(QString(beschriftung).remove('&'));
    knopf->setFont(schrift("Times New Roman", punkte));
    knopf->setGeometry(lage);
    return knopf;
}

void fensterhintergrund_setzen(QWidget* fenster, const QColor& farbe) {
    QPalette p = fenster->palette();
    p.setColor(QPalette::Window, farbe);
    fenster->setPalette(p);
    fenster->setAutoFillBackground(true);
}

void beschriftung_einpassen(QLabel* label, const QRect& entwurf, const QWidget* grenze) {
    const int mitte = entwurf.left() + entwurf.width() / 2;
    const int noetig = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth() + 4;
    const int breite = std::min(std::max(entwurf.width(), noetig), grenze->width());
    const int links = std::clamp(mitte - breite / 2, grenze->x(), grenze->x() + grenze->width() - breite);
    label->setGeometry(links, entwurf.top(), breite, entwurf.height());
}

QString qtext(const std::string& text) {
    QString ergebnis = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    ergebnis.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return ergebnis;
}

std::string utf8(const QString& text) { return text.toStdString(); }

}  // namespace lexim
