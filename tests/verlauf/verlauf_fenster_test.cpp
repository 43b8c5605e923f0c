// A whole exercise, a whole test I and II and an abandoned test through the windows on the real learning
// history in the temp data folder: the rows they leave behind.

#include <gtest/gtest.h>

#include "ueben/zeigueb.hpp"
#include "kern/fragenschluessel.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "pruefung/zeigprf1.hpp"
#include "pruefung/zeigprf2.hpp"
#include "testhilfe/fensterverlauf.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;

const std::string nl = "\r\n";
const std::string abwaehlfrage = "ACHTUNG!" + nl + "Wollen diese Frage wirklich abwählen?";
const std::string auswertung_frage = "Wollen Sie eine Auswertung bevor Sie beenden?";

class Uebungsverlauf : public testhilfe::Fensterverlauf<zeigueb> {
protected:
    void SetUp() override { vorbereiten(20, "Umsatzsteuer, § 1 UStG"); }
};

TEST_F(Uebungsverlauf, EineGanzeUebungFuelltDenVerlauf) {
    t.kalender.sekunden = 8 * 3600;
    starten();
    auto liste = sitzungen();
    ASSERT_EQ(liste.size(), 1u) << "die Sitzung steht, sobald das Fenster offen ist";
    EXPECT_EQ(liste[0].ausgang, "offen");

    waehlen("B");  // 1: right
    EXPECT_EQ(status_reihe(), (std::vector<std::string>{"B"})) << "jede Antwort steht sofort im Verlauf";
    klicken(fenster.vor);
    waehlen("AB");  // 2: one of two
    klicken(fenster.vor);
    t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja);
    klicken(fenster.vor);                                // 3: deselected
    for (int i = 0; i < 60; ++i) fenster.Zeit1_Timer();  // 4: time out
    waehlen("C");                                        // 5: wrong
    t.kalender.sekunden += 300;
    t.dialoge.erwarte_meldung(auswertung_frage, "Übung beenden", 36, antwort::ja)
        .erwarte_meldung(beliebig, "Ergebnis dieser Übung", 68, antwort::nein, ergebnis_merken());
    klicken(fenster.uebende);
    ASSERT_TRUE(fenster.geschlossen());

    liste = sitzungen();
    ASSERT_EQ(liste.size(), 1u);
    const Sitzungszeile& s = liste[0];
    EXPECT_EQ(s.art, "uebung");
    EXPECT_EQ(s.thema, "Umsatzsteuer, § 1 UStG");
    EXPECT_EQ(s.datei, "UST1.DAT");
    EXPECT_EQ(s.ausgabe, "CD");
    EXPECT_EQ(s.beginn, "1997-03-05T08:00:00");
    EXPECT_EQ(s.ende, "1997-03-05T08:05:00");
    EXPECT_EQ(s.fragen, 20);
    EXPECT_EQ(s.sekunden, 60);
    EXPECT_EQ(s.moeglich, 21);
    EXPECT_EQ(s.erreicht, box.punkte) << "wie im Ergebnis gezeigt";
    EXPECT_EQ(s.note, box.note);
    EXPECT_EQ(box.punkte, 2);
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.ausgang, "beendet");

    std::vector<std::string> erwartet = {"B", "AB", "#", "*", "C"};
    erwartet.resize(20, "-");
    EXPECT_EQ(stati_beim_ergebnis, erwartet);
    EXPECT_EQ(status_reihe(), erwartet) << "jede Frage mit dem Status aus ZUFALL.TMP";
    const auto r = reihen();
    EXPECT_EQ(std::get<2>(r[0]), 1);
    EXPECT_EQ(std::get<2>(r[1]), 1);
}

TEST_F(Uebungsverlauf, DieSchluesselSindDieDerKatalogfragen) {
    const auto katalog = testhilfe::saetze_lesen(t.ordner / "UST1.DAT");
    starten();
    waehlen("B");
    ASSERT_EQ(db.stoerung_abholen(), "");
    const auto fragen = Verlaufsleser(t.ordner / verlaufsdatei).fragen();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].schluessel, fragenschluessel(katalog[0]));
    EXPECT_EQ(fragen[0].richtig, "B");
    t.dialoge.erwarte_meldung(auswertung_frage, "Übung beenden", 36, antwort::nein);
    klicken(fenster.uebende);
    EXPECT_EQ(sitzungen().at(0).ausgang, "abgebrochen");
}

