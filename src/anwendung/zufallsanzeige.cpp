#include "anwendung/zufallsanzeige.hpp"

#include <algorithm>

#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"

namespace lexim {

void Zufallsanzeige::beginnen() {
    bldzufall_.show();
    bldzufall_.raise();
    bldzufall_.leeren();
    bldzufall_.repaint();
}

int Zufallsanzeige::balkenende(int gezogen, int anzfragen) const {
    if (anzfragen < 1) return 0;
    const double schritt = static_cast<double>(bldzufall_.contentsRect().width()) / anzfragen;
    return static_cast<int>(runden_gerade(schritt * gezogen));
}

void Zufallsanzeige::fortschritt(int gezogen, int anzfragen) {
    bldzufall_.leeren();
    bldzufall_.drucken(QString::fromUtf8("Aufgaben werden nach dem Zufallsprinzip aufbereitet! "));
    for (int zeile = 0; zeile < 4; ++zeile) bldzufall_.drucken(QString());
    // Six lines of this font are taller than the panel; the last one moves up to its bottom edge rather than
    // being cut off.
    const int unten = bldzufall_.contentsRect().height() - bldzufall_.zeilenhoehe();
    if (bldzufall_.druckposition() > unten) bldzufall_.druckposition_setzen(std::max(0, unten));
    bldzufall_.drucken(QString::fromUtf8(" Bitte warten... "));
    bldzufall_.rechteck(0, 30, balkenende(gezogen, anzfragen), 60, farbe::rot);
    bldzufall_.zustand_beschreiben(QString::number(gezogen) + " von " + QString::number(anzfragen) +
                                   " Fragen ausgewählt");
    // The draw runs inside one event; the panel must be seen before the next question is drawn.
    bldzufall_.repaint();
}

void Zufallsanzeige::beenden() { bldzufall_.hide(); }

}  // namespace lexim
