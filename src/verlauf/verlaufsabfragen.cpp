#include "verlauf/verlaufsabfragen.hpp"

#include "text/text.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsschema.hpp"

namespace lexim {

namespace {

std::optional<int> vielleicht(const Anweisung& a, int spalte) {
    if (a.leer(spalte)) return std::nullopt;
    return static_cast<int>(a.zahl(spalte));
}

int ganz(const Anweisung& a, int spalte) { return static_cast<int>(a.zahl(spalte)); }

}  // namespace

Verlaufsleser::Verlaufsleser(const std::filesystem::path& datei, const char* vfs)
    : verbindung_(std::make_unique<Verbindung>(datei, false, vfs)) {
    const std::int64_t version = verlaufsversion_von(*verbindung_);
    if (version > verlaufsversion) throw NeuereVerlaufsversion(version);
    leer_ = version == 0;
}

Verlaufsleser::~Verlaufsleser() = default;

std::vector<Sitzungszeile> Verlaufsleser::sitzungen() {
    std::vector<Sitzungszeile> zeilen;
    if (leer_) return zeilen;
    Anweisung a(*verbindung_,
                "SELECT id, art, thema, datei, ausgabe, beginn, ifnull(ende, ''), fragen, sekunden, moeglich, "
                "erreicht, note, name, ausgang FROM sitzung ORDER BY beginn, id");
    while (a.schritt()) {
        Sitzungszeile z;
        z.nummer = a.zahl(0);
        z.art = a.text(1);
        z.thema = a.text(2);
        z.datei = a.text(3);
        z.ausgabe = a.text(4);
        z.beginn = a.text(5);
        z.ende = a.text(6);
        z.fragen = ganz(a, 7);
        z.sekunden = ganz(a, 8);
        z.moeglich = ganz(a, 9);
        z.erreicht = vielleicht(a, 10);
        z.note = vielleicht(a, 11);
        z.name = a.text(12);
        z.ausgang = a.text(13);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

std::vector<Fragezeile> Verlaufsleser::fragen() {
    std::vector<Fragezeile> zeilen;
    if (leer_) return zeilen;
    Anweisung a(*verbindung_,
                "SELECT f.sitzung, s.art, s.thema, s.datei, f.position, f.schluessel, f.richtig, f.status, "
                "f.punkte, ifnull(f.beantwortet_um, '') FROM frage f JOIN sitzung s ON s.id = f.sitzung "
                "WHERE f.status <> '' ORDER BY s.beginn, f.sitzung, f.position");
    while (a.schritt()) {
        Fragezeile z;
        z.sitzung = a.zahl(0);
        z.art = a.text(1);
        z.thema = a.text(2);
        z.datei = a.text(3);
        z.position = ganz(a, 4);
        z.schluessel = a.text(5);
        z.richtig = a.text(6);
        z.status = a.text(7);
        z.punkte = ganz(a, 8);
        z.beantwortet_um = a.text(9);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

std::vector<VerpassteFrage> Verlaufsleser::verpasste_fragen(const std::string& datei) {
    std::vector<VerpassteFrage> zeilen;
    if (leer_) return zeilen;
    // An answer is not fully right when it brought fewer points than the question has correct letters: wrong
    // letters, too few letters, and "*" and "#", which bring none.
    Anweisung a(*verbindung_,
                "SELECT schluessel, status, um FROM ("
                "  SELECT f.schluessel AS schluessel, f.status AS status, f.punkte AS punkte,"
                "         length(f.richtig) AS noetig, f.beantwortet_um AS um, f.sitzung AS sitzung,"
                "         f.position AS position,"
                "         row_number() OVER (PARTITION BY f.schluessel"
                "                            ORDER BY f.beantwortet_um DESC, f.sitzung DESC, f.position DESC) AS rang"
                "  FROM frage f JOIN sitzung s ON s.id = f.sitzung"
                "  WHERE s.datei = ?1 AND f.beantwortet_um IS NOT NULL AND f.status NOT IN ('', '-', 'Z'))"
                " WHERE rang = 1 AND punkte < noetig ORDER BY um DESC, sitzung DESC, position DESC");
    a.binden(1, datei);
    while (a.schritt()) zeilen.push_back({a.text(0), a.text(1), a.text(2)});
    return zeilen;
}

std::vector<Themenzahlen> Verlaufsleser::themenzahlen() {
    std::vector<Themenzahlen> zeilen;
    if (leer_) return zeilen;
    Anweisung a(*verbindung_,
                "SELECT datei, count(*), max(ende), avg(CASE WHEN moeglich > 0 THEN 100.0 * erreicht / moeglich END),"
                "  min(note),"
                "  (SELECT note FROM sitzung l WHERE l.datei = s.datei AND l.ausgang = 'beendet'"
                "   ORDER BY l.ende DESC, l.id DESC LIMIT 1),"
                "  (SELECT thema FROM sitzung l WHERE l.datei = s.datei AND l.ausgang = 'beendet'"
                "   ORDER BY l.ende DESC, l.id DESC LIMIT 1)"
                " FROM sitzung s WHERE ausgang = 'beendet' GROUP BY datei ORDER BY datei");
    while (a.schritt()) {
        Themenzahlen z;
        z.datei = a.text(0);
        z.sitzungen = ganz(a, 1);
        z.zuletzt = a.text(2);
        z.anteil = a.leer(3) ? 0.0 : a.kommazahl(3);
        z.beste_note = ganz(a, 4);
        z.letzte_note = ganz(a, 5);
        z.thema = a.text(6);
        zeilen.push_back(std::move(z));
    }
    for (Themenzahlen& z : zeilen) z.falsch = static_cast<int>(verpasste_fragen(z.datei).size());
    return zeilen;
}

Verlaufslesung verlauf_lesen(const std::filesystem::path& datei, const std::function<void(Verlaufsleser&)>& lesen) {
    Verlaufslesung lesung;
    std::error_code egal;
    if (datei.empty() || !std::filesystem::exists(datei, egal)) return lesung;
    lesung.vorhanden = true;
    if (!std::filesystem::is_regular_file(datei, egal)) {
        lesung.fehler = "ist keine Datei.";
        return lesung;
    }
    try {
        Verlaufsleser leser(datei);
        lesen(leser);
    } catch (const NeuereVerlaufsversion& neuer) {
        lesung.fehler = "stammt von einer neueren Version von =LEXIM= (Version" +
                        zahl_text(static_cast<int>(neuer.version())) + ") und kann nicht gelesen werden.";
    } catch (const Sqlfehler& fehler) {
        lesung.fehler = std::string(fehler.beschaedigt() ? "ist beschädigt" : "kann nicht gelesen werden") + " (" +
                        fehler.what() + ").";
    } catch (const std::exception& fehler) {
        lesung.fehler = std::string("kann nicht gelesen werden (") + fehler.what() + ").";
    }
    return lesung;
}

}  // namespace lexim
