#include <gtest/gtest.h>

#include "anwendung/themenstart.hpp"
#include "kern/aufgabensatz.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "testhilfe/verlaufsbau.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;
using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::TempOrdner;
using testhilfe::TestDialoge;

class TestOeffner : public Modusoeffner {
public:
    void oeffnen(Modus modus) override { geoeffnet.push_back(modus); }
    void fehlertraining_oeffnen(const std::vector<int>& nummern) override { fehlertraining.push_back(nummern); }
    void plan_oeffnen(const std::vector<int>& nummern) override { plan.push_back(nummern); }
    std::vector<Modus> geoeffnet;
    std::vector<std::vector<int>> fehlertraining;  // the records of each drill opened
    std::vector<std::vector<int>> plan;            // the records of each plan session opened
};

const Thema& thema(const std::string& schluessel) {
    for (const auto& t : themen) {
        if (t.schluessel == schluessel) return t;
    }
    throw std::runtime_error("kein Thema " + schluessel);
}

// A sound catalogue of this many questions.
std::string katalog(int saetze) { return testhilfe::katalogbytes(testhilfe::nummerierte_fragen(saetze)); }

const std::string uebungsprompt =
    "Damit es nicht zuviel wird, sind 20 Fragen voreingestellt. Sie müssen nur noch die Zeit wählen!\r\n\r\n"
    "Bitte geben Sie jetzt die Sekunden ein.\r\n60 Sekunden pro Frage sind voreingestellt.";
const std::string uebungstitel = "Antwortzeit für eine Aufgabe";

std::string unrealistisch(const std::string& wert) {
    return "Der Wert " + wert + " ist unrealistisch!\r\n\r\nBitte nochmal!\r\nmin = 10\r\nmax = 180";
}

const std::string pruefungsprompt =
    "Die Lösungszeit pro Aufgabe\r\nist auf 1 Minute festgelegt.\r\n\r\nWieviel Fragen sollen\r\ngestellt werden?\r\n"
    "geben Sie 10, 20, 30 \r\noder 40 ein!\r\n\r\nVoreingestellt sind 20 ";
const std::string pruefungstitel_box = "Anzahl der Prüfungsfragen";
const std::string bereich = "\r\n\r\nBitte nochmal!\r\nmin = 10\r\nmax = 40";

class Starttest : public ::testing::Test {
protected:
    void SetUp() override {
        zustand.hilfe_ELK = "E_L_KST.HLP";
        zustand.hilfe_UGV = "U_G_VST.HLP";
        zustand.hilfedatei = "LXKVTHLP.HLP";
        zustand.laufwerk = "D";
        for (const auto& t : themen) datei_schreiben(ordner / ("laufwerke/D/kvt/" + std::string(t.datei)), katalog(24));
        datei_schreiben(ordner / "I_UST1.TXT", "Dieser Katalog behandelt \xA7\xA7 1 - 2 UStG.\r\n");
    }
    TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    Programmzustand zustand;
    TestDialoge dialoge;
    TestOeffner oeffner;
    Themenstart start{zustand, dialoge, dateien, oeffner};
};

TEST_F(Starttest, InhaltZeigenMitOkUndAbbrechen) {
    dialoge.erwarte_meldung("Dieser Katalog behandelt §§ 1 - 2 UStG.\r\n", "Inhalt:", 65, 1)
        .erwarte_meldung(beliebig, "Inhalt:", 65, 2);
    EXPECT_TRUE(inhalt_zeigen("I_UST1.TXT", zustand, dialoge, dateien));
    EXPECT_FALSE(inhalt_zeigen("I_UST1.TXT", zustand, dialoge, dateien));
}

TEST_F(Starttest, FehlendeInhaltsdateiStopptVorDerBereitstellung) {
    std::filesystem::remove(ordner / "I_UST1.TXT");
    dialoge.erwarte_meldung(
        "Die Inhaltsdatei „I_UST1.TXT“ konnte nicht gelesen werden:\r\nDie Datei wurde nicht "
        "gefunden.\r\n\r\nDas Lernen wird nicht gestartet.",
        "FEHLER", 48);
    start.lernen(thema("ust1"));
    EXPECT_TRUE(oeffner.geoeffnet.empty());
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
}

