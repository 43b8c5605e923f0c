// The figures kept as the history is written (the latest answer of every question, the counts per day) against a
// recount from the raw answers: after random sessions (answers stored, changed and erased, evaluations that
// change them, abandoned and cut-off sessions, a clock that goes back), after processes killed in the middle of a
// write, and after the migration of a history of the first form; and what the migration promises: every row kept,
// once, and the old file as it was when it fails.

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <tuple>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "testhilfe/nur_posix.hpp"
#include "testhilfe/stoervfs.hpp"
#include "plan/antwortnote.hpp"
#include "plan/planen.hpp"
#include "verlauf/fragenstand.hpp"
#include "verlauf/tageszahlen.hpp"
#include "verlauf/verlaufsschema.hpp"
#include "verlaufstest.hpp"

namespace lexim {
namespace {

using testhilfe::datei_lesen;
using testhilfe::fragestand_von;

}  // namespace

void PrintTo(const Antwortstelle& a, std::ostream* aus) {
    if (!a.vorhanden()) {
        *aus << "keine";
        return;
    }
    *aus << a.sitzung << "/" << a.position << " " << a.um << " '" << a.status << "'" << (a.verpasst ? " verpasst" : "");
}
void PrintTo(const Plan& p, std::ostream* aus) {
    if (p.karte) {
        *aus << "S " << p.karte->gedaechtnis.stabilitaet << " D " << p.karte->gedaechtnis.schwierigkeit << " "
             << iso_text(p.karte->letzte) << " bis " << iso_text(p.karte->faellig);
    } else {
        *aus << "ohne Plan";
    }
    *aus << " (" << p.faellig_richtig << "/" << p.faellige << ")";
}
void PrintTo(const Fragenstand& s, std::ostream* aus) {
    *aus << "{Sitzung " << s.sitzung << ", vorher ";
    PrintTo(s.vorher, aus);
    *aus << ", letzte ";
    PrintTo(s.letzte, aus);
    *aus << ", Plan vorher ";
    PrintTo(s.plan_vorher, aus);
    *aus << ", Plan ";
    PrintTo(s.plan, aus);
    *aus << "}";
}

namespace {

const std::vector<std::string> kataloge = {"UST1.DAT", "UST2.DAT", "BUCH1.DAT"};
const std::vector<std::string> stati = {"", "-", "Z", "*", "#", "A", "B", "C", "AC", "CA", "AB"};
const std::vector<std::string> richtige = {"A", "B", "AC"};

// A point for each correct letter chosen, as the windows count them.
int punkte_zaehlen(const std::string& richtig, const std::string& status) {
    int punkte = 0;
    for (char c : richtig) punkte += status.find(c) != std::string::npos ? 1 : 0;
    return punkte;
}

// ---- random sessions, as the windows report them ----

struct Zufallsverlauf {
    explicit Zufallsverlauf(unsigned saat) : zufall(saat) {}
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }
    template <typename T>
    const T& eins(const std::vector<T>& aus) {
        return aus[static_cast<std::size_t>(zahl(0, static_cast<int>(aus.size()) - 1))];
    }

    // The clock goes on a little, now and then to the next day, and once in a while back (a clock set right).
    void weiter(testhilfe::TestKalender& k) {
        const int wurf = zahl(0, 99);
        if (wurf < 3) {
            k.sekunden = std::max(0, k.sekunden - zahl(60, 3600));
        } else if (wurf < 8) {
            k.datum.tag = k.datum.tag % 28 + 1;  // another day (of the same month: later or earlier)
            k.sekunden = zahl(8 * 3600, 20 * 3600);
        } else {
            k.sekunden = std::min(86399, k.sekunden + zahl(0, 200));
        }
    }

    Fragestand frage(int position, const std::string& schluessel, const std::string& richtig) {
        const std::string& status = eins(stati);
        return fragestand_von(position, schluessel, richtig, status, punkte_zaehlen(richtig, status));
    }