class Pruefung1verlauf : public testhilfe::Fensterverlauf<zeigprf1> {
protected:
    void SetUp() override { vorbereiten(10, "Umsatzsteuer I"); }
    void weiter() { klicken(fenster.weiter); }
};

TEST_F(Pruefung1verlauf, EineGanzePruefungMitGespeichertemNamen) {
    starten();
    waehlen("B");  // 1
    weiter();
    klicken(fenster.zurueckstellen);  // 2 deferred
    fenster.timer3sek_Timer();
    waehlen("A");  // 3 wrong
    weiter();
    t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja);
    weiter();  // 4 deselected
    fenster.timer3sek_Timer();
    for (int i = 0; i < 61; ++i) fenster.Zeit1_Timer();  // 5 timed out
    for (int k = 6; k <= 10; ++k) {
        waehlen("B");
        if (k == 10) t.dialoge.erwarte_meldung("... und jetzt nur noch  1 Fragen", "Zurückgestellte Fragen", 64);
        weiter();
    }
    nach_dem_ereignis();
    EXPECT_EQ(status_reihe(), (std::vector<std::string>{"B", "Z", "A", "#", "*", "B", "B", "B", "B", "B"}));

    waehlen("AC");  // 2 in the second pass
    t.dialoge.erwarte_meldung("Das war's schon ", "Prüfungsende", 64)
        .erwarte_meldung(beliebig, "Ergebnis dieser Prüfung (I):", 68, antwort::nein, ergebnis_merken())
        .erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe("Geben Sie bitte Ihren Namen ein!", "Prüfungsergebnis speichern", "Kandidat", "  =LEXIM=  ");
    weiter();
    ASSERT_TRUE(fenster.geschlossen());

    const auto s = sitzungen().at(0);
    EXPECT_EQ(s.art, "pruefung1");
    EXPECT_EQ(s.thema, "Umsatzsteuer I");
    EXPECT_EQ(s.fragen, 10);
    EXPECT_EQ(s.moeglich, 11);
    EXPECT_EQ(box.punkte, 8);
    EXPECT_EQ(s.erreicht, box.punkte);
    EXPECT_EQ(s.note, box.note);
    EXPECT_EQ(s.name, "Kandidat");
    EXPECT_EQ(s.ausgang, "beendet");
    EXPECT_EQ(status_reihe(), stati_beim_ergebnis);
    EXPECT_EQ(status_reihe(), (std::vector<std::string>{"B", "AC", "A", "#", "*", "B", "B", "B", "B", "B"}));

    const auto liste = ergebnisliste_lesen(t.dateien, ergebnisdatei);
    ASSERT_EQ(liste.size(), 1u) << "LISTE.DBF bleibt, wie sie war: ein Satz mehr";
    EXPECT_EQ(liste[0].werte()[0], "Kandidat");
}

TEST_F(Pruefung1verlauf, EineAbgebrochenePruefungIstAlsSolcheMarkiert) {
    starten();
    waehlen("B");
    weiter();
    t.dialoge
        .erwarte_meldung("Sie sind noch nicht fertig" + nl + "Wollen Sie wirklich beenden?", "Prüfung beenden", 36,
                         antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::nein);
    klicken(fenster.ende);
    ASSERT_TRUE(fenster.geschlossen());
    const auto s = sitzungen().at(0);
    EXPECT_EQ(s.ausgang, "abgebrochen");
    EXPECT_FALSE(s.erreicht.has_value());
    EXPECT_FALSE(s.note.has_value());
    EXPECT_NE(s.ende, "");
    EXPECT_EQ(status_reihe(), (std::vector<std::string>{"B"}));
}

class Pruefung2verlauf : public testhilfe::Fensterverlauf<zeigprf2> {
protected:
    void SetUp() override { vorbereiten(10, "Umsatzsteuer I"); }
};