TEST_F(Starttest, AbbrechenImInhaltOeffnetNichtsUndStelltNichtsBereit) {
    zustand.datei = "VORHER.DAT";
    dialoge.erwarte_meldung(beliebig, "Inhalt:", 65, 2);
    start.lernen(thema("ust1"));
    EXPECT_TRUE(oeffner.geoeffnet.empty());
    EXPECT_EQ(zustand.datei, "VORHER.DAT");
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
}

TEST_F(Starttest, LernenOhneInhaltsdateiUndAbFrageEins) {
    zustand.aktuell = 9;
    start.lernen(thema("wirt"));
    ASSERT_EQ(oeffner.geoeffnet, std::vector<Modus>{Modus::lernen});
    EXPECT_EQ(zustand.datei, "BWL.DAT");
    EXPECT_TRUE(existiert(ordner / "BWL.DAT"));
    EXPECT_EQ(zustand.titel, "= LEXIM = Lernthema: Wirtschaftslehre");
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(zustand.mithinweis, 0);
}

TEST_F(Starttest, LernenMitHinweisAusDerTabelle) {
    datei_schreiben(ordner / "I_KST.TXT", "KSt");
    dialoge.erwarte_meldung("KSt", "Inhalt:", 65, 1);
    start.lernen(thema("kst"));
    EXPECT_EQ(zustand.hinweisdatei, "E_L_KST.HLP");
    EXPECT_EQ(zustand.mithinweis, 1);
    EXPECT_EQ(zustand.titel, "= LEXIM = Lernthema: Körperschaftsteuer");
}

TEST_F(Starttest, PruefenZweiUmsatzsteuerVier) {
    untermenue_geoeffnet(Untermenue::ust, zustand);
    dialoge.erwarte_eingabe(pruefungsprompt, pruefungstitel_box, "20", "20");
    start.pruefen(thema("ust4"), Modus::pruefen2);
    ASSERT_EQ(oeffner.geoeffnet, std::vector<Modus>{Modus::pruefen2});
    EXPECT_TRUE(existiert(ordner / "UST4.DAT"));
    EXPECT_EQ(zustand.datei, "UST4.DAT");
    EXPECT_EQ(zustand.thema, "Umsatzsteuer IV");
    EXPECT_EQ(zustand.titel, "= LEXIM = Prüfen 2 / Thema: Umsatzsteuer IV");
    EXPECT_EQ(zustand.hinweisdatei, "U_G_VST.HLP");
    EXPECT_EQ(zustand.mithinweis, 1);
    EXPECT_EQ(zustand.anzahl, 24);
    EXPECT_EQ(zustand.anzfragen, 20);
    EXPECT_EQ(zustand.sekunden, 60);
}

TEST_F(Starttest, VermoegensteuerHatKurzenThemennamenUndLangenTitel) {
    dialoge.erwarte_eingabe(pruefungsprompt, pruefungstitel_box, "10", "20");
    start.pruefen(thema("vst"), Modus::pruefen1);
    EXPECT_EQ(zustand.thema, "BewG/Vermögenst.");
    EXPECT_EQ(zustand.titel, "= LEXIM = Prüfen 1 / Thema: Bewertungsgesetz und Vermögensteuer");
    EXPECT_EQ(zustand.hinweisdatei, "U_G_VST.HLP");
}

