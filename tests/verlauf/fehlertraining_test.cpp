// The drill of missed questions from the menu's start to the exercise window and back into the history: the
// window asks exactly the questions the history names as missed, in their order, and a question answered
// right in it is not asked in the next drill.

#include <gtest/gtest.h>

#include <cstdio>

#include "anwendung/themenstart.hpp"
#include "ueben/zeigueb.hpp"
#include "testhilfe/fensterverlauf.hpp"
#include "testhilfe/verlaufsbau.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;

// Keeps the questions of the drill instead of opening a window modally.
struct Drilloeffner : Modusoeffner {
    void oeffnen(Modus) override { ADD_FAILURE() << "kein anderes Fenster"; }
    void fehlertraining_oeffnen(const std::vector<int>& n) override { nummern.push_back(n); }
    void plan_oeffnen(const std::vector<int>& n) override { nummern.push_back(n); }
    std::vector<std::vector<int>> nummern;
};

class Fehlertraining : public testhilfe::Fensterverlauf<zeigueb> {
protected:
    void SetUp() override {
        vorbereiten(20, "");
        // The catalogue on the disc; the start stages it anew.
        std::filesystem::create_directories(t.ordner / "laufwerke/D/kvt");
        std::filesystem::rename(t.ordner / "UST1.DAT", t.ordner / "laufwerke/D/kvt/UST1.DAT");
    }
    std::string s(int n) const { return testhilfe::schluessel_von(t.ordner / "laufwerke/D/kvt/UST1.DAT", n); }
    void drill_starten() {
        t.dialoge.erwarte_eingabe(beliebig, "Antwortzeit für eine Aufgabe", "60", "60");
        start.fehlertraining(themen[0], db);
    }
    std::vector<std::string> fragetexte() {
        std::vector<std::string> texte;
        for (const auto& satz : testhilfe::saetze_lesen(t.ordner / zufallsdatei)) {
            texte.push_back(satz.feld(Aufgabensatz::fragetext));
        }
        return texte;
    }

    Drilloeffner oeffner;
    Themenstart start{zustand, t.dialoge, t.dateien, oeffner};
};

TEST_F(Fehlertraining, DasFensterFragtGenauDieVerpasstenFragen) {
    // Question 4 wrong, 7 deselected, 9 timed out, 2 with one of its two letters, 1 right.
    testhilfe::sitzung_eintragen(
        db, t.kalender, "UST1.DAT", 0,
        {{s(4), "B", "A"}, {s(7), "B", "#"}, {s(9), "B", "*"}, {s(2), "AC", "A"}, {s(1), "B", "B"}});
    drill_starten();
    ASSERT_EQ(oeffner.nummern, (std::vector<std::vector<int>>{{2, 9, 7, 4}}));

    fenster.fragen_vorgeben(oeffner.nummern[0], Sitzungsart::fehlertraining);
    starten();
    EXPECT_EQ(fragetexte(), (std::vector<std::string>{"Frage 2", "Frage 9", "Frage 7", "Frage 4"}));
    EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8("= LEXIM = Fehlertraining: Umsatzsteuer, § 1 UStG"));
    EXPECT_EQ(fenster.Txtkopf->text(), "Frage  1 von  4");
    EXPECT_EQ(zustand.anzfragen, 4);
    EXPECT_EQ(zustand.maxpunkte, 5);
    EXPECT_TRUE(fenster.Zeit1->isActive()) << "die Uhr der Übung";

    // 2 and 9 right now, 7 and 4 wrong again.
    t.kalender.sekunden = 11 * 3600;
    waehlen("AC");
    klicken(fenster.vor);
    waehlen("B");
    klicken(fenster.vor);
    waehlen("A");
    klicken(fenster.vor);
    waehlen("C");
    t.dialoge.erwarte_meldung("Dateiende erreicht!", "Ende", 0)
        .erwarte_meldung(beliebig, "Ergebnis dieser Übung", 68, antwort::nein, ergebnis_merken());
    klicken(fenster.vor);
    ASSERT_TRUE(fenster.geschlossen());
    EXPECT_EQ(box.punkte, 3);

    const auto liste = sitzungen();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[1].art, "fehlertraining") << "im Verlauf als Fehlertraining, nicht als Übung";
    EXPECT_EQ(liste[1].thema, "Umsatzsteuer, § 1 UStG");
    EXPECT_EQ(liste[1].fragen, 4);
    EXPECT_EQ(liste[1].erreicht, 3);
    EXPECT_EQ(liste[1].ausgang, "beendet");

    // The next drill: what was answered right is gone, the rest comes most recently missed first.
    drill_starten();
    ASSERT_EQ(oeffner.nummern.size(), 2u);
    EXPECT_EQ(oeffner.nummern[1], (std::vector<int>{4, 7}));
}