    // One session: stored answers (a question stored up to three times, so changed or erased), then an evaluation
    // that may change some once more and an end, an end without evaluation, or nothing (cut off).
    void sitzung(Lernverlauf& verlauf, testhilfe::TestKalender& k) {
        Sitzungsbeginn b;
        b.art = static_cast<Sitzungsart>(zahl(0, 4));
        b.datei = eins(kataloge);
        b.thema = "Thema " + std::to_string(zahl(1, 3));
        b.fragen = zahl(1, 6);
        b.moeglich = zahl(0, 9);  // now and then nothing to reach
        weiter(k);
        const Sitzungsnummer s = verlauf.sitzung_begonnen(b);
        std::vector<Fragestand> fragen;
        for (int p = 1; p <= b.fragen; ++p) {
            // Eight questions a catalogue: the same question comes again, in a session too.
            const int nummer = zahl(1, 8);
            fragen.push_back(frage(p, b.datei + "-" + std::to_string(nummer), richtige[nummer % 3]));
            for (int mal = zahl(0, 3); mal > 0; --mal) {
                weiter(k);
                fragen.back() = frage(p, fragen.back().schluessel, fragen.back().richtig);
                verlauf.antwort_gespeichert(s, fragen.back());
            }
        }
        const int ende = zahl(0, 99);
        if (ende < 15) return;  // cut off: the program ended here
        weiter(k);
        if (ende < 40) {
            verlauf.sitzung_beendet(s, false);
            return;
        }
        Sitzungsergebnis ergebnis;
        for (Fragestand& f : fragen) {
            if (zahl(0, 3) == 0) f = frage(f.position, f.schluessel, f.richtig);  // changed at the evaluation
            ergebnis.erreicht += f.punkte;
        }
        ergebnis.note = zahl(1, 6);
        ergebnis.fragen = fragen;
        verlauf.ausgewertet(s, ergebnis);
        weiter(k);
        verlauf.sitzung_beendet(s, true);
    }

