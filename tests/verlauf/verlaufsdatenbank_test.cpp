// The SQLite store of the learning history on a temp data folder: what each report writes, and how it stands
// aside when the file cannot be written.

#include <sqlite3.h>

#include <cerrno>

#include "testhilfe/stoervfs.hpp"
#include "system/standardstrom.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "verlauf/verlaufsschema.hpp"
#include "verlaufstest.hpp"

namespace lexim {
namespace {

using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::fragestand_von;
using testhilfe::uebungsbeginn;

const std::string meldungsanfang = "Der Lernverlauf kann nicht gespeichert werden: ";
const std::string meldungsende = "Übungen und Prüfungen laufen wie gewohnt weiter.";

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

struct Fragereihe {
    int position;
    std::string status;
    int punkte;
    std::string um;  // "NULL" when never stored
    bool operator==(const Fragereihe&) const = default;
};

void PrintTo(const Fragereihe& f, std::ostream* aus) {
    *aus << f.position << " '" << f.status << "' " << f.punkte << " " << f.um;
}

class Verlaufsdatenbank_ : public testhilfe::Verlaufstest {
protected:
    std::filesystem::path laufmarke() const { return ordner / "verlauf.sqlite-offen"; }
    // Every question row of a session, blank ones too.
    std::vector<Fragereihe> reihen(Sitzungsnummer sitzung) {
        Verbindung v(pfad(), false);
        Anweisung a(v,
                    "SELECT position, status, punkte, ifnull(beantwortet_um, 'NULL') FROM frage WHERE sitzung = ?1 "
                    "ORDER BY position");
        a.binden(1, sitzung);
        std::vector<Fragereihe> r;
        while (a.schritt())
            r.push_back({static_cast<int>(a.zahl(0)), a.text(1), static_cast<int>(a.zahl(2)), a.text(3)});
        return r;
    }
    void um(int stunde, int minute, int sekunde = 0) { kalender.sekunden = stunde * 3600 + minute * 60 + sekunde; }
    // A history with one finished session, closed again.
    void eine_sitzung_anlegen() {
        const Sitzungsnummer s = db().sitzung_begonnen(uebungsbeginn());
        db().antwort_gespeichert(s, fragestand_von(1, "k1", "B", "B", 1));
        db().sitzung_beendet(s, false);
        ASSERT_EQ(db().stoerung_abholen(), "");
        neu_starten();
    }
};

// ---- what is written ----

TEST_F(Verlaufsdatenbank_, DieDateiEntstehtErstMitDerErstenSitzung) {
    db();
    EXPECT_FALSE(existiert(pfad())) << "Der Start des Trainers legt noch nichts an";
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 1);
    EXPECT_TRUE(existiert(pfad()));
    EXPECT_EQ(zahl("PRAGMA user_version"), verlaufsversion);
    Verbindung v(pfad(), false);
    Anweisung modus(v, "PRAGMA journal_mode");
    ASSERT_TRUE(modus.schritt());
    EXPECT_EQ(modus.text(0), "wal");
    EXPECT_EQ(db().stoerung_abholen(), "");
}

TEST_F(Verlaufsdatenbank_, EineSitzungVomBeginnBisZumEnde) {
    um(9, 5, 7);
    Sitzungsbeginn beginn = uebungsbeginn("BUCH3.DAT", 10, 13);
    beginn.art = Sitzungsart::pruefung1;
    beginn.thema = "Buchführung; Bewertung und Besonderheiten SKR03";
    beginn.diskette = true;
    const Sitzungsnummer s = db().sitzung_begonnen(beginn);
    ASSERT_NE(s, 0);

    um(9, 6);
    db().antwort_gespeichert(s, fragestand_von(1, "k1", "AC", "CA", 2));
    um(9, 7);
    db().antwort_gespeichert(s, fragestand_von(2, "k2", "B", "Z", 0));
    um(9, 8);
    db().antwort_gespeichert(s, fragestand_von(2, "k2", "B", "A", 0));  // the deferred question answered

    um(9, 20);
    Sitzungsergebnis ergebnis;
    ergebnis.erreicht = 2;
    ergebnis.note = 5;
    ergebnis.fragen = {fragestand_von(1, "k1", "AC", "CA", 2), fragestand_von(2, "k2", "B", "A", 0),
                       fragestand_von(3, "k3", "B", "-", 0), fragestand_von(4, "k4", "B", "", 0)};
    db().ausgewertet(s, ergebnis);
    db().name_gespeichert(s, "Kandidat");
    um(9, 21);
    db().sitzung_beendet(s, true);
    EXPECT_EQ(db().stoerung_abholen(), "");

    const auto liste = sitzungen();
    ASSERT_EQ(liste.size(), 1u);
    const Sitzungszeile& z = liste[0];
    EXPECT_EQ(z.art, "pruefung1");
    EXPECT_EQ(z.thema, "Buchführung; Bewertung und Besonderheiten SKR03");
    EXPECT_EQ(z.datei, "BUCH3.DAT");
    EXPECT_EQ(z.ausgabe, "Diskette");
    EXPECT_EQ(z.beginn, "1997-03-05T09:05:07");
    EXPECT_EQ(z.ende, "1997-03-05T09:21:00");
    EXPECT_EQ(z.fragen, 10);
    EXPECT_EQ(z.sekunden, 60);
    EXPECT_EQ(z.moeglich, 13);
    EXPECT_EQ(z.erreicht, 2);
    EXPECT_EQ(z.note, 5);
    EXPECT_EQ(z.name, "Kandidat");
    EXPECT_EQ(z.ausgang, "beendet");

    // Stored statuses keep the time of their store; the one changed at the evaluation takes its time; a
    // question never stored and still blank has none.
    EXPECT_EQ(reihen(s), (std::vector<Fragereihe>{{1, "CA", 2, "1997-03-05T09:06:00"},
                                                  {2, "A", 0, "1997-03-05T09:08:00"},
                                                  {3, "-", 0, "1997-03-05T09:20:00"},
                                                  {4, "", 0, "NULL"}}));
}

TEST_F(Verlaufsdatenbank_, OhneAuswertungGeschlossenIstDieSitzungAbgebrochen) {
    const Sitzungsnummer s = db().sitzung_begonnen(uebungsbeginn());
    db().antwort_gespeichert(s, fragestand_von(1, "k1", "B", "#", 0));
    db().sitzung_beendet(s, false);
    const Sitzungsnummer offen = db().sitzung_begonnen(uebungsbeginn());  // cut off: the program ends here
    EXPECT_EQ(offen, 2);
    const auto liste = sitzungen();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].ausgang, "abgebrochen");
    EXPECT_FALSE(liste[0].erreicht.has_value());
    EXPECT_FALSE(liste[0].note.has_value());
    EXPECT_EQ(liste[1].ausgang, "offen");
    EXPECT_EQ(liste[1].ende, "");
}