TEST_F(Pruefung2verlauf, EineGanzePruefungMitOffenenFragen) {
    starten();
    for (int k = 1; k <= 6; ++k) {
        waehlen(k == 2 ? "CA" : (k == 3 ? "D" : "B"));
        klicken(fenster.vor);
    }
    t.dialoge.erwarte_meldung(beliebig, "Sie sind nicht fertig!", 36, antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(beliebig, "Ergebnis dieser Prüfung (II):", 68, antwort::nein, ergebnis_merken())
        .erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen II", 36, antwort::nein);
    klicken(fenster.ende);
    nach_dem_ereignis();
    ASSERT_TRUE(fenster.geschlossen());

    const auto s = sitzungen().at(0);
    EXPECT_EQ(s.art, "pruefung2");
    EXPECT_EQ(box.punkte, 6);
    EXPECT_EQ(s.erreicht, box.punkte);
    EXPECT_EQ(s.note, box.note);
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.ausgang, "beendet");
    const std::vector<std::string> erwartet = {"B", "CA", "D", "B", "B", "B", "", "", "", ""};
    EXPECT_EQ(stati_beim_ergebnis, erwartet);
    EXPECT_EQ(status_reihe(), erwartet) << "auch die offen gebliebenen Fragen";
    EXPECT_EQ(Verlaufsleser(t.ordner / verlaufsdatei).fragen().size(), 6u) << "beantwortet sind sechs";
}

// The windows report to the history seam and show its failure through their own boxes, so that the clocks
// know a box is open.
class Verlaufsberichte : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        testhilfe::gesichter_bereitstellen(t.ordner);
        testhilfe::saetze_schreiben(t.ordner / "UST1.DAT", testhilfe::verlaufskatalog(20));
        t.zufall = testhilfe::TestZufall::in_reihenfolge(20);
        zustand.datei = "UST1.DAT";
        zustand.laufwerk = "A";
        zustand.anzfragen = 20;
        zustand.sekunden = 30;
        zustand.thementext = "Lohnsteuer";
    }
    void TearDown() override {
        testhilfe::offenes_fenster_schliessen(fenster, t.dialoge);
        testhilfe::Fenstertest::TearDown();
    }
    testhilfe::Testplattform t;
    Programmzustand zustand;
    testhilfe::TestMischanzeige anzeige;
    zeigueb fenster{zustand, t.plattform, anzeige, nullptr};
};

TEST_F(Verlaufsberichte, DieStoerungKommtEinmalUeberDieBoxDesFensters) {
    using Art = testhilfe::Verlaufsmeldung::Art;
    t.verlauf.stoerung_planen("Der Lernverlauf kann nicht gespeichert werden: X");
    bool box_des_fensters = false;
    t.dialoge.erwarte_meldung("Der Lernverlauf kann nicht gespeichert werden: X", "Lernverlauf", 48, antwort::ok,
                              [&] { box_des_fensters = fenster.box_offen(); });
    ASSERT_TRUE(fenster.starten());
    EXPECT_TRUE(box_des_fensters);
    fenster.show();
    QTest::mouseClick(fenster.wahl[1], Qt::LeftButton);

    const auto beginn = t.verlauf.nur(Art::begonnen);
    ASSERT_EQ(beginn.size(), 1u);
    EXPECT_EQ(beginn[0].beginn.art, Sitzungsart::uebung);
    EXPECT_EQ(beginn[0].beginn.thema, "Lohnsteuer");
    EXPECT_TRUE(beginn[0].beginn.diskette);
    EXPECT_EQ(beginn[0].beginn.fragen, 20);
    EXPECT_EQ(beginn[0].beginn.sekunden, 30);
    EXPECT_EQ(beginn[0].beginn.moeglich, 21);
    const auto gespeichert = t.verlauf.nur(Art::gespeichert);
    ASSERT_EQ(gespeichert.size(), 1u);
    EXPECT_EQ(gespeichert[0].sitzung, 1);
    EXPECT_EQ(gespeichert[0].frage.position, 1);
    EXPECT_EQ(gespeichert[0].frage.status, "B");
    EXPECT_EQ(gespeichert[0].frage.punkte, 1);

    t.dialoge.erwarte_meldung(auswertung_frage, "Übung beenden", 36, antwort::nein);
    QTest::mouseClick(fenster.uebende, Qt::LeftButton);
    const auto ende = t.verlauf.nur(Art::beendet);
    ASSERT_EQ(ende.size(), 1u);
    EXPECT_FALSE(ende[0].mit_ergebnis);
    EXPECT_TRUE(t.verlauf.nur(Art::ausgewertet).empty());
}

}  // namespace
}  // namespace lexim
