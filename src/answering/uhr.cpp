#include "answering/uhr.hpp"

#include "platform/bildfeld.hpp"
#include "platform/oberflaeche.hpp"
#include "platform/text.hpp"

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
    picuhr.leeren();
    picuhr.rechteck(2, 0, bild.balken, 31, bild.balkenfarbe);
    picuhr.drucken_an(15, 10, bild.text, bild.textfarbe);
    return bild;
}

}  // namespace lexim
