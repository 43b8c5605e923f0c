#include "extras/verlaufsexport.hpp"

#include <sstream>

#include "extras/verlaufszugang.hpp"
#include "verlauf/verlaufsausgabe.hpp"

namespace lexim {

bool verlauf_exportieren(const std::filesystem::path& verlauf, const std::string& vorschlag, Dialoge& dialoge,
                         Dateidienste& dateien, const std::string& nl) {
    std::vector<Sitzungszeile> sitzungen;
    const Verlaufslesung lesung = verlauf_lesen(verlauf, [&](Verlaufsleser& leser) { sitzungen = leser.sitzungen(); });
    if (lesefehler_melden(lesung, verlauf, dialoge, exporttitel, nl)) return false;
    if (sitzungen.empty()) {
        dialoge.meldung("Es gibt noch keinen Lernverlauf, der exportiert werden könnte." + nl + nl +
                            "Er beginnt mit der ersten Übung oder Prüfung.",
                        exporttitel, stil::information);
        return false;
    }

    std::string ziel = vorschlag;
    for (;;) {
        const auto gewaehlt = dialoge.speichern_unter(exporttitel, ziel, "CSV-Dateien (*.csv)");
        if (!gewaehlt) return false;
        ziel = *gewaehlt;
        std::error_code egal;
        if (!std::filesystem::is_regular_file(ziel, egal)) break;
        if (dialoge.meldung("Die Datei „" + ziel + "“ gibt es schon." + nl + "Wollen Sie sie ersetzen?", exporttitel,
                            stil::ja_nein + stil::frage) == antwort::ja) {
            break;
        }
    }

    std::ostringstream csv;
    sitzungen_ausgeben(sitzungen, Verlaufsformat::csv, csv);
    try {
        dateien.ersetzen(ziel, csv.str());
    } catch (const Dateifehler& fehler) {
        dialoge.meldung("Der Lernverlauf konnte nicht in die Datei „" + ziel + "“ geschrieben werden:" + nl +
                            fehlertext(fehler.nummer()),
                        exporttitel, stil::ausruf);
        return false;
    }
    const std::size_t anzahl = sitzungen.size();
    dialoge.meldung("Der Lernverlauf (" + std::to_string(anzahl) + (anzahl == 1 ? " Sitzung" : " Sitzungen") +
                        ") wurde in die Datei „" + ziel + "“ geschrieben.",
                    exporttitel, stil::information);
    return true;
}

}  // namespace lexim