TEST_F(Starttest, UebenSetztTitelUndOeffnet) {
    zustand.hinweisdatei = "ALT.HLP";
    dialoge.erwarte_eingabe(uebungsprompt, uebungstitel, "60", "60");
    start.ueben(thema("wirt"));
    ASSERT_EQ(oeffner.geoeffnet, std::vector<Modus>{Modus::ueben});
    EXPECT_EQ(zustand.titel, "= LEXIM = Übungsthema: Wirtschaftslehre");
    EXPECT_EQ(zustand.hinweisdatei, "ALT.HLP") << "Wirtschaftslehre lässt die Hinweisdatei, wie sie war";
    EXPECT_EQ(zustand.mithinweis, 0);
    EXPECT_EQ(zustand.anzfragen, 20);
    EXPECT_EQ(zustand.sekunden, 60);
}

// A catalogue whose records fail the catalogue checks is named in one warning before the mode starts; the mode
// then starts as it would. A sound one gives no box.
TEST_F(Starttest, EinBeschaedigterKatalogWirdVorDemStartGenannt) {
    const std::string datei = "laufwerke/D/kvt/" + std::string(thema("wirt").datei);
    auto saetze = testhilfe::nummerierte_fragen(24);
    saetze[2] = testhilfe::frage("Keine richtige", "");
    saetze[7].setzen_roh(Aufgabensatz::richtig, std::string(99, 'A'));  // 99 points for one question
    saetze[20] = Aufgabensatz::aus_bytes(std::string(Aufgabensatz::laenge, '\x1B'));
    testhilfe::katalog_schreiben(ordner / datei, saetze);
    dialoge.erwarte_meldung("Der Fragenkatalog „" + std::string(thema("wirt").datei) +
                                "“ ist beschädigt: 3 von 24 Datensätzen entsprechen nicht dem Format eines Katalogs."
                                "\r\n\r\nSolche Fragen werden gezeigt, wie sie in der Datei stehen; ihre Antworten "
                                "und Punkte können falsch sein. Bitte wenden Sie sich an den Herausgeber des Katalogs.",
                            "Fragenkatalog beschädigt", 48)
        .erwarte_eingabe(uebungsprompt, uebungstitel, "60", "60");
    start.ueben(thema("wirt"));
    EXPECT_EQ(oeffner.geoeffnet, std::vector<Modus>{Modus::ueben}) << "die Übung beginnt wie sonst";
    EXPECT_TRUE(dialoge.erledigt());

    std::string zufall;
    for (int i = 0; i < 12 * static_cast<int>(Aufgabensatz::laenge); ++i) zufall += static_cast<char>((i * 7919 + 13) % 251);
    datei_schreiben(ordner / datei, zufall);
    dialoge.erwarte_meldung("Der Fragenkatalog „" + std::string(thema("wirt").datei) +
                                "“ ist beschädigt: alle 12 Datensätze entsprechen nicht dem Format eines Katalogs."
                                "\r\n\r\nSolche Fragen werden gezeigt, wie sie in der Datei stehen; ihre Antworten "
                                "und Punkte können falsch sein. Bitte wenden Sie sich an den Herausgeber des Katalogs.",
                            "Fragenkatalog beschädigt", 48)
        .erwarte_eingabe(uebungsprompt, uebungstitel, "60", "60");
    start.ueben(thema("wirt"));
    EXPECT_TRUE(dialoge.erledigt());
}

TEST_F(Starttest, Uebungsvorgabe) {
    datei_schreiben(ordner / "UST1.DAT", katalog(24));
    zustand.datei = "UST1.DAT";
    struct Fall {
        std::vector<std::string> antworten;  // the refused ones, then the accepted one
        int sekunden;
    };
    for (const Fall& fall : {Fall{{"9", "181", "10"}, 10}, Fall{{"180"}, 180}, Fall{{"30 Sekunden"}, 30},
                             Fall{{"abc", "60"}, 60}, Fall{{"9.4", "10.5"}, 10}}) {
        TestDialoge boxen;
        std::string prompt = uebungsprompt;
        for (const auto& antwort : fall.antworten) {
            boxen.erwarte_eingabe(prompt, uebungstitel, antwort, "60");
            prompt = unrealistisch(antwort);
        }
        zustand.abbruch = false;
        uebungsvorgabe(zustand, boxen, dateien);
        EXPECT_FALSE(zustand.abbruch);
        EXPECT_EQ(zustand.sekunden, fall.sekunden) << fall.antworten.back();
        EXPECT_EQ(zustand.anzfragen, 20);
    }
}

