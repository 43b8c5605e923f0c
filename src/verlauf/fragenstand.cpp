#include "verlauf/fragenstand.hpp"

#include <tuple>
#include <unordered_map>

namespace lexim {

namespace {

constexpr const char* spalten =
    "sitzung, vorher_sitzung, vorher_position, vorher_um, vorher_status, vorher_verpasst, letzte_sitzung, "
    "letzte_position, letzte_um, letzte_status, verpasst";

// Characters, not bytes, as SQLite's length() and the points of a question count them.
int zeichenzahl(std::string_view text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// An Antwortstelle from the columns `erste` (session) to `erste + 4` (missed) of a fragestand row.
Antwortstelle stelle_lesen(const Anweisung& a, int erste) {
    Antwortstelle s;
    if (a.leer(erste)) return s;
    s.sitzung = a.zahl(erste);
    s.position = static_cast<int>(a.zahl(erste + 1));
    s.um = a.text(erste + 2);
    s.status = a.text(erste + 3);
    s.verpasst = a.zahl(erste + 4) != 0;
    return s;
}

void stelle_binden(Anweisung& a, int erste, const Antwortstelle& s) {
    if (!s.vorhanden()) {
        for (int i = 0; i < 4; ++i) a.binden_null(erste + i);
        return;
    }
    a.binden(erste, s.sitzung).binden(erste + 1, s.position).binden(erste + 2, s.um).binden(erste + 3, s.status);
}

// The answer a question row holds (columns: position, status, points, correct letters, time), in session `sitzung`.
Antwortstelle zeilenantwort(const Anweisung& a, std::int64_t sitzung, int erste) {
    Antwortstelle s;
    const std::string status = a.text(erste + 1);
    if (a.leer(erste + 4) || !zaehlt_als_antwort(status)) return s;
    s.sitzung = sitzung;
    s.position = static_cast<int>(a.zahl(erste));
    s.status = status;
    s.verpasst = verpasst(static_cast<int>(a.zahl(erste + 2)), a.text(erste + 3));
    s.um = a.text(erste + 4);
    return s;
}

const Antwortstelle& spaetere(const Antwortstelle& a, const Antwortstelle& b) { return spaeter(a, b) ? a : b; }

void stand_schreiben(Anweisung& a, const std::string& datei, const std::string& schluessel, const Fragenstand& s) {
    a.binden(1, datei).binden(2, schluessel).binden(3, s.sitzung);
    stelle_binden(a, 4, s.vorher);
    if (s.vorher.vorhanden()) {
        a.binden(8, std::int64_t{s.vorher.verpasst});
    } else {
        a.binden_null(8);
    }
    stelle_binden(a, 9, s.letzte);
    a.binden(13, std::int64_t{s.letzte.verpasst});
    a.ausfuehren();
}

const std::string schreibanweisung = std::string("INSERT OR REPLACE INTO fragestand (datei, schluessel, ") + spalten +
                                     ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)";
const std::string leseanweisung =
    std::string("SELECT ") + spalten + " FROM fragestand WHERE datei = ?1 AND schluessel = ?2";

}  // namespace

bool spaeter(const Antwortstelle& a, const Antwortstelle& b) {
    if (!a.vorhanden()) return false;
    if (!b.vorhanden()) return true;
    return std::tie(a.um, a.sitzung, a.position) > std::tie(b.um, b.sitzung, b.position);
}

bool zaehlt_als_antwort(std::string_view status) { return !status.empty() && status != "-" && status != "Z"; }

bool verpasst(int punkte, std::string_view richtig) { return punkte < zeichenzahl(richtig); }

void einfalten(Fragenstand& stand, std::int64_t sitzung, const Antwortstelle& antwort) {
    if (sitzung > stand.sitzung) {
        stand.vorher = stand.letzte;
        stand.sitzung = sitzung;
    } else if (sitzung < stand.sitzung) {
        stand.vorher = spaetere(antwort, stand.vorher);
    }
    stand.letzte = spaetere(antwort, stand.letzte);
}

Fragenstandpflege::Fragenstandpflege(Verbindung& verbindung)
    : lesen_(verbindung, leseanweisung.c_str()),
      sitzungszeilen_(verbindung,
                      "SELECT position, status, punkte, richtig, beantwortet_um FROM frage "
                      "WHERE sitzung = ?1 AND schluessel = ?2"),
      alle_zeilen_(verbindung,
                   "SELECT f.sitzung, f.position, f.status, f.punkte, f.richtig, f.beantwortet_um "
                   "FROM frage f JOIN sitzung s ON s.id = f.sitzung WHERE s.datei = ?1 AND f.schluessel = ?2"),
      schreiben_(verbindung, schreibanweisung.c_str()) {}

void Fragenstandpflege::nachfuehren(std::int64_t sitzung, const std::string& datei, const std::string& schluessel) {
    Fragenstand stand;
    lesen_.binden(1, datei).binden(2, schluessel);
    const bool bekannt = lesen_.schritt();
    if (bekannt) {
        stand.sitzung = lesen_.zahl(0);
        stand.vorher = stelle_lesen(lesen_, 1);
        stand.letzte = stelle_lesen(lesen_, 6);
    }
    lesen_.zuruecksetzen();

    if (bekannt && sitzung < stand.sitzung) {
        // An older session written again (not what the windows do): the question's state from all its rows.
        stand = {};
        alle_zeilen_.binden(1, datei).binden(2, schluessel);
        while (alle_zeilen_.schritt()) einfalten(stand, alle_zeilen_.zahl(0), zeilenantwort(alle_zeilen_, alle_zeilen_.zahl(0), 1));
        alle_zeilen_.zuruecksetzen();
    } else {
        if (sitzung > stand.sitzung) {
            stand.vorher = stand.letzte;
            stand.sitzung = sitzung;
        }
        stand.letzte = stand.vorher;
        sitzungszeilen_.binden(1, sitzung).binden(2, schluessel);
        while (sitzungszeilen_.schritt()) stand.letzte = spaetere(zeilenantwort(sitzungszeilen_, sitzung, 0), stand.letzte);
        sitzungszeilen_.zuruecksetzen();
    }
    stand_schreiben(schreiben_, datei, schluessel, stand);
}

void fragenstaende_aufbauen(Verbindung& verbindung, const Fortschrittsmelder& melder) {
    const std::int64_t letzte_sitzung = verbindung.zahl("SELECT ifnull(max(id), 0) FROM sitzung");
    std::unordered_map<std::string, Fragenstand> staende;
    {
        Anweisung a(verbindung,
                    "SELECT f.sitzung, s.datei, f.schluessel, f.position, f.status, f.punkte, f.richtig, "
                    "f.beantwortet_um FROM frage f JOIN sitzung s ON s.id = f.sitzung");
        std::string name;
        for (std::int64_t zeilen = 1; a.schritt(); ++zeilen) {
            const std::int64_t sitzung = a.zahl(0);
            // Catalogue and key in one name: no catalogue name holds the unit separator.
            name = a.text(1);
            name += '\x1F';
            name += a.text(2);
            einfalten(staende[name], sitzung, zeilenantwort(a, sitzung, 3));
            if (zeilen % 65536 == 0 && letzte_sitzung > 0) {
                fortschritt_melden(melder, static_cast<double>(sitzung) / static_cast<double>(letzte_sitzung));
            }
        }
    }
    verbindung.ausfuehren("DELETE FROM fragestand");
    Anweisung schreiben(verbindung, schreibanweisung.c_str());
    for (const auto& [name, stand] : staende) {
        const std::size_t trenner = name.find('\x1F');
        stand_schreiben(schreiben, name.substr(0, trenner), name.substr(trenner + 1), stand);
    }
    fortschritt_melden(melder, 1.0);
}

Fragenstand fragenstand_lesen(Verbindung& verbindung, const std::string& datei, const std::string& schluessel) {
    Anweisung a(verbindung, leseanweisung.c_str());
    a.binden(1, datei).binden(2, schluessel);
    Fragenstand stand;
    if (!a.schritt()) return stand;
    stand.sitzung = a.zahl(0);
    stand.vorher = stelle_lesen(a, 1);
    stand.letzte = stelle_lesen(a, 6);
    return stand;
}

}  // namespace lexim
