#include "pruefung/pruefungsdatei.hpp"

#include "antworten/fragendatei.hpp"
#include "kern/arbeitsdateien.hpp"
#include "kern/aufgabensatz.hpp"
#include "kern/fragestatus.hpp"
#include "dateien/satzdatei.hpp"

namespace lexim {

Zurueckgestellte zurueckgestellte_zaehlen(Dateidienste& dateien, int anzfragen) {
    Zurueckgestellte z;
    Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::lesen);
    const std::size_t anzahl = fragen_im_satz(zufall, anzfragen);
    for (std::size_t n = 1; n <= anzahl; ++n) {
        if (Aufgabensatz::aus_bytes(zufall.lesen(n)).feld(Aufgabensatz::status) != fragestatus::zurueckgestellt)
            continue;
        ++z.anzahl;
        if (z.erste == 0) z.erste = static_cast<int>(n);
    }
    return z;
}

}  // namespace lexim