TEST_F(Starttest, UebungsvorgabeLeereAntwortLoeschtDieArbeitskopie) {
    datei_schreiben(ordner / "UST1.DAT", katalog(3));
    zustand.datei = "UST1.DAT";
    dialoge.erwarte_eingabe(uebungsprompt, uebungstitel, "", "60");
    uebungsvorgabe(zustand, dialoge, dateien);
    EXPECT_TRUE(zustand.abbruch);
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
}

TEST_F(Starttest, PruefungEinrichtenPrueftInDieserReihenfolge) {
    datei_schreiben(ordner / "UST1.DAT", katalog(50));
    zustand.datei = "UST1.DAT";
    const auto statt = [](const std::string& a) {
        return "Bitte wählen Sie statt " + a + "\r\n10, 20, 30 oder 40 aus" + bereich;
    };
    const auto gewaehlt = [](const std::string& a) {
        return "Sie haben " + a + " gewählt\r\nSie müssen 10, 20, 30 oder 40 wählen" + bereich;
    };
    dialoge.erwarte_eingabe(pruefungsprompt, pruefungstitel_box, "abc", "20")
        .erwarte_eingabe(gewaehlt("abc"), pruefungstitel_box, "-5", "20")
        .erwarte_eingabe(gewaehlt("-5"), pruefungstitel_box, "-99999", "20")
        .erwarte_eingabe(gewaehlt("-99999"), pruefungstitel_box, "25", "20")
        .erwarte_eingabe(statt("25"), pruefungstitel_box, "5", "20")
        .erwarte_eingabe(statt("5"), pruefungstitel_box, "50", "20")
        .erwarte_eingabe(statt("50"), pruefungstitel_box, "100000", "20")
        .erwarte_eingabe(statt("100000"), pruefungstitel_box, "20 Fragen", "20");
    pruefung_einrichten(zustand, dialoge, dateien);
    EXPECT_FALSE(zustand.abbruch);
    EXPECT_EQ(zustand.anzahl, 50);
    EXPECT_EQ(zustand.anzfragen, 20);
    EXPECT_EQ(zustand.sekunden, 60);
}

// A box repeats at most 40 characters of an answer, so that a long entry cannot push it off the screen.
TEST_F(Starttest, LangeAntwortWirdGekuerztWiederholt) {
    datei_schreiben(ordner / "UST1.DAT", katalog(50));
    zustand.datei = "UST1.DAT";
    const std::string ziffern(10000, '9');
    const std::string buchstaben(10000, 'x');
    const std::string gekuerzt = std::string(40, '9') + "…";
    dialoge.erwarte_eingabe(uebungsprompt, uebungstitel, ziffern, "60")
        .erwarte_eingabe(unrealistisch(gekuerzt), uebungstitel, "60", "60");
    uebungsvorgabe(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.sekunden, 60);

    dialoge.erwarte_eingabe(pruefungsprompt, pruefungstitel_box, ziffern, "20")
        .erwarte_eingabe("Bitte wählen Sie statt " + gekuerzt + "\r\n10, 20, 30 oder 40 aus" + bereich,
                         pruefungstitel_box, buchstaben, "20")
        .erwarte_eingabe(
            "Sie haben " + std::string(40, 'x') + "… gewählt\r\nSie müssen 10, 20, 30 oder 40 wählen" + bereich,
            pruefungstitel_box, "10", "20");
    pruefung_einrichten(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.anzfragen, 10);
    EXPECT_TRUE(dialoge.erledigt());
}

