#include "extras/verlaufsexport.hpp"

#include <sstream>

#include "extras/dateiablage.hpp"
#include "extras/verlaufszugang.hpp"
#include "verlauf/verlaufsausgabe.hpp"

namespace lexim {

namespace {

// What the work of the export hands back.
struct Exportlauf {
    Verlaufslesung lesung;
    std::size_t sitzungen = 0;
    bool abgebrochen = false;
    std::optional<Dateifehler> schreibfehler;
};

}  // namespace

bool verlauf_exportieren(const std::filesystem::path& verlauf, const std::string& vorschlag, Dialoge& dialoge,
                         Dateidienste& dateien, const std::string& nl) {
    std::int64_t anzahl = 0;
    const Verlaufslesung lesung = verlauf_lesen(verlauf, [&](Verlaufsleser& leser) { anzahl = leser.sitzungszahl(); });
    if (lesefehler_melden(lesung, verlauf, dialoge, exporttitel, nl)) return false;
    if (anzahl == 0) {
        dialoge.meldung("Es gibt noch keinen Lernverlauf, der exportiert werden könnte." + nl + nl +
                            "Er beginnt mit der ersten Übung oder Prüfung.",
                        exporttitel, stil::information);
        return false;
    }

    const std::optional<std::string> gewaehlt =
        ablageort_erfragen(dialoge, exporttitel, vorschlag, "CSV-Dateien (*.csv)", nl);
    if (!gewaehlt) return false;
    const std::string& ziel = *gewaehlt;

    // Read, put into text and written on the worker thread; the share is that of the sessions done.
    Exportlauf lauf;
    const bool fertig = dialoge.mit_fortschritt(
        exporttitel, "Der Lernverlauf wird exportiert …", true, [&](const Fortschrittsmelder& melder) {
            std::ostringstream csv;
            lauf.lesung = verlauf_lesen(verlauf, [&](Verlaufsleser& leser) {
                sitzungskopf_ausgeben(Verlaufsformat::csv, csv);
                leser.sitzungen([&](const Sitzungszeile& s) {
                    sitzung_ausgeben(s, Verlaufsformat::csv, csv);
                    if (++lauf.sitzungen % 512 != 0) return true;
                    lauf.abgebrochen = !fortschritt_melden(
                        melder, 0.95 * static_cast<double>(lauf.sitzungen) / static_cast<double>(anzahl));
                    return !lauf.abgebrochen;
                });
            });
            if (lauf.abgebrochen || !lauf.lesung.fehler.empty()) return;
            try {
                dateien.ersetzen(ziel, csv.str());
            } catch (const Dateifehler& fehler) {
                lauf.schreibfehler = fehler;
            }
            fortschritt_melden(melder, 1.0);
        });
    if (!fertig || lauf.abgebrochen) return false;  // cancelled: nothing was written
    if (lesefehler_melden(lauf.lesung, verlauf, dialoge, exporttitel, nl)) return false;
    if (lauf.schreibfehler) {
        dialoge.meldung("Der Lernverlauf konnte nicht in die Datei „" + ziel + "“ geschrieben werden:" + nl +
                            fehlertext(lauf.schreibfehler->nummer()),
                        exporttitel, stil::ausruf);
        return false;
    }
    const std::size_t n = lauf.sitzungen;
    dialoge.meldung("Der Lernverlauf (" + std::to_string(n) + (n == 1 ? " Sitzung" : " Sitzungen") +
                        ") wurde in die Datei „" + ziel + "“ geschrieben.",
                    exporttitel, stil::information);
    return true;
}

}  // namespace lexim