    std::mt19937 zufall;
};

// ---- the recount from the raw answers ----

struct Rohzeile {
    std::string datei, schluessel, status, um, richtig;
    std::int64_t sitzung;
    int position, punkte, sekunden;
    bool um_leer;
};

std::vector<Rohzeile> rohzeilen(Verbindung& v) {
    Anweisung a(v,
                "SELECT s.datei, f.schluessel, f.status, ifnull(f.beantwortet_um, ''), f.richtig, f.sitzung, "
                "f.position, f.punkte, s.sekunden, f.beantwortet_um IS NULL FROM frage f JOIN sitzung s ON s.id = "
                "f.sitzung");
    std::vector<Rohzeile> zeilen;
    while (a.schritt()) {
        zeilen.push_back({a.text(0), a.text(1), a.text(2), a.text(3), a.text(4), a.zahl(5),
                          static_cast<int>(a.zahl(6)), static_cast<int>(a.zahl(7)), static_cast<int>(a.zahl(8)),
                          a.zahl(9) != 0});
    }
    return zeilen;
}

// The state of every question, by its definition: the newest session with a row of it, the latest answer (time,
// session, position) of all, and the latest in the sessions before that newest one; its plan: every answer booked
// by the model in the order of the sessions, within a session by time, and the same up to the newest session.
std::map<std::pair<std::string, std::string>, Fragenstand> staende_nachgezaehlt(Verbindung& v,
                                                                               const Planvorgabe& vorgabe = {}) {
    auto zeilen = rohzeilen(v);
    std::map<std::pair<std::string, std::string>, Fragenstand> staende;
    for (const Rohzeile& z : zeilen) {
        Fragenstand& s = staende[{z.datei, z.schluessel}];
        s.sitzung = std::max(s.sitzung, z.sitzung);
    }
    for (const Rohzeile& z : zeilen) {
        if (z.um_leer || z.status.empty() || z.status == "-" || z.status == "Z") continue;
        Fragenstand& s = staende[{z.datei, z.schluessel}];
        const Antwortstelle antwort{z.sitzung, z.position, z.um, z.status,
                                    z.punkte < static_cast<int>(z.richtig.size())};
        const auto ordnung = [](const Antwortstelle& a) { return std::tie(a.um, a.sitzung, a.position); };
        if (!s.letzte.vorhanden() || ordnung(antwort) > ordnung(s.letzte)) s.letzte = antwort;
        if (z.sitzung < s.sitzung && (!s.vorher.vorhanden() || ordnung(antwort) > ordnung(s.vorher))) {
            s.vorher = antwort;
        }
    }
    std::sort(zeilen.begin(), zeilen.end(), [](const Rohzeile& a, const Rohzeile& b) {
        return std::tie(a.sitzung, a.um, a.position) < std::tie(b.sitzung, b.um, b.position);
    });
    const Fsrs modell(vorgabe.behalten);
    const Planregel regel{vorgabe.pruefung, vorgabe.hoechstintervall};
    std::map<std::pair<std::string, std::string>, std::int64_t> gebucht_bis;
    for (const Rohzeile& z : zeilen) {
        Fragenstand& s = staende[{z.datei, z.schluessel}];
        std::int64_t& bis = gebucht_bis[{z.datei, z.schluessel}];
        if (z.sitzung > bis) {
            s.plan_vorher = s.plan;
            bis = z.sitzung;
        }
        Antwort antwort;
        antwort.status = z.status;
        antwort.richtig = z.richtig;
        antwort.sekunden = z.sekunden;
        const auto note = antwortnote(antwort);
        if (!note || z.um_leer) continue;
        const Tag tag = *tag_aus_iso(z.um.substr(0, 10));
        if (s.plan.karte && tag >= s.plan.karte->faellig) {
            ++s.plan.faellige;
            if (*note != Note::nochmal) ++s.plan.faellig_richtig;
        }
        s.plan.karte = planen(modell, s.plan.karte, tag, *note, z.schluessel, regel);
    }
    return staende;
}

std::map<std::pair<std::string, std::string>, Fragenstand> staende_gespeichert(Verbindung& v) {
    std::map<std::pair<std::string, std::string>, Fragenstand> staende;
    Anweisung a(v, "SELECT datei, schluessel FROM fragestand");
    while (a.schritt()) staende[{a.text(0), a.text(1)}] = fragenstand_lesen(v, a.text(0), a.text(1));
    return staende;
}

// The query of the drill as it was before the table of states: the definition of a missed question.
std::vector<std::string> verpasst_nachgezaehlt(Verbindung& v, const std::string& datei) {
    Anweisung a(v,
                "SELECT schluessel FROM ("
                "  SELECT f.schluessel AS schluessel, f.punkte AS punkte, length(f.richtig) AS noetig,"
                "         f.beantwortet_um AS um, f.sitzung AS sitzung, f.position AS position,"
                "         row_number() OVER (PARTITION BY f.schluessel"
                "                            ORDER BY f.beantwortet_um DESC, f.sitzung DESC, f.position DESC) AS rang"
                "  FROM frage f JOIN sitzung s ON s.id = f.sitzung"
                "  WHERE s.datei = ?1 AND f.beantwortet_um IS NOT NULL AND f.status NOT IN ('', '-', 'Z'))"
                " WHERE rang = 1 AND punkte < noetig ORDER BY um DESC, sitzung DESC, position DESC");
    a.binden(1, datei);
    std::vector<std::string> schluessel;
    while (a.schritt()) schluessel.push_back(a.text(0));
    return schluessel;
}

// The figures per topic as they were counted from every session before the counts per day.
std::vector<Themenzahlen> themenzahlen_nachgezaehlt(Verbindung& v) {
    Anweisung a(v,
                "SELECT datei, count(*), max(ende), avg(CASE WHEN moeglich > 0 THEN 100.0 * erreicht / moeglich END),"
                "  min(note),"
                "  (SELECT note FROM sitzung l WHERE l.datei = s.datei AND l.ausgang = 'beendet'"
                "   ORDER BY l.ende DESC, l.id DESC LIMIT 1),"
                "  (SELECT thema FROM sitzung l WHERE l.datei = s.datei AND l.ausgang = 'beendet'"
                "   ORDER BY l.ende DESC, l.id DESC LIMIT 1)"
                " FROM sitzung s WHERE ausgang = 'beendet' GROUP BY datei ORDER BY datei");
    std::vector<Themenzahlen> zeilen;
    while (a.schritt()) {
        Themenzahlen z;
        z.datei = a.text(0);
        z.sitzungen = static_cast<int>(a.zahl(1));
        z.zuletzt = a.text(2);
        z.anteil = a.leer(3) ? 0.0 : a.kommazahl(3);
        z.beste_note = static_cast<int>(a.zahl(4));
        z.letzte_note = static_cast<int>(a.zahl(5));
        z.thema = a.text(6);
        zeilen.push_back(z);
    }
    for (Themenzahlen& z : zeilen) z.falsch = static_cast<int>(verpasst_nachgezaehlt(v, z.datei).size());
    return zeilen;
}

// The counts per day, catalogue and kind, from every session.
struct Tagessumme {
    int beendet = 0, gezaehlt = 0;
    double anteile = 0;
    int beste_note = 0;
};
using Tagesschluessel = std::tuple<std::string, std::string, std::string>;

std::map<Tagesschluessel, Tagessumme> tage_nachgezaehlt(const std::vector<Sitzungszeile>& sitzungen) {
    std::map<Tagesschluessel, Tagessumme> tage;
    for (const Sitzungszeile& s : sitzungen) {
        if (s.ausgang != "beendet") continue;
        Tagessumme& t = tage[{s.datei, s.ende.substr(0, 10), s.art}];
        ++t.beendet;
        if (s.erreicht && s.moeglich > 0) {
            ++t.gezaehlt;
            t.anteile += 100.0 * *s.erreicht / s.moeglich;
        }
        if (s.note && (t.beste_note == 0 || *s.note < t.beste_note)) t.beste_note = *s.note;
    }
    return tage;
}

std::map<Tagesschluessel, Tagessumme> tage_gespeichert(Verbindung& v) {
    std::map<Tagesschluessel, Tagessumme> tage;
    Anweisung a(v, "SELECT datei, tag, art, beendet, gezaehlt, anteil_summe, ifnull(beste_note, 0) FROM tageszahl");
    while (a.schritt()) {
        tage[{a.text(0), a.text(1), a.text(2)}] = {static_cast<int>(a.zahl(3)), static_cast<int>(a.zahl(4)),
                                                   a.kommazahl(5), static_cast<int>(a.zahl(6))};
    }
    return tage;
}

class Verlaufszahlen : public testhilfe::Verlaufstest {
protected:
    void TearDown() override { testhilfe::stoerplan() = {}; }

