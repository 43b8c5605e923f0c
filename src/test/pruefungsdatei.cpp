/*
 * Scans the question set record by record, either to count the deferred questions or to exchange
 * statuses in place. Both functions open the file themselves and number the records from 1.
 */
#include "test/pruefungsdatei.hpp"

#include <algorithm>

#include "answering/fragendatei.hpp"
#include "app/programmstart.hpp"
#include "catalogue/aufgabensatz.hpp"
#include "platform/satzdatei.hpp"

namespace lexim {

Zurueckgestellte zurueckgestellte_zaehlen(Dateidienste& dateien) {
    Zurueckgestellte z;
    Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::lesen);
    const std::size_t anzahl = zufall.anzahl();
    for (std::size_t n = 1; n <= anzahl; ++n) {
        if (Aufgabensatz::aus_bytes(zufall.lesen(n)).feld(Aufgabensatz::status) != "Z") continue;
        ++z.anzahl;
        // 0 can serve as "none yet" because no record has that number, so only the first match is
        // kept.
        if (z.erste == 0) z.erste = static_cast<int>(n);
    }
    return z;
}

void stati_ersetzen(Dateidienste& dateien, std::initializer_list<std::string_view> alte, std::string_view neu) {
    zufallsdatei_pruefen(dateien);
    Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::bearbeiten);
    const std::size_t anzahl = zufall.anzahl();
    for (std::size_t n = 1; n <= anzahl; ++n) {
        Aufgabensatz satz = Aufgabensatz::aus_bytes(zufall.lesen(n));
        const std::string status = satz.feld(Aufgabensatz::status);
        // The whole status must match, not a part of it; records without a match are not written
        // at all.
        if (std::find(alte.begin(), alte.end(), status) == alte.end()) continue;
        satz.setzen(Aufgabensatz::status, neu);
        zufall.schreiben(n, satz.bytes());
    }
    zufall.schliessen();
}

}  // namespace lexim