TEST_F(Starttest, PruefungEinrichtenPasstAnDieDateigroesseAn) {
    datei_schreiben(ordner / "UST1.DAT", katalog(24) + "Rest");
    zustand.datei = "UST1.DAT";
    dialoge.erwarte_eingabe(pruefungsprompt, pruefungstitel_box, "30", "20")
        .erwarte_meldung("Sie haben zuviel Fragen gewählt,\r\nAnzahl wurde angepasst!", "Datei kleiner als Ihre Wahl!",
                         0);
    pruefung_einrichten(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.anzahl, 24);
    EXPECT_EQ(zustand.anzfragen, 24);
}

TEST_F(Starttest, PruefungEinrichtenAbbrechenLoeschtDieArbeitskopie) {
    datei_schreiben(ordner / "UST1.DAT", katalog(24));
    zustand.datei = "UST1.DAT";
    dialoge.erwarte_eingabe(pruefungsprompt, pruefungstitel_box, std::nullopt, "20");
    pruefung_einrichten(zustand, dialoge, dateien);
    EXPECT_TRUE(zustand.abbruch);
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
}

TEST_F(Starttest, EinLeererKatalogWirdVorJederFrageAbgewiesen) {
    const std::string leer =
        "Der Fragenkatalog UST1.DAT enthält keine Fragen!\r\n\r\nBitte wählen Sie ein anderes Thema.";
    for (const bool pruefung : {true, false}) {
        SCOPED_TRACE(pruefung ? "Prüfung" : "Übung");
        datei_schreiben(ordner / "UST1.DAT", "");
        zustand.datei = "UST1.DAT";
        zustand.abbruch = false;
        TestDialoge boxen;
        boxen.erwarte_meldung(leer, "FEHLER", 48);  // and no other box: neither the question nor an adjustment
        if (pruefung) {
            pruefung_einrichten(zustand, boxen, dateien);
        } else {
            uebungsvorgabe(zustand, boxen, dateien);
        }
        EXPECT_TRUE(zustand.abbruch);
        EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
    }
}

TEST_F(Starttest, EinLeererKatalogOeffnetKeinFenster) {
    datei_schreiben(ordner / "laufwerke/D/kvt/GST.DAT", "");
    for (const Modus modus : {Modus::pruefen1, Modus::pruefen2, Modus::ueben}) {
        dialoge.erwarte_meldung(
            "Der Fragenkatalog GST.DAT enthält keine Fragen!\r\n\r\nBitte wählen Sie ein anderes Thema.", "FEHLER", 48);
        if (modus == Modus::ueben) {
            start.ueben(thema("gst"));
        } else {
            start.pruefen(thema("gst"), modus);
        }
    }
    EXPECT_TRUE(oeffner.geoeffnet.empty());
    EXPECT_FALSE(existiert(ordner / "GST.DAT"));
}

TEST_F(Starttest, AbgebrochenerSetupOeffnetKeinFenster) {
    dialoge.erwarte_eingabe(pruefungsprompt, pruefungstitel_box, std::nullopt, "20");
    start.pruefen(thema("gst"), Modus::pruefen1);
    EXPECT_TRUE(oeffner.geoeffnet.empty());
    EXPECT_FALSE(existiert(ordner / "GST.DAT"));
}

TEST_F(Starttest, UntermenuesSetzenDieHinweiswerte) {
    untermenue_geoeffnet(Untermenue::est, zustand);
    EXPECT_EQ(zustand.hinweisdatei, "E_L_KST.HLP");
    EXPECT_EQ(zustand.mithinweis, 1);
    untermenue_geoeffnet(Untermenue::buch, zustand);
    EXPECT_EQ(zustand.hinweisdatei, "E_L_KST.HLP");
    EXPECT_EQ(zustand.mithinweis, 0);
    untermenue_geoeffnet(Untermenue::ust, zustand);
    EXPECT_EQ(zustand.hinweisdatei, "U_G_VST.HLP");
    EXPECT_EQ(zustand.mithinweis, 1);
}

// ---- the drill of missed questions ----

