#include "antworten/uhr.hpp"

#include "oberflaeche/bildfeld.hpp"
#include "oberflaeche/farbkontrast.hpp"
#include "oberflaeche/farbwahl.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"

namespace lexim {

int balkenlaenge(int laufzeit, int sekunden) {
    if (sekunden <= 0) return 0;
    if (sekunden <= 60) return laufzeit * (60 / sekunden) * 4;
    return static_cast<int>(runden_gerade(laufzeit * (60.0 / sekunden) * 4.0));
}

Uhrbild uhr_zeichnen(Bildfeld& picuhr, int laufzeit, int sekunden) {
    Uhrbild bild;
    bild.balken = balkenlaenge(laufzeit, sekunden);
    bild.rest = sekunden - laufzeit;
    bild.text = qtext("Zeit: noch" + zahl_text(bild.rest) + " von " + zahl_text(sekunden) + " Sekunden");
    // The three drawings of the original overwrite each other; the last one that applies is what stays.
    if (bild.rest <= 4) {
        bild.balkenfarbe = farbe::rot;
        bild.textfarbe = farbe::gelb;
    } else if (bild.rest <= 10) {
        bild.balkenfarbe = farbe::gelb;
        bild.textfarbe = farbe::blau;
    } else {
        bild.balkenfarbe = farbe::gruen;
        bild.textfarbe = farbe::schwarz;
    }
    zeitbild_zeichnen(picuhr, bild, 15);
    return bild;
}

namespace {

QColor zeittextfarbe(const QColor& grund, const QColor& balken, const QColor& text) {
    if (!hoher_kontrast()) return text;
    const auto reicht = [&](const QColor& f) {
        return kontrast(f, grund) >= mindestkontrast && kontrast(f, balken) >= mindestkontrast;
    };
    const QColor gezeigt = gezeigtes_paar(grund, text).second;
    if (reicht(gezeigt)) return gezeigt;
    return reicht(farbe::schwarz) ? farbe::schwarz : farbe::weiss;
}

}  // namespace

void zeitbild_zeichnen(Bildfeld& picuhr, const Uhrbild& bild, int links) {
    picuhr.leeren();
    picuhr.rechteck(2, 0, bild.balken, 31, bild.balkenfarbe);
    picuhr.drucken_an(links, 10, bild.text, zeittextfarbe(hintergrund(&picuhr), bild.balkenfarbe, bild.textfarbe));
}

}  // namespace lexim