    // Every kept figure equal to its recount from the raw answers.
    void mit_nachzaehlung_vergleichen() {
        Verbindung v(pfad(), false);
        ASSERT_EQ(verlaufsversion_von(v), verlaufsversion);
        EXPECT_EQ(staende_gespeichert(v), staende_nachgezaehlt(v));

        const auto gespeichert = tage_gespeichert(v);
        const auto nachgezaehlt = tage_nachgezaehlt(sitzungen());
        ASSERT_EQ(gespeichert.size(), nachgezaehlt.size());
        for (const auto& [schluessel, summe] : nachgezaehlt) {
            SCOPED_TRACE(std::get<0>(schluessel) + " " + std::get<1>(schluessel) + " " + std::get<2>(schluessel));
            ASSERT_TRUE(gespeichert.count(schluessel));
            const Tagessumme& g = gespeichert.at(schluessel);
            EXPECT_EQ(g.beendet, summe.beendet);
            EXPECT_EQ(g.gezaehlt, summe.gezaehlt);
            EXPECT_NEAR(g.anteile, summe.anteile, 1e-9);
            EXPECT_EQ(g.beste_note, summe.beste_note);
        }

        Verlaufsleser leser(pfad());
        for (const std::string& datei : kataloge) {
            std::vector<std::string> verpasst;
            for (const VerpassteFrage& f : leser.verpasste_fragen(datei)) verpasst.push_back(f.schluessel);
            EXPECT_EQ(verpasst, verpasst_nachgezaehlt(v, datei)) << datei;
        }
        const auto zahlen = leser.themenzahlen();
        const auto erwartet = themenzahlen_nachgezaehlt(v);
        ASSERT_EQ(zahlen.size(), erwartet.size());
        for (std::size_t i = 0; i < zahlen.size(); ++i) {
            SCOPED_TRACE(erwartet[i].datei);
            EXPECT_EQ(zahlen[i].datei, erwartet[i].datei);
            EXPECT_EQ(zahlen[i].thema, erwartet[i].thema);
            EXPECT_EQ(zahlen[i].sitzungen, erwartet[i].sitzungen);
            EXPECT_EQ(zahlen[i].zuletzt, erwartet[i].zuletzt);
            EXPECT_NEAR(zahlen[i].anteil, erwartet[i].anteil, 1e-9);
            EXPECT_EQ(zahlen[i].beste_note, erwartet[i].beste_note);
            EXPECT_EQ(zahlen[i].letzte_note, erwartet[i].letzte_note);
            EXPECT_EQ(zahlen[i].falsch, erwartet[i].falsch);
        }
    }