// The catalogue UST1.DAT of 30 questions "Frage 1" ... (answer A; 11 and 12: AC) on the disc, and a history of
// the test's own in the data folder.
class Fehlertrainingstart : public Starttest {
protected:
    void SetUp() override {
        Starttest::SetUp();
        std::vector<Aufgabensatz> saetze = testhilfe::nummerierte_fragen(30);
        for (int k : {11, 12}) saetze[k - 1] = testhilfe::frage("Frage " + std::to_string(k), "AC");
        testhilfe::katalog_schreiben(medium(), saetze);
    }
    std::filesystem::path medium() const { return ordner / "laufwerke/D/kvt/UST1.DAT"; }
    std::string s(int n) const { return testhilfe::schluessel_von(medium(), n); }
    // A finished exercise of UST1.DAT at 10:`minute`.
    void uebung(int minute, const std::vector<testhilfe::Antwortbau>& antworten) {
        testhilfe::sitzung_eintragen(db, kalender, "UST1.DAT", minute, antworten);
        ASSERT_EQ(db.stoerung_abholen(), "");
    }
    void fehlertraining() { start.fehlertraining(thema("ust1"), db); }
    void sekunden_eingeben(std::optional<std::string> antwort = "60") {
        dialoge.erwarte_eingabe(uebungsprompt, uebungstitel, std::move(antwort), "60");
    }
    void keine_fehler_erwarten() {
        dialoge.erwarte_meldung("Zu diesem Thema haben Sie bisher keine Frage falsch beantwortet.", "Fehlertraining",
                                64);
    }

    testhilfe::TestKalender kalender;
    std::filesystem::path verlauf = ordner / "verlauf.sqlite";
    Verlaufsdatenbank db{verlauf, kalender};
};

TEST_F(Fehlertrainingstart, DieZuletztVerpasstenFragenNeuesteZuerst) {
    uebung(0, {{s(3), "A", "B"}, {s(5), "A", "A"}, {s(7), "A", "#"}, {s(9), "A", "*"}, {s(12), "AC", "-"}});
    // Later: 5 wrong, 3 right (drops out), 11 with one of two letters, and a question the catalogue lost.
    uebung(30, {{s(5), "A", "C"}, {s(3), "A", "A"}, {s(11), "AC", "A"}, {"0123456789abcdef", "A", "B"}});
    untermenue_geoeffnet(Untermenue::ust, zustand);  // "&Fehlertraining" > "&Umsatzsteuer"
    sekunden_eingeben("45");
    fehlertraining();
    ASSERT_EQ(oeffner.fehlertraining, (std::vector<std::vector<int>>{{11, 5, 9, 7}}));
    EXPECT_TRUE(oeffner.geoeffnet.empty());
    EXPECT_TRUE(existiert(ordner / "UST1.DAT")) << "bereitgestellt wie zur Übung";
    EXPECT_EQ(zustand.datei, "UST1.DAT");
    EXPECT_EQ(zustand.titel, "= LEXIM = Fehlertraining: Umsatzsteuer, § 1 UStG");
    EXPECT_EQ(zustand.thementext, "Umsatzsteuer, § 1 UStG");
    EXPECT_EQ(zustand.sekunden, 45);
    EXPECT_EQ(zustand.hinweisdatei, "U_G_VST.HLP") << "die Hinweise des Untermenüs bleiben";
}

TEST_F(Fehlertrainingstart, HoechstensZwanzigFragen) {
    std::vector<testhilfe::Antwortbau> alle_falsch;
    for (int n = 1; n <= 25; ++n) alle_falsch.push_back({s(n), n == 11 || n == 12 ? "AC" : "A", "D"});
    uebung(0, alle_falsch);
    sekunden_eingeben();
    fehlertraining();
    ASSERT_EQ(oeffner.fehlertraining.size(), 1u);
    std::vector<int> erwartet;
    for (int n = 25; n >= 6; --n) erwartet.push_back(n);
    EXPECT_EQ(oeffner.fehlertraining[0], erwartet) << "die 20 zuletzt verpassten";
}

