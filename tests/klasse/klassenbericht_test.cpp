// The teacher's report: what it counts on a class with known answers (per trainee and topic, the questions most
// missed by the trainees' latest answers, the weeks), who may read it, the HTML and CSV files, and the commands
// `lexim-daten klasse einrichten` and `bericht`.

#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include "klasse/berichtausgabe.hpp"
#include "klasse/klassenbericht.hpp"
#include "klasse/klasseneinrichtung.hpp"
#include "klasse/klassenzugang.hpp"
#include "klassentest.hpp"
#include "testhilfe/pgserver.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {
namespace {

using testhilfe::pgserver;
using testhilfe::testfrage;
using testhilfe::Trainer;

// The class "bericht": anke and bernd on Umsatzsteuer (questions 1 to 6), anke once more a week later; chris on
// Kostenrechnung (questions 10 to 12); dora without an answer. Teacher: herr_b.
class KlasseBericht : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!pgserver().laeuft()) return;
        klasse_einrichten(*pgserver().admin(), {"bericht", {"anke", "bernd", "chris", "dora"}, {"herr_b"}});
        for (const char* rolle : {"anke", "bernd", "chris", "dora", "herr_b"}) {
            pgserver().kennwort_setzen(rolle, std::string("kw-") + rolle);
        }
        Trainer anke(pgserver().angaben("anke", "bericht"), "kw-anke");
        anke.uebung({1, 2, 3, 4, 5, 6}, {}, "UST1.DAT", "Umsatzsteuer, § 1 UStG");
        anke.weiter(7 * 24 * 3600);
        anke.uebung({1, 2, 3}, {2}, "UST1.DAT", "Umsatzsteuer, § 1 UStG");
        Trainer bernd(pgserver().angaben("bernd", "bericht"), "kw-bernd");
        bernd.uebung({1, 2, 3, 4, 5, 6}, {2, 4}, "UST1.DAT", "Umsatzsteuer, § 1 UStG");
        Trainer chris(pgserver().angaben("chris", "bericht"), "kw-chris");
        chris.uebung({10, 11, 12}, {10}, "KST.DAT", "Kostenrechnung <Teil 1> & „Übung“");
        for (Trainer* t : {&anke, &bernd, &chris}) ASSERT_TRUE(t->senden_bis_leer()) << t->klasse->stand().grund;
    }
    void SetUp() override { PG_ODER_UEBERSPRINGEN(); }

    static Klassenbericht lesen(const std::string& wer, const std::string& von = "") {
        Klassenzugang zugang = klasse_anmelden(pgserver().angaben(wer, "bericht"), "kw-" + wer, {nullptr, 30});
        return klassenbericht_lesen(*zugang.verbindung, "bericht", von, "2025-03-20T08:15:00");
    }
};

TEST_F(KlasseBericht, JeTeilnehmerUndThemaDerAnteilUndDieLetzteAntwort) {
    const Klassenbericht b = lesen("herr_b");
    EXPECT_EQ(b.teilnehmer, (std::vector<std::string>{"anke", "bernd", "chris", "dora"}));
    ASSERT_EQ(b.themen.size(), 3u);
    const Themenstand& anke = b.themen[0];
    EXPECT_EQ(anke.teilnehmer, "anke");
    EXPECT_EQ(anke.thema, "Umsatzsteuer, § 1 UStG");
    EXPECT_EQ(anke.antworten, 9);
    EXPECT_EQ(anke.richtig, 8);
    // Questions 3 and 6 have two correct letters: 6 + 2 points, then 3 of 4 possible the week after.
    EXPECT_EQ(anke.moeglich, 8 + 4);
    EXPECT_EQ(anke.punkte, 8 + 3);
    EXPECT_EQ(anke.zuletzt, "1997-03-12T12:09:00") << "die letzte Antwort eine Woche nach der ersten Übung";
    EXPECT_EQ(b.themen[1].teilnehmer, "bernd");
    EXPECT_EQ(b.themen[1].richtig, 4);
    EXPECT_EQ(b.themen[2].datei, "KST.DAT");
    EXPECT_EQ(b.themen[2].thema, "Kostenrechnung <Teil 1> & „Übung“");
}

TEST_F(KlasseBericht, DieFragenDieDieKlasseVerfehltNachDerLetztenAntwort) {
    const Klassenbericht b = lesen("herr_b");
    ASSERT_EQ(b.problemfragen.size(), 3u);
    // Question 2: anke's latest answer and bernd's were wrong; question 10: chris's; question 4: bernd's of two.
    EXPECT_EQ(b.problemfragen[0].schluessel, testfrage(2, 1, "").schluessel);
    EXPECT_EQ(b.problemfragen[0].teilnehmer, 2);
    EXPECT_EQ(b.problemfragen[0].verfehlt, 2);
    EXPECT_EQ(b.problemfragen[0].antwortzahl, 3);
    EXPECT_EQ(b.problemfragen[0].falsch_meist, "B");
    EXPECT_EQ(b.problemfragen[0].falsch_meist_zahl, 2);
    EXPECT_EQ(b.problemfragen[0].fragetext, "Frage 2: Wer schuldet die Umsatzsteuer?");
    ASSERT_EQ(b.problemfragen[0].antworten.size(), 6u);
    EXPECT_EQ(b.problemfragen[0].antworten[1], "Der Käufer 2");
    EXPECT_EQ(b.problemfragen[0].antworten[5], "");
    EXPECT_EQ(b.problemfragen[1].schluessel, testfrage(10, 1, "").schluessel);
    EXPECT_EQ(b.problemfragen[1].thema, "Kostenrechnung <Teil 1> & „Übung“");
    EXPECT_EQ(b.problemfragen[2].schluessel, testfrage(4, 1, "").schluessel);
    EXPECT_EQ(b.problemfragen[2].verfehlt, 1);
    EXPECT_EQ(b.problemfragen[2].teilnehmer, 2);
}

