#include "verlauf/tageszahlen.hpp"

#include <string>

namespace lexim {

namespace {

// The columns of a count from the rows of `sitzung` that ended with their evaluation, in the order of the table.
const std::string werte =
    "SELECT datei, substr(ende, 1, 10), art, count(*), "
    "  sum(erreicht IS NOT NULL AND moeglich > 0), "
    "  total(CASE WHEN erreicht IS NOT NULL AND moeglich > 0 THEN 100.0 * erreicht / moeglich END), min(note) "
    "FROM sitzung WHERE ausgang = 'beendet'";

}  // namespace

void tageszahl_eintragen(Verbindung& verbindung, std::int64_t sitzung) {
    // The grades: the lower of the two, and the one there is when the other is missing.
    static const std::string anweisung =
        "INSERT INTO tageszahl (datei, tag, art, beendet, gezaehlt, anteil_summe, beste_note) " + werte +
        " AND id = ?1 GROUP BY id ON CONFLICT (datei, tag, art) DO UPDATE SET beendet = beendet + excluded.beendet, "
        "gezaehlt = gezaehlt + excluded.gezaehlt, anteil_summe = anteil_summe + excluded.anteil_summe, "
        "beste_note = CASE WHEN beste_note IS NULL THEN excluded.beste_note "
        "WHEN excluded.beste_note IS NULL THEN beste_note ELSE min(beste_note, excluded.beste_note) END";
    Anweisung a(verbindung, anweisung.c_str());
    a.binden(1, sitzung).ausfuehren();
}

void tageszahlen_aufbauen(Verbindung& verbindung) {
    verbindung.ausfuehren("DELETE FROM tageszahl");
    const std::string anweisung = "INSERT INTO tageszahl (datei, tag, art, beendet, gezaehlt, anteil_summe, "
                                  "beste_note) " + werte + " GROUP BY 1, 2, 3";
    verbindung.ausfuehren(anweisung.c_str());
}

}  // namespace lexim