TEST_F(Fehlertrainingstart, OhneVerpassteFrageEineBoxUndNichtsBereitgestellt) {
    keine_fehler_erwarten();
    fehlertraining();  // no history at all
    uebung(0, {{s(1), "A", "A"}, {s(2), "A", "-"}});
    keine_fehler_erwarten();
    fehlertraining();
    testhilfe::sitzung_eintragen(db, kalender, "UST2.DAT", 10, {{s(4), "A", "B"}});
    keine_fehler_erwarten();
    fehlertraining();  // a wrong answer in another catalogue does not count
    EXPECT_TRUE(oeffner.fehlertraining.empty());
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
    EXPECT_EQ(zustand.datei, "");
}

TEST_F(Fehlertrainingstart, FragenDieDerKatalogNichtMehrHatZaehlenNicht) {
    uebung(0, {{"0123456789abcdef", "A", "B"}, {"fedcba9876543210", "A", "#"}});
    keine_fehler_erwarten();
    fehlertraining();
    EXPECT_TRUE(oeffner.fehlertraining.empty());
    EXPECT_TRUE(zustand.abbruch);
    EXPECT_FALSE(existiert(ordner / "UST1.DAT")) << "die Arbeitskopie geht wieder";
}

TEST_F(Fehlertrainingstart, EinUnlesbarerVerlaufWirdGemeldetUndBleibtWieErIst) {
    struct Fall {
        std::function<void()> anlegen;
        std::string befund;
    };
    const std::string zufallsbytes = "\x13\x37 keine Datenbank \xff\xfe" + std::string(600, 'x');
    for (const Fall& fall :
         {Fall{[&] { datei_schreiben(verlauf, zufallsbytes); }, "ist kein Lernverlauf: Sie ist keine Datenbank."},
          Fall{[&] { std::filesystem::create_directory(verlauf); }, "ist keine Datei."}}) {
        SCOPED_TRACE(fall.befund);
        std::filesystem::remove_all(verlauf);
        fall.anlegen();
        dialoge.erwarte_meldung("Der Lernverlauf „" + verlauf.string() + "“ " + fall.befund +
                                    "\r\n\r\nDie Datei bleibt, wie sie ist; Übungen und Prüfungen laufen wie "
                                    "gewohnt weiter.",
                                "Fehlertraining", 48);
        fehlertraining();
        EXPECT_TRUE(oeffner.fehlertraining.empty());
        EXPECT_FALSE(existiert(ordner / "UST1.DAT")) << "nichts bereitgestellt";
    }
    EXPECT_TRUE(std::filesystem::is_directory(verlauf));
    std::filesystem::remove_all(verlauf);
    datei_schreiben(verlauf, zufallsbytes);
    dialoge.erwarte_meldung(beliebig, "Fehlertraining", 48);
    fehlertraining();
    EXPECT_EQ(testhilfe::datei_lesen(verlauf), zufallsbytes) << "nichts verloren";
}

TEST_F(Fehlertrainingstart, EinFehlenderKatalogWieBeimUeben) {
    uebung(0, {{s(3), "A", "B"}});
    std::filesystem::remove(medium());
    dialoge.erwarte_meldung(beliebig, "FEHLER 53", 17, antwort::abbrechen);
    fehlertraining();
    EXPECT_TRUE(oeffner.fehlertraining.empty());
    EXPECT_EQ(zustand.datei, "");
}

