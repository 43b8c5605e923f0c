#include "verlauf/fragenstand.hpp"

#include <tuple>
#include <unordered_map>

namespace lexim {

namespace {

constexpr const char* spalten =
    "sitzung, vorher_sitzung, vorher_position, vorher_um, vorher_status, vorher_verpasst, letzte_sitzung, "
    "letzte_position, letzte_um, letzte_status, verpasst";
// After those, from column 12 of a read (?14 of a write) on: the plan, then the plan before (planstand.hpp).
constexpr const char* planspalten =
    "stabilitaet, schwierigkeit, letzter_tag, faellig, faellige, faellig_richtig, vorher_stabilitaet, "
    "vorher_schwierigkeit, vorher_letzter_tag, vorher_faellig, vorher_faellige, vorher_faellig_richtig";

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
const std::string schreibanweisung_mit_plan =
    std::string("INSERT OR REPLACE INTO fragestand (datei, schluessel, ") + spalten + ", " + planspalten +
    ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
    "?23, ?24, ?25)";
const std::string leseanweisung = std::string("SELECT ") + spalten + ", " + planspalten +
                                  " FROM fragestand WHERE datei = ?1 AND schluessel = ?2";

void stand_mit_plan_schreiben(Anweisung& a, const std::string& datei, const std::string& schluessel,
                              const Fragenstand& s) {
    plan_binden(a, 14, s.plan);
    plan_binden(a, 20, s.plan_vorher);
    stand_schreiben(a, datei, schluessel, s);
}

Fragenstand stand_lesen(const Anweisung& a) {
    Fragenstand stand;
    stand.sitzung = a.zahl(0);
    stand.vorher = stelle_lesen(a, 1);
    stand.letzte = stelle_lesen(a, 6);
    stand.plan = plan_lesen(a, 11);
    stand.plan_vorher = plan_lesen(a, 17);
    return stand;
}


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

Fragenstandpflege::Fragenstandpflege(Verbindung& verbindung, const Planvorgabe& vorgabe)
    : vorgabe_(vorgabe),
      modell_(vorgabe.modell()),
      lesen_(verbindung, leseanweisung.c_str()),
      sitzungszeilen_(verbindung,
                      "SELECT position, status, punkte, richtig, beantwortet_um FROM frage "
                      "WHERE sitzung = ?1 AND schluessel = ?2 ORDER BY beantwortet_um, position"),
      alle_zeilen_(verbindung,
                   "SELECT f.sitzung, f.position, f.status, f.punkte, f.richtig, f.beantwortet_um, s.sekunden "
                   "FROM frage f JOIN sitzung s ON s.id = f.sitzung WHERE s.datei = ?1 AND f.schluessel = ?2 "
                   "ORDER BY f.sitzung, f.beantwortet_um, f.position"),
      schreiben_(verbindung, schreibanweisung_mit_plan.c_str()) {}

void Fragenstandpflege::vorgabe_setzen(const Planvorgabe& vorgabe) {
    vorgabe_ = vorgabe;
    modell_ = vorgabe.modell();
}

void Fragenstandpflege::nachfuehren(std::int64_t sitzung, const std::string& datei, const std::string& schluessel,
                                    int sekunden) {
    const Planregel regel = vorgabe_.regel();
    // A row of the question in session `s`: into the latest answer, and when it is a review, into the plan.
    const auto buchen = [&](Fragenstand& stand, Anweisung& zeile, std::int64_t s, int erste, int sek) {
        const Antwortstelle antwort = zeilenantwort(zeile, s, erste);
        stand.letzte = spaetere(antwort, stand.letzte);
        const auto note = zeilennote(zeile.text(erste + 1), zeile.text(erste + 3), sek);
        const auto tag = zeile.leer(erste + 4) ? std::nullopt : antworttag(zeile.text(erste + 4));
        if (note && tag) plan_buchen(stand.plan, modell_, regel, *tag, *note, schluessel);
    };

    Fragenstand stand;
    lesen_.binden(1, datei).binden(2, schluessel);
    const bool bekannt = lesen_.schritt();
    if (bekannt) stand = stand_lesen(lesen_);
    lesen_.zuruecksetzen();

    if (bekannt && sitzung < stand.sitzung) {
        // An older session written again (not what the windows do): the question's state from all its rows, in
        // the order of the history.
        stand = {};
        alle_zeilen_.binden(1, datei).binden(2, schluessel);
        while (alle_zeilen_.schritt()) {
            const std::int64_t s = alle_zeilen_.zahl(0);
            if (s > stand.sitzung) {
                stand.vorher = stand.letzte;
                stand.plan_vorher = stand.plan;
                stand.sitzung = s;
            }
            buchen(stand, alle_zeilen_, s, 1, static_cast<int>(alle_zeilen_.zahl(6)));
        }
        alle_zeilen_.zuruecksetzen();
    } else {
        if (sitzung > stand.sitzung) {
            stand.vorher = stand.letzte;
            stand.plan_vorher = stand.plan;
            stand.sitzung = sitzung;
        }
        // The newest session's rows anew on top of what came before it.
        stand.letzte = stand.vorher;
        stand.plan = stand.plan_vorher;
        sitzungszeilen_.binden(1, sitzung).binden(2, schluessel);
        while (sitzungszeilen_.schritt()) buchen(stand, sitzungszeilen_, sitzung, 0, sekunden);
        sitzungszeilen_.zuruecksetzen();
    }
    stand_mit_plan_schreiben(schreiben_, datei, schluessel, stand);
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
    return a.schritt() ? stand_lesen(a) : Fragenstand{};
}

}  // namespace lexim
