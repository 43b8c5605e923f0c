#include "verlauf/verlaufsabfragen.hpp"

#include "text/text.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsfehler.hpp"
#include "verlauf/verlaufsschema.hpp"

namespace lexim {

namespace {

std::optional<int> vielleicht(const Anweisung& a, int spalte) {
    if (a.leer(spalte)) return std::nullopt;
    return static_cast<int>(a.zahl(spalte));
}

int ganz(const Anweisung& a, int spalte) { return static_cast<int>(a.zahl(spalte)); }

// Every column of a session, for `sitzung_lesen`.
constexpr const char* sitzungsspalten =
    "SELECT id, art, thema, datei, ausgabe, beginn, ifnull(ende, ''), fragen, sekunden, moeglich, erreicht, note, "
    "name, ausgang FROM sitzung";

void sitzung_lesen(const Anweisung& a, Sitzungszeile& z) {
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
}

// A fixed query over every catalogue, or over the one bound as ?1: `anfang` (with or without a WHERE of its own),
// the condition on the catalogue, then `ende`.
std::string nur_einer(const std::string& datei, const char* anfang, const char* ende) {
    std::string sql = anfang;
    if (!datei.empty()) sql += sql.find(" WHERE ") == std::string::npos ? " WHERE datei = ?1" : " AND datei = ?1";
    return sql + " " + ende;
}

}  // namespace

Verlaufsleser::Verlaufsleser(const std::filesystem::path& datei, const char* vfs)
    : verbindung_(std::make_unique<Verbindung>(datei, false, vfs)) {
    version_ = verlaufsversion_von(*verbindung_);
    if (version_ > verlaufsversion) throw NeuereVerlaufsversion(version_);
}

Verlaufsleser::~Verlaufsleser() = default;

void Verlaufsleser::neue_form_verlangen() const {
    if (version_ > 0 && version_ < verlaufsversion) throw AeltererVerlauf();
}

void Verlaufsleser::sitzungen(const std::function<bool(const Sitzungszeile&)>& zeile) {
    if (version_ == 0) return;
    Anweisung a(*verbindung_, std::string(sitzungsspalten) + " ORDER BY beginn, id");
    Sitzungszeile z;
    while (a.schritt()) {
        sitzung_lesen(a, z);
        if (!zeile(z)) return;
    }
}

std::vector<Sitzungszeile> Verlaufsleser::sitzungen() {
    std::vector<Sitzungszeile> zeilen;
    sitzungen([&](const Sitzungszeile& z) {
        zeilen.push_back(z);
        return true;
    });
    return zeilen;
}

std::int64_t Verlaufsleser::sitzungszahl() {
    if (version_ == 0) return 0;
    return verbindung_->zahl("SELECT count(*) FROM sitzung");
}

void Verlaufsleser::fragen(const std::function<bool(const Fragezeile&)>& zeile) {
    if (version_ == 0) return;
    // Session by session in their order, each session's questions by their key: no sort of every question, so
    // that memory stays small however long the history is.
    Anweisung sitzung(*verbindung_, "SELECT id, art, thema, datei FROM sitzung ORDER BY beginn, id");
    Anweisung frage(*verbindung_,
                    "SELECT position, schluessel, richtig, status, punkte, ifnull(beantwortet_um, '') FROM frage "
                    "WHERE sitzung = ?1 AND status <> '' ORDER BY position");
    Fragezeile z;
    while (sitzung.schritt()) {
        z.sitzung = sitzung.zahl(0);
        z.art = sitzung.text(1);
        z.thema = sitzung.text(2);
        z.datei = sitzung.text(3);
        frage.binden(1, z.sitzung);
        while (frage.schritt()) {
            z.position = ganz(frage, 0);
            z.schluessel = frage.text(1);
            z.richtig = frage.text(2);
            z.status = frage.text(3);
            z.punkte = ganz(frage, 4);
            z.beantwortet_um = frage.text(5);
            if (!zeile(z)) return;
        }
        frage.zuruecksetzen();
    }
}

std::vector<Fragezeile> Verlaufsleser::fragen() {
    std::vector<Fragezeile> zeilen;
    fragen([&](const Fragezeile& z) {
        zeilen.push_back(z);
        return true;
    });
    return zeilen;
}

std::vector<VerpassteFrage> Verlaufsleser::verpasste_fragen(const std::string& datei) {
    std::vector<VerpassteFrage> zeilen;
    if (version_ == 0) return zeilen;
    neue_form_verlangen();
    Anweisung a(*verbindung_,
                "SELECT schluessel, letzte_status, letzte_um FROM fragestand WHERE datei = ?1 AND verpasst = 1 "
                "ORDER BY letzte_um DESC, letzte_sitzung DESC, letzte_position DESC");
    a.binden(1, datei);
    while (a.schritt()) zeilen.push_back({a.text(0), a.text(1), a.text(2)});
    return zeilen;
}

std::vector<Themenzahlen> Verlaufsleser::themenzahlen(const std::string& datei) {
    std::vector<Themenzahlen> zeilen;
    if (version_ == 0) return zeilen;
    neue_form_verlangen();
    Anweisung a(*verbindung_, nur_einer(datei,
                                        "SELECT datei, sum(beendet), sum(anteil_summe) / nullif(sum(gezaehlt), 0), "
                                        "min(beste_note) FROM tageszahl",
                                        "GROUP BY datei ORDER BY datei"));
    if (!datei.empty()) a.binden(1, datei);
    while (a.schritt()) {
        Themenzahlen z;
        z.datei = a.text(0);
        z.sitzungen = ganz(a, 1);
        z.anteil = a.leer(2) ? 0.0 : a.kommazahl(2);
        z.beste_note = ganz(a, 3);
        zeilen.push_back(std::move(z));
    }
    // The latest finished session of each topic, and its missed questions.
    Anweisung letzte(*verbindung_,
                     "SELECT ende, note, thema FROM sitzung WHERE datei = ?1 AND ausgang = 'beendet' "
                     "ORDER BY ende DESC, id DESC LIMIT 1");
    Anweisung falsch(*verbindung_, "SELECT count(*) FROM fragestand WHERE datei = ?1 AND verpasst = 1");
    for (Themenzahlen& z : zeilen) {
        letzte.binden(1, z.datei);
        if (letzte.schritt()) {
            z.zuletzt = letzte.text(0);
            z.letzte_note = ganz(letzte, 1);
            z.thema = letzte.text(2);
        }
        letzte.zuruecksetzen();
        falsch.binden(1, z.datei);
        if (falsch.schritt()) z.falsch = ganz(falsch, 0);
        falsch.zuruecksetzen();
    }
    return zeilen;
}

std::vector<Tageszahl> Verlaufsleser::tageszahlen(const std::string& datei) {
    std::vector<Tageszahl> zeilen;
    if (version_ == 0) return zeilen;
    neue_form_verlangen();
    Anweisung a(*verbindung_, nur_einer(datei,
                                        "SELECT datei, tag, art, gezaehlt, anteil_summe FROM tageszahl "
                                        "WHERE gezaehlt > 0",
                                        "ORDER BY datei, tag, art"));
    if (!datei.empty()) a.binden(1, datei);
    while (a.schritt()) zeilen.push_back({a.text(0), a.text(1), a.text(2), ganz(a, 3), a.kommazahl(4)});
    return zeilen;
}

bool Verlaufsleser::etwas_zu_zeigen() {
    if (version_ == 0) return false;
    neue_form_verlangen();
    return verbindung_->zahl("SELECT EXISTS (SELECT 1 FROM tageszahl WHERE gezaehlt > 0)") != 0;
}

void Verlaufsleser::gezaehlte_sitzungen(const std::function<void(const Sitzungszeile&)>& zeile,
                                        const std::string& datei) {
    if (version_ == 0) return;
    neue_form_verlangen();
    Anweisung a(*verbindung_, nur_einer(datei,
                                        (std::string(sitzungsspalten) + " WHERE ausgang = 'beendet' AND erreicht IS "
                                                                        "NOT NULL AND moeglich > 0")
                                            .c_str(),
                                        "ORDER BY datei, ende, beginn, id"));
    if (!datei.empty()) a.binden(1, datei);
    Sitzungszeile z;
    while (a.schritt()) {
        sitzung_lesen(a, z);
        zeile(z);
    }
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
    } catch (const AeltererVerlauf&) {
        lesung.fehler = "hat eine ältere Form, die erst umgestellt werden muss; das ist bisher nicht gelungen.";
        lesung.aeltere_form = true;
    } catch (const NeuereVerlaufsversion& neuer) {
        lesung.fehler = "stammt von einer neueren Version von =LEXIM= (Version" +
                        zahl_text(static_cast<int>(neuer.version())) + ") und kann nicht gelesen werden.";
    } catch (const Sqlfehler& fehler) {
        lesung.fehler = verlaufsursache(fehler, datei);
    } catch (const std::exception& fehler) {
        lesung.fehler = verlaufsursache(fehler, datei);
    }
    return lesung;
}

}  // namespace lexim