TEST_F(Fehlertrainingstart, AbbrechenBeiDenSekundenLoeschtDieArbeitskopie) {
    uebung(0, {{s(3), "A", "B"}});
    sekunden_eingeben(std::nullopt);
    fehlertraining();
    EXPECT_TRUE(oeffner.fehlertraining.empty());
    EXPECT_TRUE(zustand.abbruch);
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

// ---- "Wiederholen nach Plan" ----

class Planstart : public Fehlertrainingstart {
protected:
    // An exercise of `datei` on day `tag` of March 1997.
    void uebung_am(int tag, const std::string& datei, const std::vector<testhilfe::Antwortbau>& antworten) {
        kalender.datum = {tag, 3, 1997};
        testhilfe::sitzung_eintragen(db, kalender, datei, 0, antworten);
        ASSERT_EQ(db.stoerung_abholen(), "");
    }
    std::string s2(int n) const { return testhilfe::schluessel_von(ordner / "laufwerke/D/kvt/UST2.DAT", n); }
    void plan(int tag) { start.plan(thema("ust1"), db, {tag, 3, 1997}, Planeinstellung{}); }
};

TEST_F(Planstart, DieFaelligenFragenDieUnsicherstenZuerst) {
    // Forgotten on the 1st: due on the 2nd; known: due on the 3rd.
    uebung_am(1, "UST1.DAT", {{s(3), "A", "B"}, {s(5), "A", "A"}, {s(7), "A", "A"}, {s(9), "A", ""}});
    sekunden_eingeben();
    plan(2);
    ASSERT_EQ(oeffner.plan, (std::vector<std::vector<int>>{{3}}));
    EXPECT_EQ(zustand.titel, "= LEXIM = Wiederholen nach Plan: Umsatzsteuer, § 1 UStG");
    EXPECT_TRUE(oeffner.fehlertraining.empty());

    sekunden_eingeben();
    plan(3);
    ASSERT_EQ(oeffner.plan.size(), 2u);
    std::vector<int> nummern = oeffner.plan[1];
    EXPECT_EQ(nummern.front(), 3) << "die seit zwei Tagen vergessene zuerst";
    std::sort(nummern.begin(), nummern.end());
    EXPECT_EQ(nummern, (std::vector<int>{3, 5, 7})) << "nur beantwortete Fragen kommen in den Plan";
}

TEST_F(Planstart, NichtsFaelligSagtWannDieNaechsteKommt) {
    dialoge.erwarte_meldung(
        "Zu diesem Thema ist noch keine Frage im Plan.\r\n\r\nJede Frage, die Sie in einer Übung oder Prüfung "
        "beantworten, kommt in den Plan und wird wieder gefragt, wenn Sie sie sonst vergessen würden.",
        "Wiederholen nach Plan", 64);
    plan(1);  // no history at all
    uebung_am(1, "UST1.DAT", {{s(5), "A", "A"}});
    dialoge.erwarte_meldung("Zu diesem Thema ist heute keine Frage fällig.\r\nDie nächste ist am 03.03.1997 fällig.",
                            "Wiederholen nach Plan", 64);
    plan(1);
    EXPECT_TRUE(oeffner.plan.empty());
    EXPECT_FALSE(existiert(ordner / "UST1.DAT")) << "nichts bereitgestellt";
}

TEST_F(Planstart, AlleThemenNacheinanderMitDenMeistenFaelligenZuerst) {
    uebung_am(1, "UST1.DAT", {{s(3), "A", "B"}, {s(5), "A", "C"}});
    uebung_am(1, "UST2.DAT", {{s2(4), "A", "B"}});
    sekunden_eingeben();
    dialoge.erwarte_meldung("Es sind noch 1 Frage in 1 Thema fällig.\r\nWeiter mit „Umsatzsteuer II“?",
                            "Wiederholen nach Plan", 36, antwort::ja);
    sekunden_eingeben();
    start.plan_alle(db, {2, 3, 1997}, Planeinstellung{});
    ASSERT_EQ(oeffner.plan.size(), 2u);
    EXPECT_EQ(oeffner.plan[0].size(), 2u) << "Umsatzsteuer I mit zwei fälligen zuerst";
    EXPECT_EQ(oeffner.plan[1], (std::vector<int>{4}));
    EXPECT_EQ(zustand.datei, "UST2.DAT");

    dialoge.erwarte_meldung("Heute ist keine Frage fällig.\r\nDie nächste ist am 02.03.1997 fällig.",
                            "Wiederholen nach Plan", 64);
    start.plan_alle(db, {1, 3, 1997}, Planeinstellung{});
    EXPECT_EQ(oeffner.plan.size(), 2u);
}

}  // namespace
}  // namespace lexim
