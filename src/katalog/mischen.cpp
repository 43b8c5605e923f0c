#include "katalog/mischen.hpp"

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "kern/arbeitsdateien.hpp"
#include "kern/aufgabensatz.hpp"
#include "kern/fragestatus.hpp"
#include "dateien/satzdatei.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// Draws after this many repeats in a row only happen with a broken generator (with 40 of 40 questions the
// chance is below 1e-100); then the next free number is taken, so that the draw always ends.
constexpr int hoechstversuche = 10000;

bool schon_gezogen(const std::vector<int>& tabelle, int bis, int k) {
    for (int j = 1; j < bis; ++j) {
        if (tabelle[j] == k) return true;
    }
    return false;
}

// A catalogue record number from 1 to `anzahl` that is not among A(1) ... A(i - 1).
int ziehen(Zufall& zufall, int anzahl, const std::vector<int>& tabelle, int i) {
    int k = 1;
    for (int versuch = 0; versuch < hoechstversuche; ++versuch) {
        const double r = zufall.naechste();
        k = static_cast<int>(std::clamp(static_cast<double>(anzahl) * r + 1.0, 1.0, static_cast<double>(anzahl)));
        if (!schon_gezogen(tabelle, i, k)) return k;
    }
    for (int schritt = 1; schritt < anzahl; ++schritt) {
        const int frei = (k - 1 + schritt) % anzahl + 1;
        if (!schon_gezogen(tabelle, i, frei)) return frei;
    }
    return k;
}

std::string fehlertitel(int nummer) { return "FEHLER" + zahl_text(nummer); }

bool abbrechen_mit(Dialoge& dialoge, const std::string& nl, const Dateifehler& fehler) {
    dialoge.meldung("Die Aufgaben konnten nicht zusammengestellt werden!" + nl + nl + fehler.what(),
                    fehlertitel(fehler.nummer()), stil::ausruf);
    return false;
}

}  // namespace

bool leeren_katalog_abweisen(const Programmzustand& zustand, Dialoge& dialoge) {
    if (zustand.anzahl >= 1) return false;
    dialoge.meldung("Der Fragenkatalog " + zustand.datei + " enthält keine Fragen!" + zustand.nl + zustand.nl +
                        "Bitte wählen Sie ein anderes Thema.",
                    "FEHLER", stil::ausruf);
    return true;
}

namespace {

// The opening of every draw: the old "ZUFALL.TMP" goes and the working copy is counted into `anzahl`; false
// after a message when that failed or the catalogue holds no question.
bool katalog_zaehlen(Programmzustand& zustand, Plattform& plattform) {
    Dateidienste& dateien = plattform.dateien;
    zustand.maxpunkte = 0;
    try {
        dateien.loeschen_falls_vorhanden(zufallsdatei);
        const std::size_t saetze = satzanzahl(dateien, zustand.datei, Aufgabensatz::laenge);
        zustand.anzahl = static_cast<int>(std::min<std::size_t>(saetze, INT_MAX));
    } catch (const Dateifehler& fehler) {
        return abbrechen_mit(plattform.dialoge, zustand.nl, fehler);
    }
    return !leeren_katalog_abweisen(zustand, plattform.dialoge);
}

// Writes question i = 1 ... `anzfragen` of "ZUFALL.TMP" from record `satznummer(i)` of the working copy, sums
// `maxpunkte` and shows the progress. After a failure no half-written question set is left behind.
bool fragen_schreiben(Programmzustand& zustand, Plattform& plattform, Mischanzeige& anzeige,
                      const std::function<int(int)>& satznummer) {
    Dateidienste& dateien = plattform.dateien;
    anzeige.beginnen();
    try {
        Satzdatei katalog(dateien, zustand.datei, Aufgabensatz::laenge, Oeffnung::lesen);
        Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::neu);
        for (int i = 1; i <= zustand.anzfragen; ++i) {
            zustand.satz = Aufgabensatz::aus_bytes(katalog.lesen(static_cast<std::size_t>(satznummer(i))));
            // A catalogue's status is blank by definition; one a record brings along would make the question
            // arrive answered (or deferred, or deselected).
            zustand.satz.setzen(Aufgabensatz::status, fragestatus::offen);
            zustand.maxpunkte += static_cast<int>(zeichenzahl(zustand.satz.feld(Aufgabensatz::richtig)));
            zufall.schreiben(static_cast<std::size_t>(i), zustand.satz.bytes());
            anzeige.fortschritt(i, zustand.anzfragen);
        }
        zufall.schliessen();
        katalog.schliessen();
    } catch (const Dateifehler& fehler) {
        anzeige.beenden();
        zustand.maxpunkte = 0;
        // A half-written question set must not be worked on.
        try {
            dateien.loeschen_falls_vorhanden(zufallsdatei);
        } catch (const Dateifehler&) {
            // Removed by the clean-up of the window or at the next start.
        }
        return abbrechen_mit(plattform.dialoge, zustand.nl, fehler);
    }
    anzeige.beenden();
    return true;
}

}  // namespace

