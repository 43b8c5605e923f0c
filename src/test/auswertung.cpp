/*
 * Counts the question set in "ZUFALL.TMP" into one Auswertung. auswertungslauf reads the records
 * in order and einordnen puts each into exactly one group by its status; points are added only for
 * answered ones.
 */
#include "test/auswertung.hpp"

#include "answering/bewertung.hpp"
#include "app/programmstart.hpp"
#include "catalogue/aufgabensatz.hpp"
#include "platform/satzdatei.hpp"

namespace lexim {

namespace {

void einordnen(Auswertung& stand, const Aufgabensatz& satz, std::size_t nummer, Pruefungsform form) {
    const std::string status = satz.feld(Aufgabensatz::status);
    const bool eins = form == Pruefungsform::eins;
    if (status == "*") {
        ++stand.zeitueber;
    } else if (eins && status == "#") {
        ++stand.abgewaehlt;
    } else if (status.empty()) {
        ++stand.offen;
        // Set just when the count reaches 1, so later open questions do not replace it. In test II
        // the statuses "A", "", "*", "" give offen 2, erste_offene 2, zeitueber 1 and bearbeitet
        // 1.
        if (!eins && stand.offen == 1) stand.erste_offene = static_cast<int>(nummer);
    } else if (eins && status == "-") {
        ++stand.unbeantwortet;
    } else if (eins && status == "Z") {
        ++stand.zurueckgestellt;
    } else {
        ++stand.bearbeitet;
        stand.punkte += punkte_zaehlen(satz.feld(Aufgabensatz::richtig), status);
    }
}

}  // namespace

Auswertung auswertungslauf(Dateidienste& dateien, Pruefungsform form, int anzfragen) {
    Auswertung stand;
    Satzdatei datei(dateien, zufallsdatei, Aufgabensatz::laenge);
    const std::size_t saetze = datei.anzahl();
    // Zero or a negative number means the whole file; asking for more records than exist throws
    // before the first is read.
    const std::size_t anzahl = anzfragen > 0 ? static_cast<std::size_t>(anzfragen) : saetze;
    if (anzahl > saetze) throw Dateifehler(fehlernummer::hinter_dateiende, zufallsdatei);
    for (std::size_t n = 1; n <= anzahl; ++n) {
        einordnen(stand, Aufgabensatz::aus_bytes(datei.lesen(n)), n, form);
    }
    datei.schliessen();
    return stand;
}

}  // namespace lexim
