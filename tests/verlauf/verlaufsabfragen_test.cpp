// Reading the history: the missed questions of a catalogue for the drill, the figures per topic, and the CSV
// export against a small expected file.

#include <fstream>
#include <sstream>

#include "testhilfe/tempordner.hpp"
#include "testhilfe/verlaufsbau.hpp"
#include "verlauf/verlaufsausgabe.hpp"
#include "verlaufstest.hpp"

namespace lexim {
namespace {

using testhilfe::fragestand_von;
using testhilfe::uebungsbeginn;

class Verlaufsabfragen : public testhilfe::Verlaufstest {
protected:
    void um(int minute) { kalender.sekunden = 10 * 3600 + minute * 60; }
    // A finished exercise on `datei` whose questions are given as (key, correct, status), stored in turn.
    Sitzungsnummer uebung(const std::string& datei, int minute, const std::vector<testhilfe::Antwortbau>& antworten,
                          int note = 3) {
        return testhilfe::sitzung_eintragen(db(), kalender, datei, minute, antworten, note);
    }
    std::vector<std::string> verpasst(const std::string& datei) {
        std::vector<std::string> schluessel;
        for (const auto& f : Verlaufsleser(pfad()).verpasste_fragen(datei)) schluessel.push_back(f.schluessel);
        return schluessel;
    }
};

TEST_F(Verlaufsabfragen, VerpassteFragenNachIhrerLetztenAntwortNeuesteZuerst) {
    uebung("UST1.DAT", 0,
           {{"richtig", "B", "B"},
            {"falsch", "B", "A"},
            {"halb", "AC", "AB"},
            {"zeit", "B", "*"},
            {"abgewaehlt", "B", "#"},
            {"spaeter_richtig", "B", "C"},
            {"ausgelassen", "B", "-"},
            {"offen", "B", ""}});
    uebung("UST2.DAT", 20, {{"anderer_katalog", "B", "A"}});
    uebung("UST1.DAT", 30, {{"spaeter_richtig", "B", "B"}, {"richtig", "B", "D"}, {"falsch", "B", "-"}});
    EXPECT_EQ(db().stoerung_abholen(), "");

    // "falsch" was left open later, which is no answer: its latest answer stays the wrong one.
    EXPECT_EQ(verpasst("UST1.DAT"), (std::vector<std::string>{"richtig", "abgewaehlt", "zeit", "halb", "falsch"}));
    EXPECT_EQ(verpasst("UST2.DAT"), (std::vector<std::string>{"anderer_katalog"}));
    EXPECT_EQ(verpasst("BWL.DAT"), (std::vector<std::string>{}));
    const auto erste = Verlaufsleser(pfad()).verpasste_fragen("UST1.DAT").front();
    EXPECT_EQ(erste.status, "D");
    EXPECT_EQ(erste.beantwortet_um, "1997-03-05T10:31:00");
}

TEST_F(Verlaufsabfragen, ZahlenJeThemaUeberDieBeendetenSitzungen) {
    Sitzungsbeginn b = uebungsbeginn("UST1.DAT", 2, 4);
    um(0);
    Sitzungsnummer s = db().sitzung_begonnen(b);
    db().ausgewertet(s, {3, 2, {fragestand_von(1, "a", "AC", "AC", 2), fragestand_von(2, "b", "AC", "A", 1)}});
    db().sitzung_beendet(s, true);
    um(10);
    s = db().sitzung_begonnen(b);
    db().ausgewertet(s, {2, 5, {fragestand_von(1, "a", "AC", "B", 0), fragestand_von(2, "b", "AC", "AC", 2)}});
    db().sitzung_beendet(s, true);
    um(20);
    s = db().sitzung_begonnen(b);  // abandoned: does not count
    db().sitzung_beendet(s, false);

    const auto zahlen = Verlaufsleser(pfad()).themenzahlen();
    ASSERT_EQ(zahlen.size(), 1u);
    EXPECT_EQ(zahlen[0].datei, "UST1.DAT");
    EXPECT_EQ(zahlen[0].thema, "Umsatzsteuer, § 1 UStG");
    EXPECT_EQ(zahlen[0].sitzungen, 2);
    EXPECT_EQ(zahlen[0].zuletzt, "1997-03-05T10:10:00");
    EXPECT_DOUBLE_EQ(zahlen[0].anteil, 62.5);  // 75 % and 50 %
    EXPECT_EQ(zahlen[0].beste_note, 2);
    EXPECT_EQ(zahlen[0].letzte_note, 5);
    EXPECT_EQ(zahlen[0].falsch, 1) << "a zuletzt falsch, b zuletzt richtig";
}

TEST_F(Verlaufsabfragen, EineDateiOhneVerlaufLiestSichLeer) {
    testhilfe::datei_schreiben(pfad(), "");
    Verlaufsleser leser(pfad());
    EXPECT_TRUE(leser.sitzungen().empty());
    EXPECT_TRUE(leser.fragen().empty());
    EXPECT_TRUE(leser.verpasste_fragen("UST1.DAT").empty());
    EXPECT_EQ(testhilfe::datei_lesen(pfad()), "") << "read only: nothing created";
}

// ---- the CSV export ----

TEST(Anteil, EineNachkommastelleMitKomma) {
    EXPECT_EQ(anteil_text(25, 31), "80,6");
    EXPECT_EQ(anteil_text(31, 31), "100,0");
    EXPECT_EQ(anteil_text(0, 13), "0,0");
    EXPECT_EQ(anteil_text(1, 3), "33,3");
    EXPECT_EQ(anteil_text(2, 3), "66,7");
    EXPECT_EQ(anteil_text(3, 0), "");
}

class Verlaufsexport : public testhilfe::Verlaufstest {
protected:
    void SetUp() override {
        kalender.sekunden = 8 * 3600;
        Sitzungsbeginn b = uebungsbeginn("BUCH3.DAT", 20, 31);
        b.art = Sitzungsart::pruefung2;
        b.thema = "Buchführung; \"Sonderfälle\" SKR03";
        const Sitzungsnummer s = db().sitzung_begonnen(b);
        kalender.sekunden += 90;
        db().antwort_gespeichert(s, fragestand_von(1, "00ff00ff00ff00ff", "AC", "CA", 2));
        db().ausgewertet(s, {25, 2, {fragestand_von(1, "00ff00ff00ff00ff", "AC", "CA", 2)}});
        db().name_gespeichert(s, "Jürgen Öz");
        kalender.sekunden += 600;
        db().sitzung_beendet(s, true);

        Sitzungsbeginn u = uebungsbeginn("UST1.DAT", 20, 30);
        u.diskette = true;
        const Sitzungsnummer t = db().sitzung_begonnen(u);
        db().antwort_gespeichert(t, fragestand_von(1, "1234567890abcdef", "B", "#", 0));
        db().sitzung_beendet(t, false);
        ASSERT_EQ(db().stoerung_abholen(), "");
    }
    static std::string erwartet(const char* name) {
        return testhilfe::datei_lesen(testhilfe::quellordner() / "tests" / "verlauf" / name);
    }
};

TEST_F(Verlaufsexport, SitzungenAlsCsvWieDieErwarteteDatei) {
    std::ostringstream aus;
    sitzungen_ausgeben(Verlaufsleser(pfad()).sitzungen(), Verlaufsformat::csv, aus);
    EXPECT_EQ(aus.str(), erwartet("erwartet_sitzungen.csv"));
}

TEST_F(Verlaufsexport, FragenAlsCsvWieDieErwarteteDatei) {
    std::ostringstream aus;
    fragen_ausgeben(Verlaufsleser(pfad()).fragen(), Verlaufsformat::csv, aus);
    EXPECT_EQ(aus.str(), erwartet("erwartet_fragen.csv"));
}

TEST_F(Verlaufsexport, AlsTextMitTabulatoren) {
    std::ostringstream aus;
    sitzungen_ausgeben(Verlaufsleser(pfad()).sitzungen(), Verlaufsformat::text, aus);
    EXPECT_EQ(aus.str(),
              "Nr\tArt\tThema\tKatalog\tAusgabe\tBeginn\tEnde\tFragen\tSekunden je Frage\tMögliche Punkte\t"
              "Erreichte Punkte\tAnteil in %\tNote\tName\tAusgang\n"
              "1\tPrüfen 2\tBuchführung; \"Sonderfälle\" SKR03\tBUCH3.DAT\tCD\t1997-03-05 08:00:00\t"
              "1997-03-05 08:11:30\t20\t60\t31\t25\t80,6\t2\tJürgen Öz\tbeendet\n"
              "2\tÜbung\tUmsatzsteuer, § 1 UStG\tUST1.DAT\tDiskette\t1997-03-05 08:11:30\t1997-03-05 08:11:30\t20\t60\t"
              "30\t\t\t\t\tabgebrochen\n");
}

}  // namespace
}  // namespace lexim
