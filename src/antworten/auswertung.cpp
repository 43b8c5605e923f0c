#include "antworten/auswertung.hpp"

#include "antworten/bewertung.hpp"
#include "antworten/fragendatei.hpp"
#include "kern/arbeitsdateien.hpp"
#include "kern/aufgabensatz.hpp"
#include "kern/fragestatus.hpp"
#include "dateien/satzdatei.hpp"

namespace lexim {

namespace {

void einordnen(Auswertung& stand, const Aufgabensatz& satz, std::size_t nummer, Pruefungsform form) {
    const std::string status = satz.feld(Aufgabensatz::status);
    const bool zwei = form == Pruefungsform::zwei;
    if (status == fragestatus::zeitablauf) {
        ++stand.zeitueber;
    } else if (!zwei && status == fragestatus::abgewaehlt) {
        ++stand.abgewaehlt;
    } else if (status.empty()) {
        ++stand.offen;
        if (zwei && stand.offen == 1) stand.erste_offene = static_cast<int>(nummer);
    } else if (!zwei && status == fragestatus::ausgelassen) {
        ++stand.unbeantwortet;
    } else if (form == Pruefungsform::eins && status == fragestatus::zurueckgestellt) {
        ++stand.zurueckgestellt;
    } else {
        ++stand.bearbeitet;
        stand.punkte += punkte_zaehlen(satz.feld(Aufgabensatz::richtig), status);
    }
}

}  // namespace

Auswertung auswertungslauf(Dateidienste& dateien, Pruefungsform form, int anzfragen,
                           std::vector<Aufgabensatz>* saetze) {
    Auswertung stand;
    Satzdatei datei(dateien, zufallsdatei, Aufgabensatz::laenge);
    const std::size_t anzahl = fragen_im_satz(datei, anzfragen);
    if (saetze) saetze->clear();
    for (std::size_t n = 1; n <= anzahl; ++n) {
        Aufgabensatz satz = Aufgabensatz::aus_bytes(datei.lesen(n));
        einordnen(stand, satz, n, form);
        if (saetze) saetze->push_back(std::move(satz));
    }
    datei.schliessen();
    return stand;
}

}  // namespace lexim