TEST_F(KlasseBericht, JeWocheUndAbEinemTag) {
    const Klassenbericht b = lesen("herr_b");
    ASSERT_EQ(b.wochen.size(), 2u);
    EXPECT_EQ(b.wochen[0].montag, "1997-03-03");
    EXPECT_EQ(b.wochen[0].antworten, 6 + 6 + 3);
    EXPECT_EQ(b.wochen[0].teilnehmer, 3);
    EXPECT_EQ(b.wochen[1].montag, "1997-03-10");
    EXPECT_EQ(b.wochen[1].antworten, 3);
    const Klassenbericht spaeter = lesen("herr_b", "1997-03-10");
    ASSERT_EQ(spaeter.themen.size(), 1u);
    EXPECT_EQ(spaeter.themen[0].antworten, 3);
    ASSERT_EQ(spaeter.problemfragen.size(), 1u);
    EXPECT_EQ(spaeter.problemfragen[0].teilnehmer, 1);
}

TEST_F(KlasseBericht, EinTeilnehmerSiehtNurSichSelbst) {
    const Klassenbericht b = lesen("bernd");
    ASSERT_EQ(b.themen.size(), 1u);
    EXPECT_EQ(b.themen[0].teilnehmer, "bernd");
    EXPECT_EQ(b.teilnehmer, (std::vector<std::string>{"bernd"}));
}

TEST_F(KlasseBericht, DieUebersichtNurFuerDieLehreranmeldung) {
    Trainer lehrer(pgserver().angaben("herr_b", "bericht"), "kw-herr_b");
    std::promise<Berichtsergebnis> ergebnis;
    lehrer.klasse->bericht_lesen("", [&](Berichtsergebnis e) { ergebnis.set_value(std::move(e)); });
    const Berichtsergebnis gelesen = ergebnis.get_future().get();
    EXPECT_TRUE(gelesen.gelungen) << gelesen.fehler;
    EXPECT_EQ(gelesen.bericht.themen.size(), 3u);

    Trainer bernd(pgserver().angaben("bernd", "bericht"), "kw-bernd");
    std::promise<Berichtsergebnis> abgelehnt;
    bernd.klasse->bericht_lesen("", [&](Berichtsergebnis e) { abgelehnt.set_value(std::move(e)); });
    const Berichtsergebnis nein = abgelehnt.get_future().get();
    EXPECT_FALSE(nein.gelungen);
    EXPECT_EQ(nein.fehler,
              "Die Klassenübersicht gibt es für eine Lehreranmeldung; „bernd“ unterrichtet die Klasse „bericht“ nicht.");
}

TEST_F(KlasseBericht, DasHtmlHaeltAllesInSichUndZeigtNamenNurAlsText) {
    Klassenbericht b = lesen("herr_b");
    b.teilnehmer.push_back("<script>alert(1)</script>");
    std::ostringstream html;
    bericht_html(b, html);
    const std::string text = html.str();
    EXPECT_EQ(text.find("<script"), std::string::npos);
    EXPECT_NE(text.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(text.find("Kostenrechnung &lt;Teil 1&gt; &amp; „Übung“"), std::string::npos);
    for (const char* fremd : {"src=", "href=", "url(", "@import", "https:"}) {
        EXPECT_EQ(text.find(fremd), std::string::npos) << fremd;
    }
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("Frage 2: Wer schuldet die Umsatzsteuer?"), std::string::npos);
    EXPECT_NE(text.find("verfehlt von 2 der 2 Teilnehmer, die sie beantwortet haben (100,0 %), 3 Antworten"),
              std::string::npos);
    EXPECT_NE(text.find("Am häufigsten gewählt, falsch: <span class=\"falsch\">B – Der Käufer 2</span> (2-mal)"),
              std::string::npos);
    EXPECT_NE(text.find("Ohne Antwort bisher: dora, &lt;script&gt;"), std::string::npos);
}

TEST_F(KlasseBericht, CsvDreiTabellenFuerTabellenprogramme) {
    std::ostringstream csv;
    bericht_csv(lesen("herr_b"), csv);
    const std::string text = csv.str();
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF" "Teilnehmer und Themen\r\n", 0), 0u);
    EXPECT_NE(text.find("anke;Umsatzsteuer, § 1 UStG;UST1.DAT;9;8;88,9;11;12;91,7;1997-03-12 12:09:00\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("dora;;;0;0;;0;0;;\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nFragen, die die Klasse am häufigsten verfehlt\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nVerlauf je Woche\r\nWoche;ab;Teilnehmer;Antworten;richtig;richtig in %;Punkte;möglich;"
                        "Punkte in %\r\n10;1997-03-03;3;15;"),
              std::string::npos);
}