TEST_F(Verlaufsdatenbank_, WerteMitAnfuehrungszeichenUndSqlZeichenBleibenWerte) {
    Sitzungsbeginn beginn = uebungsbeginn();
    beginn.thema = "Thema'); DROP TABLE sitzung; --";
    const Sitzungsnummer s = db().sitzung_begonnen(beginn);
    db().name_gespeichert(s, "O'Neil \"Nick\"");
    ASSERT_EQ(db().stoerung_abholen(), "");
    const auto liste = sitzungen();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].thema, beginn.thema);
    EXPECT_EQ(liste[0].name, "O'Neil \"Nick\"");
}

TEST_F(Verlaufsdatenbank_, EineFrageOhneIhreSitzungWirdAbgewiesen) {
    db().sitzung_begonnen(uebungsbeginn());
    db().antwort_gespeichert(99, fragestand_von(1, "k1", "B", "B", 1));
    EXPECT_TRUE(db().abgeschaltet()) << "Fremdschlüssel sind eingeschaltet";
    EXPECT_TRUE(db().stoerung_abholen().starts_with(meldungsanfang));
}

// ---- standing aside ----

// After the first failure: one message, then nothing more is written or said until the next start.
TEST_F(Verlaufsdatenbank_, GesperrtEineMeldungDannAusBisZumNaechstenStart) {
    eine_sitzung_anlegen();
    auto andere = std::make_unique<Verbindung>(pfad(), true);
    andere->ausfuehren("BEGIN IMMEDIATE");

    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    const std::string text = db().stoerung_abholen();
    EXPECT_TRUE(text.starts_with(meldungsanfang)) << text;
    EXPECT_TRUE(enthaelt(text, "von einem anderen Programm benutzt")) << text;
    EXPECT_TRUE(text.ends_with(meldungsende)) << text;
    EXPECT_TRUE(enthaelt(text, pfad().string())) << text;

    andere.reset();  // the lock is gone, but the history stays off in this run
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    db().antwort_gespeichert(1, fragestand_von(2, "k2", "B", "B", 1));
    EXPECT_EQ(db().stoerung_abholen(), "") << "eine Meldung je Lauf";
    EXPECT_EQ(sitzungen().size(), 1u);

    neu_starten();
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 2);
    EXPECT_EQ(db().stoerung_abholen(), "");
}

