#include "oberflaeche/farbwahl.hpp"

#include <QApplication>
#include <QPalette>
#include <optional>

#include "oberflaeche/farbkontrast.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

namespace {

bool hoher_kontrast_ = false;
std::optional<QPalette> entwurfspalette_;  // the application's own palette, kept while high contrast is on

Rgb rgb(const QColor& f) { return {f.red(), f.green(), f.blue()}; }
QColor qfarbe(const Rgb& f) { return QColor(f.r, f.g, f.b); }

}  // namespace

bool hoher_kontrast() { return hoher_kontrast_; }

void hoher_kontrast_setzen(bool an) {
    if (an == hoher_kontrast_) return;
    hoher_kontrast_ = an;
    if (!qApp) return;
    if (!an) {
        if (entwurfspalette_) QApplication::setPalette(*entwurfspalette_);
        entwurfspalette_.reset();
        return;
    }
    entwurfspalette_ = QApplication::palette();
    QPalette p = *entwurfspalette_;
    // Disabled text on the backgrounds it stands on: labels on the lightest window colour that is darkest
    // (light cyan), text boxes on their base, buttons on their face, each as a disabled control shows them.
    const std::pair<QPalette::ColorRole, QColor> rollen[] = {
        {QPalette::WindowText, farbe::hellcyan},
        {QPalette::Text, p.color(QPalette::Disabled, QPalette::Base)},
        {QPalette::ButtonText, p.color(QPalette::Disabled, QPalette::Button)}};
    for (const auto& [rolle, grund] : rollen) {
        p.setColor(QPalette::Disabled, rolle, gezeigtes_paar(grund, p.color(QPalette::Disabled, rolle)).second);
    }
    QApplication::setPalette(p);
}

std::pair<QColor, QColor> gezeigtes_paar(const QColor& hintergrund, const QColor& text) {
    if (!hoher_kontrast_) return {hintergrund, text};
    const Farbpaar paar = kontrastpaar({rgb(hintergrund), rgb(text)});
    return {qfarbe(paar.hintergrund), qfarbe(paar.text)};
}

double kontrast(const QColor& a, const QColor& b) { return kontrastverhaeltnis(rgb(a), rgb(b)); }

}  // namespace lexim