TEST_F(KlasseBericht, DasWerkzeugRichtetEinUndSchreibtDenBericht) {
    const std::string admin = "host=" + pgserver().socketordner().string() + " port=" +
                              std::to_string(pgserver().port()) + " dbname=postgres user=lexim_admin";
    testhilfe::TempOrdner ordner;
    std::ostringstream aus, fehler;
    ASSERT_EQ(datenwerkzeug({"klasse", "einrichten", "--verbindung", admin, "--klasse", "werkzeug", "--teilnehmer",
                             "emil,fritz", "--lehrer", "frau_w"},
                            aus, fehler, ordner.pfad()),
              werkzeugende::ok)
        << fehler.str();
    EXPECT_NE(aus.str().find("Klasse „werkzeug“ angelegt.\n"), std::string::npos) << aus.str();
    EXPECT_NE(aus.str().find("Teilnehmer „fritz“: Anmeldung angelegt (noch ohne Kennwort), in die Klasse aufgenommen."),
              std::string::npos);
    EXPECT_NE(aus.str().find("\\password NAME"), std::string::npos);

    std::ostringstream bericht, stumm;
    ASSERT_EQ(datenwerkzeug({"klasse", "bericht", "--verbindung", admin, "--klasse", "bericht", "--format", "csv",
                             "--ausgabe", "bericht.csv"},
                            bericht, stumm, ordner.pfad()),
              werkzeugende::ok)
        << stumm.str();
    EXPECT_NE(testhilfe::datei_lesen(ordner / "bericht.csv").find("bernd;Umsatzsteuer"), std::string::npos);

    const std::vector<std::vector<std::string>> falsch = {
        {"klasse"},
        {"klasse", "loeschen"},
        {"klasse", "bericht"},
        {"klasse", "bericht", "--klasse", "x", "--von", "31.02.2025"},
        {"klasse", "bericht", "--klasse", "x", "--format", "pdf"},
        {"klasse", "einrichten", "--von", "01.01.2025"},
    };
    for (const auto& argumente : falsch) {
        std::ostringstream a, f;
        EXPECT_EQ(datenwerkzeug(argumente, a, f, ordner.pfad()), werkzeugende::aufruf) << argumente.back();
        EXPECT_NE(f.str().find("lexim-daten: "), std::string::npos);
    }
    std::ostringstream a, f;
    EXPECT_EQ(datenwerkzeug({"klasse", "bericht", "--klasse", "x", "--verbindung", "host=127.0.0.1 port=1"}, a, f,
                            ordner.pfad()),
              werkzeugende::befund);
    EXPECT_NE(f.str().find("Der Server ist nicht erreichbar"), std::string::npos) << f.str();
}

TEST(KlasseBerichtstexte, CsvZellenSindKeineFormeln) {
    Klassenbericht b;
    b.klasse = "x";
    b.teilnehmer = {"=HYPERLINK(\"http://x\")", "+49"};
    b.themen.push_back({"@summe", "X.DAT", "-Thema", 1, 1, 1, 1, "2025-03-05T10:00:00"});
    std::ostringstream csv;
    bericht_csv(b, csv);
    EXPECT_NE(csv.str().find("'@summe;'-Thema;X.DAT;1;1;100,0;1;1;100,0;2025-03-05 10:00:00\r\n"), std::string::npos)
        << csv.str();
    EXPECT_NE(csv.str().find("\"'=HYPERLINK(\"\"http://x\"\")\";;;0;0;;0;0;;\r\n"), std::string::npos) << csv.str();
    EXPECT_NE(csv.str().find("'+49;;;0"), std::string::npos);
}

TEST(KlasseBerichtstexte, DatumWocheZahlen) {
    EXPECT_EQ(deutsches_datum("2025-03-05"), "05.03.2025");
    EXPECT_EQ(deutsches_datum("2025-03-05T14:03:22"), "05.03.2025 14:03");
    const std::vector<std::pair<std::string, int>> wochen = {
        {"2025-03-03", 10}, {"2024-12-30", 1}, {"2021-01-04", 1}, {"2020-12-28", 53}, {"2027-01-01", 53},
        {"2026-12-28", 53}, {"1997-03-03", 10}};
    for (const auto& [datum, woche] : wochen) EXPECT_EQ(kalenderwoche(datum), woche) << datum;
    EXPECT_EQ(tausender(60000), "60.000");
    EXPECT_EQ(tausender(1234567890), "1.234.567.890");
    EXPECT_EQ(tausender(999), "999");
    EXPECT_EQ(prozent(2, 3), "66,7 %");
    EXPECT_EQ(prozent(0, 0), "–");
    EXPECT_EQ(prozent(1000000000, 1000000000), "100,0 %");
}

}  // namespace
}  // namespace lexim