bool aufgaben_mischen(Programmzustand& zustand, Plattform& plattform, Mischanzeige& anzeige) {
    const std::string& nl = zustand.nl;
    if (!katalog_zaehlen(zustand, plattform)) return false;
    if (zustand.anzfragen < 1) {
        plattform.dialoge.meldung("Es wurde keine Anzahl von Fragen vorgegeben!", "FEHLER", stil::ausruf);
        return false;
    }
    if (zustand.anzfragen > zustand.anzahl) {
        // The exercise fixes 20 questions without looking at the catalogue; a draw of more questions than
        // records would never end.
        plattform.dialoge.meldung(
            "Dieses Thema enthält nur" + zahl_text(zustand.anzahl) + " Fragen," + nl + "Anzahl wurde angepasst!",
            "Datei kleiner als die Vorgabe!", stil::nur_ok);
        zustand.anzfragen = zustand.anzahl;
    }

    plattform.zufall.saeen(static_cast<std::uint32_t>(plattform.kalender.sekunden_seit_mitternacht()));
    const std::vector<int> nummern = ziehung(plattform.zufall, zustand.anzahl, zustand.anzfragen);
    return fragen_schreiben(zustand, plattform, anzeige,
                            [&](int i) { return nummern[static_cast<std::size_t>(i) - 1]; });
}

std::vector<int> ziehung(Zufall& zufall, int anzahl, int anzfragen) {
    std::vector<int> tabelle(static_cast<std::size_t>(anzfragen) + 1, 0);  // index 0 not used
    for (int i = 1; i <= anzfragen; ++i) tabelle[static_cast<std::size_t>(i)] = ziehen(zufall, anzahl, tabelle, i);
    return std::vector<int>(tabelle.begin() + 1, tabelle.end());
}

bool aufgaben_uebernehmen(Programmzustand& zustand, Plattform& plattform, Mischanzeige& anzeige,
                          const std::vector<int>& nummern) {
    if (!katalog_zaehlen(zustand, plattform)) return false;
    // Numbers outside the working copy (changed since they were found) are passed over.
    std::vector<int> gueltig;
    for (int nummer : nummern) {
        if (nummer >= 1 && nummer <= zustand.anzahl) gueltig.push_back(nummer);
    }
    if (gueltig.empty()) {
        plattform.dialoge.meldung("Es wurde keine Anzahl von Fragen vorgegeben!", "FEHLER", stil::ausruf);
        return false;
    }
    zustand.anzfragen = static_cast<int>(gueltig.size());
    return fragen_schreiben(zustand, plattform, anzeige,
                            [&](int i) { return gueltig[static_cast<std::size_t>(i) - 1]; });
}

}  // namespace lexim