    // A history of the first form (schema version 1) with the sessions of `zufall`: written by today's store into
    // a scratch file, its rows then copied into a new file of the first form (the kinds of then only).
    void alte_form_anlegen(Zufallsverlauf& zufall, int sitzungen) {
        const std::filesystem::path neu = ordner / "neu.sqlite";
        {
            Verlaufsdatenbank heute(neu, kalender);
            for (int i = 0; i < sitzungen; ++i) zufall.sitzung(heute, kalender);
        }
        Verbindung alt(pfad(), true);
        alt.ausfuehren("PRAGMA journal_mode = WAL");
        schema_einrichten(alt, 1);
        Anweisung anhaengen(alt, "ATTACH DATABASE ?1 AS heute");
        anhaengen.binden(1, neu.string()).ausfuehren();
        alt.ausfuehren(
            "INSERT INTO sitzung SELECT id, CASE WHEN art IN ('uebung', 'pruefung1', 'pruefung2') THEN art ELSE "
            "'uebung' END, thema, datei, ausgabe, beginn, ende, fragen, sekunden, moeglich, erreicht, note, name, "
            "ausgang FROM heute.sitzung");
        alt.ausfuehren("INSERT INTO frage SELECT * FROM heute.frage");
        alt.ausfuehren("DETACH DATABASE heute");
    }
};

TEST_F(Verlaufszahlen, NachZufaelligenSitzungenWieNachgezaehlt) {
    for (unsigned saat = 1; saat <= 12; ++saat) {
        SCOPED_TRACE("Saat " + std::to_string(saat));
        std::filesystem::remove(pfad());
        Zufallsverlauf zufall(saat);
        for (int runde = 0; runde < 4; ++runde) {
            for (int i = 0; i < 15; ++i) zufall.sitzung(db(), kalender);
            ASSERT_EQ(db().stoerung_abholen(), "");
            mit_nachzaehlung_vergleichen();
            neu_starten();
        }
    }
}

// Only the newest session's rows change; an older session written again (not what the windows do) still gives
// the recount, through a look at all of the question's rows.
TEST_F(Verlaufszahlen, EineAeltereSitzungNochEinmalGeschrieben) {
    const Sitzungsnummer erste = db().sitzung_begonnen(testhilfe::uebungsbeginn());
    db().antwort_gespeichert(erste, fragestand_von(1, "k", "A", "B", 0));
    kalender.sekunden += 60;
    const Sitzungsnummer zweite = db().sitzung_begonnen(testhilfe::uebungsbeginn());
    db().antwort_gespeichert(zweite, fragestand_von(1, "k", "A", "A", 1));
    kalender.sekunden += 60;
    db().antwort_gespeichert(erste, fragestand_von(1, "k", "A", "C", 0));  // the later time wins
    ASSERT_EQ(db().stoerung_abholen(), "");
    mit_nachzaehlung_vergleichen();
    EXPECT_EQ(Verlaufsleser(pfad()).verpasste_fragen("UST1.DAT").size(), 1u);
}

TEST_F(Verlaufszahlen, EinAlterVerlaufWirdEinmalUmgestelltUndBehaeltJedeZeile) {
    Zufallsverlauf zufall(7);
    alte_form_anlegen(zufall, 60);
    const auto sitzungen_vorher = sitzungen();
    const auto fragen_vorher = fragen();
    ASSERT_GT(fragen_vorher.size(), 50u);
    EXPECT_FALSE(verlauf_lesen(pfad(), [](Verlaufsleser& l) { l.verpasste_fragen("UST1.DAT"); }).fehler.empty())
        << "vor der Umstellung braucht das Fehlertraining die neue Form";

    testhilfe::TestDialoge dialoge;
    db().vorbereiten(dialoge);
    ASSERT_EQ(db().stoerung_abholen(), "");
    ASSERT_EQ(dialoge.fortschritte.size(), 1u);
    EXPECT_EQ(dialoge.fortschritte[0].text, "Der Lernverlauf wird geöffnet …");
    EXPECT_DOUBLE_EQ(dialoge.fortschritte[0].zuletzt, 1.0);
    EXPECT_EQ(zahl("PRAGMA user_version"), verlaufsversion);
    EXPECT_EQ(zahl("SELECT count(*) FROM sqlite_master WHERE name = 'frage_nach_schluessel'"), 0);

    const auto vergleichbar = [](std::vector<Sitzungszeile> liste) {
        std::vector<std::tuple<std::int64_t, std::string, std::string, std::string, std::optional<int>>> t;
        for (const auto& s : liste) t.emplace_back(s.nummer, s.art, s.beginn, s.ende, s.erreicht);
        return t;
    };
    EXPECT_EQ(vergleichbar(sitzungen()), vergleichbar(sitzungen_vorher)) << "jede Sitzung mit ihrer Nummer";
    const auto neue_fragen = fragen();
    ASSERT_EQ(neue_fragen.size(), fragen_vorher.size());
    for (std::size_t i = 0; i < neue_fragen.size(); ++i) {
        EXPECT_EQ(std::tie(neue_fragen[i].sitzung, neue_fragen[i].position, neue_fragen[i].status,
                           neue_fragen[i].beantwortet_um),
                  std::tie(fragen_vorher[i].sitzung, fragen_vorher[i].position, fragen_vorher[i].status,
                           fragen_vorher[i].beantwortet_um));
    }
    mit_nachzaehlung_vergleichen();

    // Once: a second start finds the current form and builds nothing again.
    {
        Verbindung v(pfad(), true);
        v.ausfuehren("DELETE FROM tageszahl");
    }
    neu_starten();
    db().vorbereiten(dialoge);
    EXPECT_EQ(zahl("SELECT count(*) FROM tageszahl"), 0);

    // And the store goes on from there as from a new history.
    {
        Verbindung v(pfad(), true);
        tageszahlen_aufbauen(v);
    }
    for (int i = 0; i < 20; ++i) zufall.sitzung(db(), kalender);
    mit_nachzaehlung_vergleichen();
}

TEST_F(Verlaufszahlen, EineMisslungeneUmstellungLaesstDieAlteDateiWieSieWar) {
    Zufallsverlauf zufall(3);
    alte_form_anlegen(zufall, 40);
    {
        Verbindung v(pfad(), true);
        v.ausfuehren("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const std::string vorher = datei_lesen(pfad());
    for (int volle_nach : {0, 2, 5}) {
        SCOPED_TRACE(volle_nach);
        vfs_ = testhilfe::stoervfs_name();
        testhilfe::stoerplan().voll_nach = volle_nach;
        EXPECT_EQ(db().sitzung_begonnen(testhilfe::uebungsbeginn()), 0);
        EXPECT_TRUE(db().abgeschaltet());
        EXPECT_NE(db().stoerung_abholen().find("ist voll"), std::string::npos);
        neu_starten();
        testhilfe::stoerplan() = {};
        vfs_ = nullptr;
        EXPECT_EQ(zahl("PRAGMA user_version"), 1);
        {
            Verbindung v(pfad(), true);
            v.ausfuehren("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        EXPECT_EQ(datei_lesen(pfad()), vorher);
    }
    // The next start that can write migrates it after all.
    EXPECT_NE(db().sitzung_begonnen(testhilfe::uebungsbeginn()), 0);
    EXPECT_EQ(zahl("PRAGMA user_version"), verlaufsversion);
}

#ifndef _WIN32
// A child process writes random sessions and is killed in the middle of a write (the file layer ends it at its
// n-th write); the next run opens the file, checks it (the mark of the open file is left behind), goes on, and
// every figure is still its recount.
int im_kind_schreiben(const std::filesystem::path& datei, unsigned saat, int ende_nach) {
    const pid_t kind = fork();
    if (kind == 0) {
        testhilfe::TestKalender k;
        k.sekunden = 8 * 3600 + static_cast<int>(saat) * 97;
        testhilfe::stoerplan().ende_nach = ende_nach;
        Verlaufsdatenbank verlauf(datei, k, testhilfe::stoervfs_name());
        Zufallsverlauf zufall(saat);
        for (int i = 0; i < 40; ++i) zufall.sitzung(verlauf, k);
        std::_Exit(verlauf.abgeschaltet() ? 1 : 0);
    }
    int stand = 0;
    waitpid(kind, &stand, 0);
    return WIFEXITED(stand) ? WEXITSTATUS(stand) : -1;
}
#endif

TEST_F(Verlaufszahlen, NachAbgebrochenenProzessenWieNachgezaehlt) {
    LEXIM_NUR_POSIX("fork");
#ifndef _WIN32
    Zufallsverlauf zufall(99);
    int getoetet = 0;
    for (unsigned runde = 1; runde <= 12; ++runde) {
        SCOPED_TRACE("Runde " + std::to_string(runde));
        const int ende_nach = zufall.zahl(1, 120);
        const int rueckgabe = im_kind_schreiben(pfad(), runde, ende_nach);
        ASSERT_TRUE(rueckgabe == 137 || rueckgabe == 0) << rueckgabe;
        if (rueckgabe == 137) ++getoetet;
        for (int i = 0; i < 5; ++i) zufall.sitzung(db(), kalender);
        ASSERT_EQ(db().stoerung_abholen(), "");
        mit_nachzaehlung_vergleichen();
        neu_starten();
    }
    EXPECT_GE(getoetet, 8) << "die meisten Kinder enden mitten im Schreiben";
#endif
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

// ---- the plan ----

class Planzahlen : public Verlaufszahlen {};

// Other settings (an exam date, another retention): every plan made anew with them, as the recount makes it, and
// the settings kept with the plans; the same settings again change nothing.
TEST_F(Planzahlen, AndereVorgabenMachenJedenPlanNeu) {
    Zufallsverlauf zufall(5);
    for (int i = 0; i < 40; ++i) zufall.sitzung(db(), kalender);
    testhilfe::TestDialoge dialoge;
    Planeinstellung einstellung;
    einstellung.behalten = 0.85;
    einstellung.pruefung = Tagesdatum{20, 3, 1997};
    db().plan_einstellen(einstellung, dialoge);
    ASSERT_EQ(db().stoerung_abholen(), "");
    ASSERT_EQ(dialoge.fortschritte.size(), 1u);
    EXPECT_EQ(dialoge.fortschritte[0].text, "Der Plan der Wiederholungen wird neu berechnet …");
    {
        Verbindung v(pfad(), false);
        EXPECT_EQ(staende_gespeichert(v), staende_nachgezaehlt(v, planvorgabe(einstellung)));
        EXPECT_EQ(gespeicherte_plankennung(v), planvorgabe(einstellung).kennung());
    }
    db().plan_einstellen(einstellung, dialoge);
    EXPECT_EQ(dialoge.fortschritte.size(), 1u) << "dieselben Vorgaben: nichts neu";

    // Answers from now on go with the new settings; and a restart with the old ones makes them anew again.
    for (int i = 0; i < 10; ++i) zufall.sitzung(db(), kalender);
    {
        Verbindung v(pfad(), false);
        EXPECT_EQ(staende_gespeichert(v), staende_nachgezaehlt(v, planvorgabe(einstellung)));
    }
    neu_starten();
    db().vorbereiten(dialoge);
    mit_nachzaehlung_vergleichen();
}

// The day of a review is the date of its answer in local time: 23:59 and 00:01 are a day apart; the day of the
// change to summer time is a day like any other.
TEST_F(Planzahlen, DerTagIstDasDatumDerAntwort) {
    const auto antworten = [&](Tagesdatum tag, int sekunden, const std::string& status) {
        kalender.datum = tag;
        kalender.sekunden = sekunden;
        const Sitzungsnummer s = db().sitzung_begonnen(testhilfe::uebungsbeginn());
        db().antwort_gespeichert(s, fragestand_von(1, "k", "A", status, status == "A" ? 1 : 0));
        db().sitzung_beendet(s, false);
        return s;
    };
    antworten({27, 3, 2027}, 23 * 3600 + 59 * 60, "B");  // forgotten: due again the next day
    const Sitzungsnummer s = antworten({28, 3, 2027}, 60, "A");  // the night summer time begins
    Verbindung v(pfad(), false);
    const Fragenstand stand = fragenstand_lesen(v, "UST1.DAT", "k");
    ASSERT_TRUE(stand.plan.karte);
    EXPECT_EQ(iso_text(stand.plan.karte->letzte), "2027-03-28");
    ASSERT_TRUE(stand.plan_vorher.karte);
    EXPECT_EQ(iso_text(stand.plan_vorher.karte->letzte), "2027-03-27");
    EXPECT_EQ(stand.plan.faellige, 1) << "am Tag nach der ersten Antwort fällig, und da beantwortet";
    EXPECT_EQ(stand.plan.faellig_richtig, 1);
    EXPECT_EQ(iso_text(stand.plan_vorher.karte->faellig), "2027-03-28");
    const auto faellig = db().faellig_am(s, "k");
    ASSERT_TRUE(faellig);
    EXPECT_EQ(iso_datum(*faellig), iso_text(stand.plan.karte->faellig));
    EXPECT_FALSE(db().faellig_am(s, "fehlt"));
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

// What the plan reads: the questions due, per topic, the outlook.
TEST_F(Planzahlen, FaelligeFragenUndDieVorschau) {
    const auto antworten = [&](Tagesdatum tag, const std::string& datei,
                               const std::vector<std::pair<std::string, std::string>>& fragen) {
        kalender.datum = tag;
        kalender.sekunden = 10 * 3600;
        const Sitzungsnummer s = db().sitzung_begonnen(testhilfe::uebungsbeginn(datei));
        int position = 0;
        for (const auto& [schluessel, status] : fragen) {
            db().antwort_gespeichert(s, fragestand_von(++position, schluessel, "A", status, status == "A" ? 1 : 0));
        }
        db().sitzung_beendet(s, false);
    };
    // Forgotten: due the next day; known: due two days later (no spread below three days).
    antworten({1, 3, 2027}, "UST1.DAT", {{"k1", "B"}, {"k2", "A"}, {"offen", ""}});
    antworten({1, 3, 2027}, "BUCH1.DAT", {{"k3", "A"}});
    ASSERT_EQ(db().stoerung_abholen(), "");
    const Planeinstellung ohne_termin;
    {
        Verlaufsleser leser(pfad());
        const auto am_2 = leser.faellige_fragen({2, 3, 2027}, ohne_termin);
        ASSERT_EQ(am_2.size(), 1u);
        EXPECT_EQ(am_2[0].schluessel, "k1");
        const auto am_3 = leser.faellige_fragen({3, 3, 2027}, ohne_termin);
        ASSERT_EQ(am_3.size(), 3u);
        EXPECT_EQ(am_3[0].schluessel, "k1") << "die am wenigsten sichere zuerst";
        EXPECT_LT(am_3[0].abruf, am_3[1].abruf);
        EXPECT_EQ(leser.faellige_fragen({3, 3, 2027}, ohne_termin, "BUCH1.DAT").size(), 1u);
        EXPECT_EQ(leser.faellige_fragen({3, 3, 2027}, ohne_termin, {}, 2).size(), 2u);
        EXPECT_EQ(leser.faellige_je_thema({3, 3, 2027}),
                  (std::vector<std::pair<std::string, int>>{{"BUCH1.DAT", 1}, {"UST1.DAT", 2}}));

        const Planlage lage = leser.planlage({2, 3, 2027}, ohne_termin, 5);
        EXPECT_EQ(lage.im_plan, 3);
        EXPECT_EQ(lage.ohne_plan, 1);
        EXPECT_EQ(lage.heute, 1);
        EXPECT_EQ(lage.morgen, 2);
        EXPECT_EQ(lage.sieben_tage, 3);
        EXPECT_EQ(lage.vorschau, (std::vector<int>{1, 2, 0, 0, 0}));
        EXPECT_FALSE(lage.naechster);
        EXPECT_FALSE(lage.pruefung);
        const Planlage vorher = leser.planlage({1, 3, 2027}, ohne_termin);
        EXPECT_EQ(vorher.heute, 0);
        ASSERT_TRUE(vorher.naechster);
        EXPECT_EQ(iso_datum(*vorher.naechster), "2027-03-02");
    }
    // Answered on its due day and known: a review that was due, and kept.
    antworten({2, 3, 2027}, "UST1.DAT", {{"k1", "A"}});
    Planeinstellung mit_termin;
    mit_termin.pruefung = Tagesdatum{10, 3, 2027};
    Verlaufsleser leser(pfad());
    const Planlage lage = leser.planlage({2, 3, 2027}, mit_termin);
    EXPECT_EQ(lage.faellige_wiederholungen, 1);
    EXPECT_EQ(lage.davon_behalten, 1);
    ASSERT_TRUE(lage.pruefung);
    EXPECT_EQ(iso_datum(*lage.pruefung), "2027-03-10");
    EXPECT_GT(lage.erwartet_am_pruefungstag, 0.0);
    EXPECT_LT(lage.erwartet_am_pruefungstag, 0.9) << "drei von vier Fragen, und nicht mehr sicher";
    EXPECT_GT(lage.wiederholungen_je_tag, 0.0);
    EXPECT_FALSE(leser.planlage({10, 3, 2027}, mit_termin).pruefung) << "am Prüfungstag liegt er nicht mehr vorn";
}

}  // namespace
}  // namespace lexim
