#include "oberflaeche/oberflaeche.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "oberflaeche/farbwahl.hpp"
#include "oberflaeche/sofortknopf.hpp"

namespace lexim {

int twips(int wert) { return static_cast<int>(std::lround(wert / 15.0)); }

QRect twips_rechteck(int links, int oben, int breite, int hoehe) {
    return {twips(links), twips(oben), twips(breite), twips(hoehe)};
}

namespace {

// The designed fonts and the installed families that stand for them. On Windows its own TrueType faces (its
// "MS Sans Serif" is a bitmap font of a few sizes, "Microsoft Sans Serif" its scalable twin), where they are
// installed; elsewhere, and where they are missing (Wine, Qt's offscreen display), the metric-compatible families
// of fonts-liberation.
struct Schriftwahl {
    const char* entwurf;
    const char* systemschrift;  // taken when installed; none outside Windows
    const char* ersatz;
};
#ifdef _WIN32
constexpr Schriftwahl schriftwahlen[] = {{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"},
                                          {"Times New Roman", "Times New Roman", "Liberation Serif"}};
#else
constexpr Schriftwahl schriftwahlen[] = {{"MS Sans Serif", nullptr, "Liberation Sans"},
                                          {"Times New Roman", nullptr, "Liberation Serif"}};
#endif
constexpr std::size_t anzahl_schriften = std::size(schriftwahlen);

// The family chosen for each designed font, looked up in the font database once.
const std::array<QString, anzahl_schriften>& gewaehlte_familien() {
    static const std::array<QString, anzahl_schriften> familien = [] {
        std::array<QString, anzahl_schriften> gewaehlt;
        for (std::size_t i = 0; i < anzahl_schriften; ++i) {
            const Schriftwahl& wahl = schriftwahlen[i];
            const bool systemeigen = wahl.systemschrift && QFontDatabase::hasFamily(wahl.systemschrift);
            gewaehlt[i] = QString::fromLatin1(systemeigen ? wahl.systemschrift : wahl.ersatz);
        }
        return gewaehlt;
    }();
    return familien;
}

}  // namespace

void schriften_einrichten() {
    // For any font still asked for by its designed name, e.g. in a help page.
    for (std::size_t i = 0; i < anzahl_schriften; ++i) {
        const QString entwurf = QString::fromLatin1(schriftwahlen[i].entwurf);
        if (gewaehlte_familien()[i] != entwurf) QFont::insertSubstitution(entwurf, gewaehlte_familien()[i]);
    }
}

QString schriftfamilie(const QString& entwurf) {
    for (std::size_t i = 0; i < anzahl_schriften; ++i) {
        if (entwurf == QLatin1String(schriftwahlen[i].entwurf)) return gewaehlte_familien()[i];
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

// The designed colours of a control are kept with it, so that the shown pair is always worked out from the
// design, whatever the colour choice showed before.
constexpr const char* entwurf_hintergrund = "lexim_hintergrund";
constexpr const char* entwurf_text = "lexim_textfarbe";

QColor entwurfsfarbe(const QWidget* control, const char* name, QPalette::ColorRole rolle) {
    const QVariant wert = control->property(name);
    return wert.isValid() ? wert.value<QColor>() : control->palette().color(QPalette::Active, rolle);
}

// Background and text of the control as the colour choice shows its designed pair; in high contrast its
// disabled text too.
void farben_anwenden(QWidget* control, bool mit_hintergrund) {
    const QColor hg = entwurfsfarbe(control, entwurf_hintergrund, QPalette::Window);
    const auto [gezeigt_hg, gezeigt_text] =
        gezeigtes_paar(hg, entwurfsfarbe(control, entwurf_text, QPalette::WindowText));
    QPalette p = control->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (mit_hintergrund) {
            for (auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button})
                p.setColor(gruppe, rolle, gezeigt_hg);
        }
        if (gruppe == QPalette::Disabled) continue;
        if (control->property(entwurf_text).isValid()) {
            for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                p.setColor(gruppe, rolle, gezeigt_text);
            }
        }
    }
    if (hoher_kontrast() && mit_hintergrund) {
        const QColor grau = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
        const QColor lesbar = gezeigtes_paar(gezeigt_hg, grau).second;
        for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            p.setColor(QPalette::Disabled, rolle, lesbar);
        }
    }
    control->setPalette(p);
    scrollbalken_schlicht(control);
}

}  // namespace

void farben_setzen(QWidget* control, const QColor& hintergrund, const QColor& text) {
    control->setProperty(entwurf_hintergrund, hintergrund);
    control->setProperty(entwurf_text, text);
    control->setAutoFillBackground(true);
    farben_anwenden(control, true);
}

void hintergrund_setzen(QWidget* control, const QColor& hintergrund) {
    control->setProperty(entwurf_hintergrund, hintergrund);
    control->setAutoFillBackground(true);
    farben_anwenden(control, true);
}

void textfarbe_setzen(QWidget* control, const QColor& text) {
    control->setProperty(entwurf_text, text);
    farben_anwenden(control, control->property(entwurf_hintergrund).isValid());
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