TEST_F(Fehlertraining, EinAbgebrochenesFehlertrainingZaehltSeineAntworten) {
    testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 0, {{s(5), "B", "A"}, {s(6), "B", "C"}});
    drill_starten();
    ASSERT_EQ(oeffner.nummern.size(), 1u);
    fenster.fragen_vorgeben(oeffner.nummern[0], Sitzungsart::fehlertraining);
    starten();
    t.kalender.sekunden = 11 * 3600;
    waehlen("B");  // question 6 right, stored at once
    t.dialoge.erwarte_meldung(beliebig, "Übung beenden", 36, antwort::nein);
    klicken(fenster.uebende);
    ASSERT_TRUE(fenster.geschlossen());
    EXPECT_EQ(sitzungen().back().ausgang, "abgebrochen");

    drill_starten();
    EXPECT_EQ(oeffner.nummern.back(), (std::vector<int>{5})) << "die richtige Antwort zählt, auch ohne Auswertung";
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

// "Wiederholen nach Plan" in the exercise window: the due questions, after each answer the day it comes again,
// and the session in the history as one of the plan.
TEST_F(Fehlertraining, DerPlanZeigtNachJederAntwortWannDieFrageWiederkommt) {
    t.kalender.datum = {1, 3, 1997};
    testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 0, {{s(4), "B", "A"}});  // forgotten: due the 2nd
    t.kalender.datum = {2, 3, 1997};
    t.dialoge.erwarte_eingabe(beliebig, "Antwortzeit für eine Aufgabe", "60", "60");
    start.plan(themen[0], db, t.kalender.heute(), Planeinstellung{});
    ASSERT_EQ(oeffner.nummern, (std::vector<std::vector<int>>{{4}}));
    fenster.fragen_vorgeben(oeffner.nummern[0], Sitzungsart::plan);
    starten();
    EXPECT_FALSE(fenster.wieder_am->isVisible()) << "vor der Antwort";
    waehlen("B");
    ASSERT_TRUE(fenster.wieder_am->isVisible());
    Verlaufsleser leser(t.ordner / verlaufsdatei);
    const auto naechste = leser.naechste_faelligkeit({2, 3, 1997}, "UST1.DAT");
    ASSERT_TRUE(naechste);
    char erwartet[32];
    std::snprintf(erwartet, sizeof erwartet, "Wieder am %02d.%02d.%04d", naechste->tag, naechste->monat,
                  naechste->jahr);
    EXPECT_EQ(fenster.wieder_am->text().toStdString(), erwartet);
    EXPECT_GT(naechste->tag, 2) << "richtig beantwortet: nicht schon morgen";

    t.dialoge.erwarte_meldung("Dateiende erreicht!", "Ende", 0)
        .erwarte_meldung(beliebig, "Ergebnis dieser Übung", 68, antwort::nein);
    klicken(fenster.vor);
    ASSERT_TRUE(fenster.geschlossen());
    EXPECT_EQ(sitzungen().back().art, "plan");
}

}  // namespace
}  // namespace lexim