TEST_F(Verlaufsdatenbank_, GesperrtMittenInDerSitzung) {
    const Sitzungsnummer s = db().sitzung_begonnen(uebungsbeginn());
    Verbindung andere(pfad(), true);
    andere.ausfuehren("BEGIN IMMEDIATE");
    db().antwort_gespeichert(s, fragestand_von(1, "k1", "B", "B", 1));
    EXPECT_TRUE(enthaelt(db().stoerung_abholen(), "von einem anderen Programm benutzt"));
    db().sitzung_beendet(s, false);
    EXPECT_EQ(db().stoerung_abholen(), "");
    andere.ausfuehren("ROLLBACK");
    EXPECT_EQ(fragen().size(), 0u);
    EXPECT_EQ(sitzungen().at(0).ausgang, "offen");
}

struct Stoerfall {
    const char* name;
    testhilfe::Stoerplan plan;
    const char* ursache;
};

class Stoerungen : public Verlaufsdatenbank_, public ::testing::WithParamInterface<Stoerfall> {
protected:
    void TearDown() override { testhilfe::stoerplan() = {}; }
};

TEST_P(Stoerungen, EineMeldungUndDieDateiBleibtWieSieWar) {
    eine_sitzung_anlegen();
    const std::string vorher = datei_lesen(pfad());
    vfs_ = testhilfe::stoervfs_name();
    testhilfe::stoerplan() = GetParam().plan;

    const Sitzungsnummer s = db().sitzung_begonnen(uebungsbeginn());
    db().antwort_gespeichert(s, fragestand_von(1, "k1", "B", "B", 1));
    db().sitzung_beendet(s, false);
    const std::string text = db().stoerung_abholen();
    EXPECT_TRUE(text.starts_with(meldungsanfang)) << text;
    EXPECT_TRUE(enthaelt(text, GetParam().ursache)) << text;
    EXPECT_EQ(db().stoerung_abholen(), "");
    EXPECT_TRUE(db().abgeschaltet());

    neu_starten();
    testhilfe::stoerplan() = {};
    EXPECT_EQ(datei_lesen(pfad()), vorher);
    EXPECT_EQ(sitzungen().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Verlauf, Stoerungen,
                         ::testing::Values(Stoerfall{"schreibgeschuetzt", {true, -1}, "schreibgeschützt"},
                                           Stoerfall{"voll", {false, 0}, "Der Datenträger ist voll."},
                                           // A disk that fills while SQLite grows its journal is an input/output
                                           // error there; the system's error behind it names the cause.
                                           Stoerfall{"voll_als_Ein_Ausgabefehler", {false, 0, -1, ENOSPC},
                                                     "Der Datenträger ist voll."},
                                           Stoerfall{"Dateigroesse_als_Ein_Ausgabefehler", {false, 0, -1, EFBIG},
                                                     "Größe erreicht, die das System einer Datei erlaubt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Verlaufsdatenbank_, EinSchreibgeschuetzterOrdnerOhneVerlauf) {
    vfs_ = testhilfe::stoervfs_name();
    testhilfe::stoerplan().schreibgeschuetzt = true;
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    testhilfe::stoerplan() = {};
    EXPECT_TRUE(enthaelt(db().stoerung_abholen(), "kann nicht angelegt werden"));
    EXPECT_FALSE(existiert(pfad()));
}

// `ulimit -f` for real: the write fails (the signal is off, as the trainer's start turns it off), and the message
// names the limit.
#ifndef _WIN32  // im_kindprozess is POSIX only (ulimit -f)
TEST_F(Verlaufsdatenbank_, DieGrenzeDerDateigroesseWirdGenannt) {
    LEXIM_NUR_POSIX("ulimit -f");
    const auto ergebnis = testhilfe::im_kindprozess(
        [&](std::string& bericht) {
            dateigroessensignal_abschalten();
            Sitzungsbeginn gross = uebungsbeginn();
            gross.thema = std::string(30000, 'x');
            for (int i = 0; i < 100 && !db().abgeschaltet(); ++i) db().sitzung_begonnen(gross);
            bericht = db().stoerung_abholen();
            return db().abgeschaltet() ? 0 : 1;
        },
        64 * 1024);
    EXPECT_EQ(ergebnis.rueckgabe, 0) << "vom Signal beendet oder nie voll: " << ergebnis.bericht;
    EXPECT_TRUE(ergebnis.bericht.starts_with(meldungsanfang)) << ergebnis.bericht;
    EXPECT_TRUE(enthaelt(ergebnis.bericht, "Größe erreicht, die das System einer Datei erlaubt")) << ergebnis.bericht;
}
#endif

// A file of the right version with tables of another program, and one that is no database: German, never SQLite's
// English, and the file stays as it is.
TEST_F(Verlaufsdatenbank_, FremdeTabellenUndKeineDatenbankAufDeutsch) {
    {
        Verbindung fremd(pfad(), true);
        fremd.ausfuehren("CREATE TABLE sitzung (id INTEGER PRIMARY KEY, etwas TEXT); PRAGMA user_version = 1");
    }
    const std::string vorher = datei_lesen(pfad());
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    const std::string text = db().stoerung_abholen();
    EXPECT_EQ(text, meldungsanfang + "Die Datei „" + pfad().string() +
                        "“ ist kein Lernverlauf dieses Programms: Ihre Tabellen sind andere, als es sie anlegt. Sie "
                        "bleibt, wie sie ist.\r\n\r\nÜbungen und Prüfungen laufen wie gewohnt weiter.");
    const std::string gelesen = verlauf_lesen(pfad(), [](Verlaufsleser& leser) { leser.sitzungen(); }).fehler;
    EXPECT_EQ(gelesen, "ist kein Lernverlauf dieses Programms: Ihre Tabellen sind andere, als es sie anlegt.");
    for (const char* englisch : {"table", "column", "database", "no such", "error"}) {
        EXPECT_FALSE(enthaelt(text, englisch)) << englisch;
        EXPECT_FALSE(enthaelt(gelesen, englisch)) << englisch;
    }
    neu_starten();
    EXPECT_TRUE(datei_lesen(pfad()) == vorher) << "die fremde Datei ist unverändert";
}

// ---- bad input ----

TEST_F(Verlaufsdatenbank_, EinOrdnerStattDerDatei) {
    std::filesystem::create_directory(pfad());
    datei_schreiben(pfad() / "inhalt.txt", "bleibt");
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    const std::string text = db().stoerung_abholen();
    EXPECT_TRUE(enthaelt(text, "ist ein Ordner, keine Datei")) << text;
    EXPECT_EQ(datei_lesen(pfad() / "inhalt.txt"), "bleibt");
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    EXPECT_EQ(db().stoerung_abholen(), "");
}

TEST_F(Verlaufsdatenbank_, EineLeereDateiWirdEinNeuerVerlauf) {
    datei_schreiben(pfad(), "");
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 1);
    EXPECT_EQ(db().stoerung_abholen(), "") << "eine leere Datei hält keinen Verlauf, der verloren gehen könnte";
    EXPECT_EQ(zahl("PRAGMA user_version"), verlaufsversion);
}

TEST_F(Verlaufsdatenbank_, EineNeuereVersionWirdWederGeschriebenNochZurueckgestuft) {
    eine_sitzung_anlegen();
    {
        Verbindung v(pfad(), true);
        v.ausfuehren("PRAGMA user_version = 7");
    }
    const std::string vorher = datei_lesen(pfad());
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    const std::string text = db().stoerung_abholen();
    EXPECT_TRUE(enthaelt(text, "stammt von einer neueren Version von =LEXIM= und wird nicht verändert")) << text;
    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    EXPECT_EQ(db().stoerung_abholen(), "");
    neu_starten();
    EXPECT_EQ(datei_lesen(pfad()), vorher);
    EXPECT_EQ(zahl("PRAGMA user_version"), 7);
}

// ---- following the sessions that end ----

TEST_F(Verlaufsdatenbank_, JedesAufgezeichneteEndeWirdGemeldet) {
    int enden = 0;
    std::string katalog;
    db().bei_sitzungsende([&](const std::string& datei) {
        ++enden;
        katalog = datei;
    });
    EXPECT_EQ(db().ablage(), pfad());
    const Sitzungsnummer s = db().sitzung_begonnen(uebungsbeginn());
    db().antwort_gespeichert(s, fragestand_von(1, "k1", "B", "B", 1));
    EXPECT_EQ(enden, 0) << "eine Antwort ist kein Ende";
    db().sitzung_beendet(s, true);
    EXPECT_EQ(enden, 1);
    EXPECT_EQ(katalog, "UST1.DAT") << "mit dem Katalog der Sitzung";
    db().sitzung_beendet(0, true);  // a session the history did not record
    EXPECT_EQ(enden, 1);
    db().bei_sitzungsende({});
    db().sitzung_beendet(db().sitzung_begonnen(uebungsbeginn()), false);
    EXPECT_EQ(enden, 1) << "abgemeldet";
}

TEST_F(Verlaufsdatenbank_, EinEndeDasNichtGespeichertWurdeWirdNichtGemeldet) {
    int enden = 0;
    db().bei_sitzungsende([&](const std::string&) { ++enden; });
    const Sitzungsnummer s = db().sitzung_begonnen(uebungsbeginn());
    // Another program holds the write lock when the session ends.
    Verbindung fremd(pfad(), true);
    fremd.ausfuehren("BEGIN IMMEDIATE");
    db().sitzung_beendet(s, true);
    fremd.ausfuehren("ROLLBACK");
    EXPECT_TRUE(enthaelt(db().stoerung_abholen(), "von einem anderen Programm benutzt"));
    EXPECT_EQ(enden, 0);
}

// ---- reading ----

TEST_F(Verlaufsdatenbank_, LesenSagtWarumEineDateiNichtGelesenWerdenKann) {
    bool gelesen = false;
    const auto lesen = [&] { return verlauf_lesen(pfad(), [&](Verlaufsleser&) { gelesen = true; }); };
    Verlaufslesung l = lesen();
    EXPECT_FALSE(l.vorhanden) << "noch keine Datei";
    EXPECT_FALSE(gelesen);
    EXPECT_FALSE(verlauf_lesen({}, [&](Verlaufsleser&) { gelesen = true; }).vorhanden) << "kein Name";

    eine_sitzung_anlegen();
    l = lesen();
    EXPECT_TRUE(l.vorhanden);
    EXPECT_EQ(l.fehler, "");
    EXPECT_TRUE(gelesen);

    {
        Verbindung v(pfad(), true);
        v.ausfuehren("PRAGMA user_version = 7");
    }
    EXPECT_EQ(lesen().fehler,
              "stammt von einer neueren Version von =LEXIM= (Version 7) und kann nicht gelesen werden.");
    std::filesystem::remove(pfad());
    datei_schreiben(pfad(), std::string(1000, '\x07'));
    EXPECT_EQ(lesen().fehler, "ist kein Lernverlauf: Sie ist keine Datenbank.");
    EXPECT_EQ(datei_lesen(pfad()), std::string(1000, '\x07')) << "nur gelesen";
    std::filesystem::remove(pfad());
    std::filesystem::create_directory(pfad());
    EXPECT_EQ(lesen().fehler, "ist keine Datei.");
}

// Bytes that are no database, and a database with a damaged page after a run that did not close the file (its
// mark left behind): kept aside under a name with the date, a new history begun at once.
struct Beschaedigung {
    const char* name;
    bool zufallsbytes;
};

class Beschaedigt : public Verlaufsdatenbank_, public ::testing::WithParamInterface<Beschaedigung> {};

TEST_P(Beschaedigt, WirdBeiseitegelegtUndEinNeuerVerlaufBegonnen) {
    std::string bytes;
    if (GetParam().zufallsbytes) {
        for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
    } else {
        eine_sitzung_anlegen();
        bytes = datei_lesen(pfad());
        ASSERT_GE(bytes.size(), 3 * 4096u);
        for (std::size_t i = 4096; i < 4096 + 100; ++i) bytes[i] = '\x5A';  // page 2: the sessions
        datei_schreiben(laufmarke(), "");
    }
    datei_schreiben(pfad(), bytes);

    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 1);
    // What happened and what happens now, and nothing that says the history cannot be kept.
    const std::string text = db().stoerung_abholen();
    EXPECT_EQ(text, "Die Datei des Lernverlaufs „" + pfad().string() +
                        "“ war beschädigt.\r\n\r\nSie wurde unter dem Namen „verlauf-beschaedigt-1997-03-05.sqlite“ "
                        "beiseitegelegt, gelöscht wurde nichts. Ein neuer Lernverlauf wurde begonnen; er speichert "
                        "von jetzt an Ihre Übungen und Prüfungen.\r\n\r\nÜbungen und Prüfungen laufen wie gewohnt "
                        "weiter.");
    EXPECT_FALSE(enthaelt(text, "kann nicht gespeichert werden")) << text;
    EXPECT_EQ(datei_lesen(ordner / "verlauf-beschaedigt-1997-03-05.sqlite"), bytes) << "nichts geht verloren";
    EXPECT_EQ(sitzungen().size(), 1u) << "der neue Verlauf nimmt die Sitzung auf";
    EXPECT_FALSE(db().abgeschaltet());
}

INSTANTIATE_TEST_SUITE_P(Verlauf, Beschaedigt,
                         ::testing::Values(Beschaedigung{"Zufallsbytes", true}, Beschaedigung{"Seite", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a clean end the file is not looked through at the opening: SQLite finds the damaged page where the first
// report writes, the file goes aside, and the history stays off for the run.
TEST_F(Verlaufsdatenbank_, NachSauberemEndeFindetSichDerSchadenBeimSchreiben) {
    eine_sitzung_anlegen();
    ASSERT_FALSE(existiert(laufmarke()));
    std::string bytes = datei_lesen(pfad());
    for (std::size_t i = 4096; i < 4096 + 100; ++i) bytes[i] = '\x5A';
    datei_schreiben(pfad(), bytes);

    EXPECT_EQ(db().sitzung_begonnen(uebungsbeginn()), 0);
    const std::string text = db().stoerung_abholen();
    EXPECT_TRUE(enthaelt(text, "ist beschädigt")) << text;
    EXPECT_TRUE(enthaelt(text, "beim nächsten Start beginnt ein neuer Lernverlauf")) << text;
    EXPECT_EQ(datei_lesen(ordner / "verlauf-beschaedigt-1997-03-05.sqlite"), bytes) << "nichts geht verloren";
    EXPECT_TRUE(db().abgeschaltet());
}

TEST_F(Verlaufsdatenbank_, DieLaufmarkeLiegtNurWaehrendDieDateiOffenIst) {
    db().sitzung_begonnen(uebungsbeginn());
    EXPECT_TRUE(existiert(laufmarke()));
    neu_starten();
    EXPECT_FALSE(existiert(laufmarke())) << "sauber geschlossen";
}

TEST_F(Verlaufsdatenbank_, EinZweiterBeschaedigterAmSelbenTagBekommtEineNummer) {
    datei_schreiben(ordner / "verlauf-beschaedigt-1997-03-05.sqlite", "der erste");
    datei_schreiben(pfad(), std::string(3000, '\x7F'));
    db().sitzung_begonnen(uebungsbeginn());
    EXPECT_TRUE(enthaelt(db().stoerung_abholen(), "„verlauf-beschaedigt-1997-03-05-2.sqlite“"));
    EXPECT_EQ(datei_lesen(ordner / "verlauf-beschaedigt-1997-03-05.sqlite"), "der erste");
    EXPECT_EQ(datei_lesen(ordner / "verlauf-beschaedigt-1997-03-05-2.sqlite"), std::string(3000, '\x7F'));
}

}  // namespace
}  // namespace lexim
