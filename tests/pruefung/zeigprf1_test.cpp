// The test I window on a catalogue of ten questions built in the test. The draw runs for real; its random
// numbers are chosen so that question k of the test is catalogue record k.

#include <QPlainTextEdit>

#include "oberflaeche/oberflaeche.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "pruefung/zeigprf1.hpp"
#include "pruefungstest.hpp"

namespace lexim {
namespace {

using testhilfe::enthaelt;
using testhilfe::nl;

const std::string abwaehlfrage = "ACHTUNG!" + nl + "Wollen diese Frage wirklich abwählen?";
const std::string noch_nicht_fertig = "Sie sind noch nicht fertig" + nl + "Wollen Sie wirklich beenden?";
const std::string auswertung_frage = "Wollen Sie eine Auswertung bevor Sie beenden?";
const std::string ergebnistitel = "Ergebnis dieser Prüfung (I):";

// The correct answer of each of the ten questions.
const char* const loesung[] = {"B", "AC", "ABD", "B", "B", "B", "B", "B", "B", "B"};

class Pruefung1 : public testhilfe::Pruefungstest<zeigprf1> {
protected:
    void ticken(int n) {
        for (int i = 0; i < n; ++i) fenster.Zeit1_Timer();
    }
    // The question shown answered correctly and left with Weiter.
    void richtig_und_weiter() {
        waehlen(loesung[zustand.aktuell - 1]);
        klicken(fenster.weiter);
    }
    void spaeter() {
        klicken(fenster.zurueckstellen);
        fenster.timer3sek_Timer();
    }
    std::vector<bool> unten_frei() const {
        return {fenster.zurueckstellen->isEnabled(), fenster.Befradieren->isEnabled(), fenster.weiter->isEnabled(),
                fenster.statfeld->isEnabled(), fenster.ende->isEnabled()};
    }
};

const std::vector<bool> unten_alle{true, true, true, true, true};

std::string ergebnis_mit(int hoechste, int abgewaehlt, int zeitueber, int bearbeitet, int unbeantwortet, int punkte,
                         const std::string& notenzeile) {
    const std::string e(4, ' ');
    return "Es waren  10 Aufgaben in der Prüfung." + nl + "Davon wurden:" + nl + e + " " + std::to_string(hoechste) +
           " angezeigt," + nl + e + " " + std::to_string(abgewaehlt) + " von Ihnen abgewählt," + nl + e + " " +
           std::to_string(zeitueber) + " wegen Zeitüberschreitung abgewählt," + nl + e + " " +
           std::to_string(bearbeitet) + " bearbeitet." + nl + nl + e + " " + std::to_string(unbeantwortet) +
           " nicht beantwortet." + nl + nl + "Sie konnten  13 Punkte erreichen." + nl + "Sie haben  " +
           std::to_string(punkte) + (punkte == 1 ? " Punkt erreicht." : " Punkte erreicht.") + nl + nl +
           "Erreichte Note: " + notenzeile + nl + nl + "Wollen Sie alle Fragen noch einmal ansehen?";
}

// Opening and layout ---------------------------------------------------------------------------------------

TEST_F(Pruefung1, OeffnenZiehtDieFragenUndZeigtFrageEins) {
    zustand.titel = "= LEXIM = Prüfen 1 / Thema: Umsatzsteuer I";
    zustand.aktuell = 7;
    starten();
    EXPECT_EQ(anzeige.begonnen, 1);
    EXPECT_EQ(anzeige.letzter, 10);
    EXPECT_EQ(anzeige.beendet, 1);
    EXPECT_EQ(zustand.maxpunkte, 13);
    EXPECT_EQ(testhilfe::datei_lesen(zufall()).size(), 10 * Aufgabensatz::laenge);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.zustand, Fensterzustand::laeuft);
    EXPECT_EQ(fenster.hoechste, 1);
    EXPECT_EQ(fenster.laufzeit, 0);
    EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8("= LEXIM = Prüfen 1 / Thema: Umsatzsteuer I"));
    EXPECT_EQ(fenster.Txtkopf->text(), "Frage  1 von  10");
    EXPECT_EQ(fenster.Frage->toPlainText(), "Frage 1");
    EXPECT_EQ(fenster.bzf2ant->text(), " 1 Antwort! ");
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::gruen);
    EXPECT_EQ(fenster.Befradieren->text(), "&Radieren");
    EXPECT_TRUE(fenster.Zeit1->isActive());
    EXPECT_EQ(fenster.Zeit1->interval(), 1000);
    EXPECT_FALSE(fenster.timer3sek->isActive());
    EXPECT_EQ(fenster.timer3sek->interval(), 3000);
    EXPECT_EQ(unten_frei(), unten_alle);
    EXPECT_EQ(beschriftungen(), (std::vector<QString>{"&A", "&B", "&C", "&D", "&E", "&F"}));
    for (QPushButton* k : {fenster.befzurueck, fenster.befhinweis, fenster.befvor}) EXPECT_TRUE(k->isHidden());
    EXPECT_EQ(fenster.focusWidget(), fenster.weiter);
}

TEST_F(Pruefung1, EntwurfDerFragezeilen) {
    const int oben[] = {120, 1200, 2280, 3360, 4440, 5400};
    const int bilder[] = {120, 1260, 2370, 3390, 4470, 5430};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(fenster.wahl[i]->geometry(), twips_rechteck(4343, oben[i], 574, 975)) << i;
        EXPECT_EQ(fenster.antwortfeld[i]->geometry(), twips_rechteck(4958, oben[i], 4575, 975)) << i;
        EXPECT_EQ(fenster.Img[i]->geometry(), twips_rechteck(4343, bilder[i], 574, 525)) << i;
    }
    fenster.schliessen();
}

TEST_F(Pruefung1, SteuerelementeSchriftenFarbenUndTabfolge) {
    starten();
    struct Knopf {
        QPushButton* knopf;
        const char* name;
        const char* text;
        QRect lage;
        double punkte;
        bool tabstopp;
    };
    for (const Knopf& k :
         {Knopf{fenster.befzurueck, "befzurueck", "&Zurück", twips_rechteck(84, 5010, 1364, 525), 14.25, true},
          Knopf{fenster.befhinweis, "befhinweis", "&Hinweis", twips_rechteck(1500, 5010, 1364, 525), 14.25, true},
          Knopf{fenster.befvor, "befvor", "&Vor", twips_rechteck(2904, 5010, 1364, 525), 14.25, true},
          Knopf{fenster.zurueckstellen, "zurueckstellen", "&Später", twips_rechteck(84, 5610, 736, 420), 9.75, false},
          Knopf{fenster.Befradieren, "Befradieren", "&Radieren", twips_rechteck(851, 5610, 919, 420), 9.75, true},
          Knopf{fenster.weiter, "weiter", "&Weiter", twips_rechteck(1810, 5610, 915, 420), 9.75, false},
          Knopf{fenster.statfeld, "statfeld", "S&tand", twips_rechteck(2780, 5610, 736, 420), 9.75, false},
          Knopf{fenster.ende, "ende", "E&NDE", twips_rechteck(3540, 5610, 750, 420), 9.75, false}}) {
        EXPECT_EQ(fenster.findChild<QPushButton*>(k.name), k.knopf);
        EXPECT_EQ(k.knopf->text(), QString::fromUtf8(k.text));
        EXPECT_EQ(k.knopf->accessibleName(), QString::fromUtf8(k.text).remove('&'));
        EXPECT_EQ(k.knopf->geometry(), k.lage) << k.name;
        EXPECT_EQ(k.knopf->font().family(), schriftfamilie("Times New Roman")) << k.name;
        EXPECT_EQ(k.knopf->font().pointSizeF(), k.punkte) << k.name;
        EXPECT_TRUE(k.knopf->font().bold()) << k.name;
        EXPECT_EQ(static_cast<bool>(k.knopf->focusPolicy() & Qt::TabFocus), k.tabstopp) << k.name;
    }
    for (QPushButton* k : fenster.wahl) {
        EXPECT_FALSE(k->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(k->font().family(), schriftfamilie("Times New Roman"));
        EXPECT_EQ(k->font().pointSizeF(), 27.75);
    }
    EXPECT_TRUE(fenster.weiter->isDefault());
    EXPECT_EQ(fenster.weiter->shortcut(), QKeySequence(Qt::ALT | Qt::Key_W));
    EXPECT_EQ(fenster.ende->shortcut(), QKeySequence(Qt::ALT | Qt::Key_N));
    EXPECT_EQ(fenster.Befradieren->nextInFocusChain(), fenster.befzurueck);

    EXPECT_EQ(fenster.Txtkopf->geometry(), twips_rechteck(84, 30, 4215, 360));
    EXPECT_EQ(fenster.Frage->geometry(), twips_rechteck(84, 420, 4215, 4155));
    EXPECT_EQ(fenster.bzf2ant->geometry(), twips_rechteck(1380, 4620, 1575, 330));
    EXPECT_EQ(fenster.Imguhr->geometry(), twips_rechteck(84, 5010, 525, 525));
    EXPECT_EQ(fenster.Picuhr->geometry(), twips_rechteck(635, 5010, 3675, 525));
    EXPECT_EQ(fenster.Txtkopf->font().family(), schriftfamilie("MS Sans Serif"));
    EXPECT_EQ(fenster.Frage->font().pointSizeF(), 9.75);
    EXPECT_EQ(fenster.bzf2ant->font().family(), schriftfamilie("Times New Roman"));
    EXPECT_EQ(fenster.bzf2ant->font().pointSizeF(), 13.5);
    EXPECT_EQ(hintergrund(&fenster), farbe::hellgelb);
    EXPECT_EQ(hintergrund(fenster.Picuhr), farbe::hellcyan);
    EXPECT_EQ(hintergrund(fenster.antwortfeld[0]), farbe::weiss);
    EXPECT_FALSE(fenster.Imguhr->pixmap().isNull());
    EXPECT_FALSE(fenster.close()) << "kein Schließfeld";
}

TEST_F(Pruefung1, MisslungeneZiehungSchliesstDasFenster) {
    testhilfe::datei_schreiben(t.ordner / "UST1.DAT", "");
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48);
    EXPECT_FALSE(fenster.starten());
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
}

// Answer buttons -------------------------------------------------------------------------------------------

TEST_F(Pruefung1, ZweiRichtigeErsterKlickMarkiertZweiterSchliesstAb) {
    starten();
    richtig_und_weiter();
    ASSERT_EQ(zustand.aktuell, 2);
    ticken(7);
    waehlen("C");
    EXPECT_EQ(beschriftungen(), (std::vector<QString>{"&A", "&B", "&X", "&D", "&E", "&F"}));
    EXPECT_EQ(fenster.wahl[2]->font().pointSizeF(), 28);
    EXPECT_TRUE(fenster.wahl[2]->isEnabled()) << "der markierte Knopf bleibt frei";
    EXPECT_EQ(unten_frei(), (std::vector<bool>{false, false, false, false, true}))
        << "Später, Radieren, Weiter und Stand gesperrt";
    EXPECT_TRUE(fenster.bzf2ant->isVisible());
    EXPECT_EQ(status(2), "");

    waehlen("A");
    EXPECT_EQ(status(2), "CA") << "in der Reihenfolge der Klicks";
    EXPECT_EQ(beschriftungen(), (std::vector<QString>{"&X", "&B", "&X", "&D", "&E", "&F"}));
    EXPECT_EQ(wahl_frei(), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(fenster.bzf2ant->text(), " Sie haben CA gewählt");
    EXPECT_GE(fenster.bzf2ant->width(), fenster.bzf2ant->fontMetrics().horizontalAdvance(fenster.bzf2ant->text()))
        << "die ganze Beschriftung ist lesbar";
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);
    EXPECT_EQ(textfarbe(fenster.bzf2ant), farbe::weiss);
    EXPECT_EQ(unten_frei(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(fenster.focusWidget(), fenster.weiter);
    EXPECT_TRUE(fenster.Zeit1->isActive()) << "keine Auswertung, die Zeit läuft weiter";
    EXPECT_EQ(fenster.laufzeit, 7);
    EXPECT_TRUE(fenster.Img[0]->isHidden()) << "kein Gesicht während der Prüfung";
    EXPECT_EQ(fenster.wahl[0]->accessibleName(), "A gewählt");
}

TEST_F(Pruefung1, DreiRichtigeUndRoteBeschriftung) {
    starten();
    richtig_und_weiter();
    richtig_und_weiter();
    ASSERT_EQ(zustand.aktuell, 3);
    EXPECT_EQ(fenster.bzf2ant->text(), " 3 Antworten! ");
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);
    waehlen("DA");
    EXPECT_EQ(unten_frei(), (std::vector<bool>{false, false, false, false, true}));
    waehlen("B");
    EXPECT_EQ(status(3), "DAB");
    EXPECT_EQ(wahl_frei(), (std::vector<bool>{true, true, false, true, false, false}));
}

TEST_F(Pruefung1, KlickAufMarkiertenKnopfRadiertUndDieZeitLaeuftWeiter) {
    starten();
    richtig_und_weiter();
    ticken(12);
    waehlen("C");
    ticken(3);
    waehlen("C");  // the marked button
    EXPECT_EQ(beschriftungen(), (std::vector<QString>{"&A", "&B", "&C", "&D", "&E", "&F"}));
    EXPECT_EQ(wahl_frei(), (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_EQ(fenster.wahl[2]->font().pointSizeF(), 27.75);
    EXPECT_EQ(fenster.wahl[2]->accessibleName(), "C");
    EXPECT_TRUE(fenster.auswahl.leer());
    EXPECT_EQ(status(2), "");
    EXPECT_EQ(fenster.laufzeit, 15) << "von derselben Sekunde an";
    EXPECT_EQ(unten_frei(), unten_alle) << "Später ist wieder möglich";
    ticken(1);
    EXPECT_EQ(fenster.laufzeit, 16);
    EXPECT_EQ(fenster.uhr.rest, 44);

    waehlen("AC");
    ASSERT_EQ(status(2), "AC");
    waehlen("A");  // a mark of the complete answer
    EXPECT_EQ(status(2), "");
    EXPECT_EQ(fenster.laufzeit, 16);
    EXPECT_TRUE(fenster.zurueckstellen->isEnabled());
    EXPECT_EQ(fenster.bzf2ant->text(), " 2 Antworten! ");
}

TEST_F(Pruefung1, RadierenKnopfLoeschtDieAntwort) {
    starten();
    ticken(20);
    waehlen("B");
    ASSERT_EQ(status(1), "B");
    klicken(fenster.Befradieren);
    EXPECT_EQ(status(1), "");
    EXPECT_EQ(fenster.laufzeit, 20);
    EXPECT_EQ(fenster.uhr.rest, 40) << "die Uhr zeigt gleich wieder den Stand";
    EXPECT_EQ(beschriftungen()[1], "&B");
    EXPECT_TRUE(fenster.Zeit1->isActive());
}

// Countdown and time-out -----------------------------------------------------------------------------------

TEST_F(Pruefung1, CountdownFarbenUndZeitueberschreitungOhneAntwort) {
    starten();
    for (int s = 1; s <= 60; ++s) {
        ticken(1);
        const int rest = 60 - s;
        const QColor balken = rest >= 11 ? farbe::gruen : rest >= 5 ? farbe::gelb : farbe::rot;
        const QColor text = rest >= 11 ? farbe::schwarz : rest >= 5 ? farbe::blau : farbe::gelb;
        EXPECT_EQ(fenster.uhr.balken, 4 * s) << s;
        EXPECT_EQ(fenster.uhr.balkenfarbe, balken) << s;
        EXPECT_EQ(fenster.uhr.textfarbe, text) << s;
        EXPECT_EQ(fenster.Picuhr->bild().pixelColor(4 * s, 1), balken) << s;
        EXPECT_EQ(fenster.Picuhr->bild().pixelColor(4 * s + 1, 1), farbe::hellcyan) << s;
    }
    EXPECT_EQ(fenster.uhr.text, "Zeit: noch 0 von  60 Sekunden");
    EXPECT_EQ(zustand.aktuell, 1) << "erst der Schlag nach der Grenze";
    ticken(1);
    EXPECT_EQ(fenster.uhr.text, "Zeit: noch-1 von  60 Sekunden");
    EXPECT_EQ(status(1), "*");
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(fenster.hoechste, 2);
    EXPECT_EQ(fenster.laufzeit, 0);
    EXPECT_TRUE(fenster.Zeit1->isActive());
    EXPECT_EQ(fenster.Picuhr->bild().pixelColor(10, 1), farbe::hellcyan) << "die neue Frage beginnt leer";
}

TEST_F(Pruefung1, ZeitueberschreitungNachFertigerAntwortBehaeltSie) {
    starten();
    waehlen("D");
    ticken(61);
    EXPECT_EQ(status(1), "D");
    EXPECT_EQ(zustand.aktuell, 2);
}

TEST_F(Pruefung1, ZeitueberschreitungWaehrendHalberWahl) {
    starten();
    richtig_und_weiter();
    waehlen("C");
    ticken(61);
    EXPECT_EQ(status(2), "*");
    ASSERT_EQ(zustand.aktuell, 3);
    EXPECT_TRUE(fenster.auswahl.leer());
    EXPECT_EQ(beschriftungen(), (std::vector<QString>{"&A", "&B", "&C", "&D", "&E", "&F"}));
    EXPECT_EQ(unten_frei(), unten_alle);
    waehlen("AB");
    EXPECT_EQ(status(3), "") << "das C von Frage 2 zählt nicht mit";
    waehlen("D");
    EXPECT_EQ(status(3), "ABD");
}

// Weiter, deselect, defer ----------------------------------------------------------------------------------

TEST_F(Pruefung1, WeiterOhneAntwortNeinLaesstDieFrage) {
    starten();
    ticken(5);
    t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::nein, [&] { ticken(3); });
    klicken(fenster.weiter);
    nach_dem_ereignis();
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(status(1), "");
    EXPECT_EQ(fenster.laufzeit, 8) << "die Prüfungszeit zählt in der Box weiter";
    EXPECT_TRUE(fenster.Zeit1->isActive());
    ticken(1);
    EXPECT_EQ(fenster.laufzeit, 9);
}

TEST_F(Pruefung1, WeiterOhneAntwortJaWaehltAbUndGehtNachDreiSekundenWeiter) {
    starten();
    ticken(5);
    t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja);
    klicken(fenster.weiter);
    EXPECT_EQ(status(1), "#");
    EXPECT_EQ(zustand.aktuell, 1) << "erst nach der Pause";
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Frage abgewählt! "));
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);
    EXPECT_EQ(unten_frei(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(wahl_frei(), std::vector<bool>(6, false)) << "eine abgewählte Frage wird nicht mehr beantwortet";
    EXPECT_TRUE(fenster.timer3sek->isActive());
    EXPECT_FALSE(fenster.Zeit1->isActive()) << "die Uhr steht in der Pause";

    fenster.timer3sek_Timer();
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_FALSE(fenster.timer3sek->isActive());
    EXPECT_TRUE(fenster.Zeit1->isActive());
    EXPECT_EQ(fenster.laufzeit, 0);
    EXPECT_EQ(unten_frei(), unten_alle);
    fenster.timer3sek_Timer();
    EXPECT_EQ(zustand.aktuell, 2) << "die Pause endet nur einmal";
}

TEST_F(Pruefung1, ZeitueberschreitungInDerPauseGehtNurEinmalWeiter) {
    starten();
    ticken(58);
    klicken(fenster.zurueckstellen);
    EXPECT_EQ(status(1), "Z");
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Frage zurückgestellt! "));
    EXPECT_EQ(unten_frei(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(wahl_frei(), std::vector<bool>(6, false));
    ticken(5);  // the limit would fall into the pause
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.laufzeit, 58);
    fenster.timer3sek_Timer();
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(status(1), "Z");
    EXPECT_EQ(status(2), "");
    EXPECT_EQ(fenster.laufzeit, 0);
    ticken(5);
    EXPECT_EQ(zustand.aktuell, 2);
}

TEST_F(Pruefung1, ZweiVonZehnZurueckgestellt) {
    starten();
    richtig_und_weiter();
    richtig_und_weiter();
    spaeter();  // question 3
    for (int k = 4; k <= 6; ++k) richtig_und_weiter();
    spaeter();  // question 7
    richtig_und_weiter();
    richtig_und_weiter();
    ASSERT_EQ(zustand.aktuell, 10);
    t.dialoge.erwarte_meldung("... und jetzt nur noch  2 Fragen", "Zurückgestellte Fragen", 64);
    richtig_und_weiter();
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(fenster.zustand, Fensterzustand::zweiter_durchgang);
    EXPECT_EQ(zustand.aktuell, 3);
    EXPECT_EQ(fenster.Txtkopf->text(), "Frage  3 von  10");
    EXPECT_EQ(fenster.Frage->toPlainText(), "Frage 3\n\nFrage war zurückgestellt");
    EXPECT_FALSE(fenster.zurueckstellen->isEnabled()) << "kein Später im zweiten Durchgang";
    EXPECT_TRUE(fenster.weiter->isEnabled());
    EXPECT_EQ(fenster.hoechste, 10);

    ticken(30);
    klicken(fenster.weiter);  // left without an answer: no question, shown again
    EXPECT_EQ(zustand.aktuell, 3);
    EXPECT_EQ(status(3), "Z");
    EXPECT_EQ(fenster.laufzeit, 0) << "mit einer frischen Minute";
    ticken(61);
    EXPECT_EQ(status(3), "Z") << "auch die Zeitüberschreitung lässt sie zurückgestellt";
    EXPECT_EQ(zustand.aktuell, 3);
    EXPECT_EQ(fenster.laufzeit, 0);

    richtig_und_weiter();
    EXPECT_EQ(status(3), "ABD");
    EXPECT_EQ(zustand.aktuell, 7);
    EXPECT_EQ(fenster.Frage->toPlainText(), "Frage 7\n\nFrage war zurückgestellt");
    t.dialoge.erwarte_meldung("Das war's schon ", "Prüfungsende", 64)
        .erwarte_meldung(ergebnis_mit(10, 0, 0, 10, 0, 13, " 1 (-sehr gut-) "), ergebnistitel, 68, antwort::ja);
    richtig_und_weiter();
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    EXPECT_EQ(fenster.punkte, 13);
    EXPECT_EQ(fenster.note, 1);
    EXPECT_EQ(zustand.aktuell, 1);
}

TEST_F(Pruefung1, RadierenImZweitenDurchgangLaesstDieFrageZurueckgestellt) {
    starten();
    for (int k = 1; k <= 9; ++k) richtig_und_weiter();
    t.dialoge.erwarte_meldung("... und jetzt nur noch  1 Fragen", "Zurückgestellte Fragen", 64);
    spaeter();
    ASSERT_EQ(fenster.zustand, Fensterzustand::zweiter_durchgang);
    ticken(10);
    waehlen("B");
    EXPECT_EQ(status(10), "B");
    waehlen("B");
    EXPECT_EQ(status(10), "Z") << "sonst fiele sie aus beiden Durchgängen heraus";
    EXPECT_EQ(fenster.laufzeit, 10);
    EXPECT_EQ(fenster.Frage->toPlainText(), "Frage 10\n\nFrage war zurückgestellt");
    EXPECT_FALSE(fenster.zurueckstellen->isEnabled());
    klicken(fenster.weiter);
    EXPECT_EQ(zustand.aktuell, 10) << "sie kommt wieder";
}

// Boxes while the time runs --------------------------------------------------------------------------------

TEST_F(Pruefung1, ZeitueberschreitungImStandWirdDanachBehandelt) {
    starten();
    ticken(58);
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "Stand dieser Prüfung (I)", 64, antwort::ok, [&] {
        ticken(5);
        EXPECT_EQ(zustand.aktuell, 1) << "kein Schlag wirkt, solange die Box offen ist";
    });
    klicken(fenster.statfeld);
    EXPECT_EQ(zustand.aktuell, 1);
    nach_dem_ereignis();
    EXPECT_EQ(status(1), "*");
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(status(2), "") << "nichts in die nächste Frage";
    EXPECT_EQ(fenster.laufzeit, 0);
}

TEST_F(Pruefung1, ZeitueberschreitungInDerAbwahlfrageJa) {
    starten();
    ticken(58);
    t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja, [&] { ticken(5); });
    klicken(fenster.weiter);
    nach_dem_ereignis();
    EXPECT_EQ(status(1), "#") << "die Entscheidung in der Box gilt";
    EXPECT_EQ(zustand.aktuell, 1);
    fenster.timer3sek_Timer();
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(status(2), "");
    nach_dem_ereignis();
    EXPECT_EQ(zustand.aktuell, 2) << "nur einmal weiter";
}

TEST_F(Pruefung1, ZeitueberschreitungInDerAbwahlfrageNein) {
    starten();
    ticken(58);
    t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::nein, [&] { ticken(5); });
    klicken(fenster.weiter);
    EXPECT_EQ(zustand.aktuell, 1);
    nach_dem_ereignis();
    EXPECT_EQ(status(1), "*");
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(status(2), "");
}

TEST_F(Pruefung1, PausenendeImStandWirdDanachBehandelt) {
    starten();
    klicken(fenster.zurueckstellen);
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "Stand dieser Prüfung (I)", 64, antwort::ok,
                              [&] { fenster.timer3sek_Timer(); });
    klicken(fenster.statfeld);
    EXPECT_EQ(zustand.aktuell, 1);
    nach_dem_ereignis();
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_FALSE(fenster.timer3sek->isActive());
}

TEST_F(Pruefung1, EndeNeinLaesstDieZeitWeiterlaufen) {
    starten();
    ticken(10);
    t.dialoge.erwarte_meldung(noch_nicht_fertig, "Prüfung beenden", 36, antwort::nein, [&] { ticken(2); });
    klicken(fenster.ende);
    nach_dem_ereignis();
    EXPECT_FALSE(fenster.geschlossen());
    EXPECT_EQ(fenster.zustand, Fensterzustand::laeuft);
    EXPECT_EQ(fenster.laufzeit, 12);
    EXPECT_TRUE(fenster.Zeit1->isActive());
}

// Status and result ----------------------------------------------------------------------------------------

TEST_F(Pruefung1, StandMitEinerZurueckgestelltenFrage) {
    starten();
    ticken(4);
    const std::string e(36, ' ');
    t.dialoge.erwarte_meldung("Es sind  10 Aufgaben in der Prüfung." + nl + "Davon wurden bisher   1 angezeigt," + nl +
                                  e + " 0 von Ihnen abgewählt," + nl + e + " 0 wegen Zeitüberschreitung abgewählt," +
                                  nl + e + " 0 bearbeitet." + nl + e + " 0 Fragen zurückgestellt." + nl + nl +
                                  "Sie können 13 Punkte erreichen." + nl + "Sie haben noch  10 Fragen zu beantworten",
                              "Stand dieser Prüfung (I)", 64);
    klicken(fenster.statfeld);
    nach_dem_ereignis();
    EXPECT_EQ(fenster.laufzeit, 4);
    EXPECT_TRUE(fenster.Zeit1->isActive());

    richtig_und_weiter();
    spaeter();
    ASSERT_EQ(zustand.aktuell, 3);
    t.dialoge.erwarte_meldung("Es sind  10 Aufgaben in der Prüfung." + nl + "Davon wurden bisher   3 angezeigt," + nl +
                                  e + " 0 von Ihnen abgewählt," + nl + e + " 0 wegen Zeitüberschreitung abgewählt," +
                                  nl + e + " 1 bearbeitet." + nl + e + " 1 Frage zurückgestellt." + nl + nl +
                                  "Sie können 13 Punkte erreichen." + nl + "Sie haben noch  9 Fragen zu beantworten",
                              "Stand dieser Prüfung (I)", 64);
    klicken(fenster.statfeld);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(fenster.zurueckgestellt, 1);
}

TEST_F(Pruefung1, EndeJaJaWertetAusOffeneUndZurueckgestellteAlsNichtBeantwortet) {
    starten();
    richtig_und_weiter();
    spaeter();
    ASSERT_EQ(zustand.aktuell, 3);
    waehlen("A");  // half a choice of question 3
    std::vector<std::string> waehrend;
    t.dialoge.erwarte_meldung(noch_nicht_fertig, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(ergebnis_mit(3, 0, 0, 1, 9, 1, " 6 (-ungenügend-) "), ergebnistitel, 68, antwort::nein,
                         [&] { waehrend = stati(); })
        .erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen I", 36, antwort::nein);
    klicken(fenster.ende);
    EXPECT_TRUE(t.dialoge.erledigt());
    std::vector<std::string> erwartet(10, "-");
    erwartet[0] = "B";
    EXPECT_EQ(waehrend, erwartet);
    EXPECT_TRUE(fenster.geschlossen()) << "Nein im Ergebnis führt gleich zum Speichern, Nein dort schließt";
    EXPECT_FALSE(testhilfe::existiert(zufall()));
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "UST1.DAT"));
    EXPECT_FALSE(testhilfe::existiert(t.ordner / ergebnisdatei));
    EXPECT_EQ(zustand.aktuell, 1);
}

TEST_F(Pruefung1, EndeJaNeinSchliesstOhneErgebnis) {
    starten();
    richtig_und_weiter();
    t.dialoge.erwarte_meldung(noch_nicht_fertig, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::nein);
    klicken(fenster.ende);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(t.dialoge.gezeigt().size(), 2u) << "kein Ergebnis, kein Speichern";
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(fenster.Zeit1->isActive());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
    EXPECT_EQ(zustand.aktuell, 1);
}

TEST_F(Pruefung1, EndeInDerPauseBeendetAuchDiePause) {
    starten();
    klicken(fenster.zurueckstellen);
    t.dialoge.erwarte_meldung(noch_nicht_fertig, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.ende);
    nach_dem_ereignis();
    EXPECT_FALSE(fenster.timer3sek->isActive());
    EXPECT_EQ(status(1), "-");
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_FALSE(fenster.weiter->isEnabled());
}

TEST_F(Pruefung1, ErgebnisJaZeigtDieDurchsichtUndKehrtAnDenRaendernZurueck) {
    starten();
    waehlen("D");  // question 1 wrong
    klicken(fenster.weiter);
    t.dialoge.erwarte_meldung(noch_nicht_fertig, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.ende);
    ASSERT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    ASSERT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist B =  0 Zähler "));
    EXPECT_EQ(hintergrund(fenster.antwortfeld[1]), farbe::blau);
    EXPECT_TRUE(fenster.Img[3]->isVisible());
    EXPECT_EQ(fenster.Img[3]->icondatei(), "face01.ico");
    for (QPushButton* k : {fenster.befzurueck, fenster.befhinweis, fenster.befvor}) EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(fenster.Picuhr->isHidden());
    EXPECT_TRUE(fenster.Imguhr->isHidden());
    EXPECT_EQ(wahl_frei(), std::vector<bool>(6, false));
    EXPECT_EQ(unten_frei(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(fenster.focusWidget(), fenster.befvor);
    EXPECT_FALSE(fenster.Zeit1->isActive());
    EXPECT_EQ(zustand.anwendungshilfe, "U_G_VST.HLP");

    klicken(fenster.befvor);
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(fenster.bzf2ant->text(), " Frage wurde ausgelassen ");
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);

    klicken(fenster.befzurueck);
    t.dialoge.erwarte_meldung("Dateianfang erreicht!", "Anfang der Datei", 0)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.befzurueck);
    EXPECT_TRUE(t.dialoge.erledigt()) << "vor Frage 1 kehrt das Ergebnis zurück";
    EXPECT_EQ(zustand.aktuell, 1);

    for (int k = 2; k <= 10; ++k) klicken(fenster.befvor);
    ASSERT_EQ(zustand.aktuell, 10);
    t.dialoge.erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.befvor);
    EXPECT_TRUE(t.dialoge.erledigt()) << "nach der letzten Frage kehrt das Ergebnis zurück";
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
}

TEST_F(Pruefung1, DurchsichtZeigtAbgewaehltUndZeitueberschreitung) {
    starten();
    status_setzen(1, "#");
    status_setzen(2, "*");
    status_setzen(3, "ABD");
    for (int k = 4; k <= 10; ++k) status_setzen(k, "-");
    fenster.zustand = Fensterzustand::ausgewertet;
    fenster.hoechste = 10;
    t.dialoge.erwarte_meldung(ergebnis_mit(10, 1, 1, 1, 7, 3, " 6 (-ungenügend-) "), ergebnistitel, 68, antwort::ja);
    klicken(fenster.statfeld);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(fenster.bzf2ant->text(), " Frage wurde abgewählt ");
    for (auto* bild : fenster.Img) EXPECT_TRUE(bild->isHidden());
    klicken(fenster.befvor);
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Zeitüberschreitung "));
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);
    EXPECT_EQ(textfarbe(fenster.bzf2ant), farbe::weiss);
    klicken(fenster.befvor);
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist A, B und D =  3 Zähler "));
}

TEST_F(Pruefung1, ErgebnisGespeichertInDerFormDerErstenPruefung) {
    starten();
    for (int k = 1; k <= 9; ++k) richtig_und_weiter();
    t.dialoge.erwarte_meldung("Das war's schon ", "Prüfungsende", 64)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::nein)
        .erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe("Geben Sie bitte Ihren Namen ein!", "Prüfungsergebnis speichern", std::nullopt, "  =LEXIM=  ");
    waehlen("A");  // question 10 wrong
    klicken(fenster.weiter);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(fenster.zustand, Fensterzustand::speichern_offen) << "abgebrochener Name: das Fenster bleibt offen";
    EXPECT_FALSE(fenster.geschlossen());
    EXPECT_FALSE(fenster.weiter->isEnabled());
    EXPECT_EQ(wahl_frei(), std::vector<bool>(6, false)) << "nach dem Ende wird nichts mehr beantwortet";

    t.dialoge.erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe("Geben Sie bitte Ihren Namen ein!", "Prüfungsergebnis speichern", "Kandidat", "  =LEXIM=  ");
    klicken(fenster.ende);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
    const std::string liste = testhilfe::datei_lesen(t.ordner / ergebnisdatei);
    ASSERT_EQ(liste.size(), Ergebnissatz::laenge);
    EXPECT_EQ(liste.substr(2), "Kandidat    05.03.97Umsatzsteuer I                 10 13 12 1");
}

// Hint, clock, help, failures ------------------------------------------------------------------------------

TEST_F(Pruefung1, HinweisInDerDurchsicht) {
    starten();
    for (int k = 1; k <= 4; ++k) status_setzen(k, "B");
    fenster.zustand = Fensterzustand::ausgewertet;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.statfeld);
    klicken(fenster.befhinweis);
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"U_G_VST.HLP", 11}}));
    klicken(fenster.Img[1]);
    EXPECT_EQ(t.hilfe.aufrufe.size(), 2u);
    for (int k = 2; k <= 4; ++k) klicken(fenster.befvor);
    ASSERT_EQ(zustand.aktuell, 4);
    t.dialoge.erwarte_meldung("Für diese Frage ist leider keine Lösungshilfe vorhanden", "Keine Lösungshilfe", 64);
    klicken(fenster.befhinweis);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(t.hilfe.aufrufe.size(), 2u);
}

TEST_F(Pruefung1, UhrbildEinUndAusUndDoppelklickHilfe) {
    starten();
    klicken(fenster.Imguhr);
    EXPECT_TRUE(fenster.Picuhr->isHidden());
    ticken(3);
    EXPECT_EQ(fenster.laufzeit, 3) << "die Zeit läuft auch verborgen";
    klicken(fenster.Imguhr);
    EXPECT_TRUE(fenster.Picuhr->isVisible());
    QTest::mouseDClick(&fenster, Qt::LeftButton, {}, QPoint(638, 100));
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"LXKVTHLP.HLP", 40}}));
}

TEST_F(Pruefung1, SchreibfehlerBeendetDiePruefungSauber) {
    starten();
    t.dateien.fehlerplan().schreibfehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                              [&] { t.dateien.fehlerplan().schreibfehler_nach = -1; });
    waehlen("B");
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(enthaelt(letzte_box(), "ZUFALL.TMP"));
    EXPECT_TRUE(enthaelt(letzte_box(), "Die Prüfung wird beendet."));
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(fenster.Zeit1->isActive());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
    ticken(100);
    fenster.timer3sek_Timer();
    EXPECT_EQ(t.dialoge.gezeigt().size(), 1u);
}

TEST_F(Pruefung1, LesefehlerNachDerLetztenFrage) {
    starten();
    for (int k = 1; k <= 9; ++k) richtig_und_weiter();
    waehlen("B");
    t.dateien.fehlerplan().lesefehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                              [&] { t.dateien.fehlerplan().lesefehler_nach = -1; });
    klicken(fenster.weiter);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
}

TEST_F(Pruefung1, SchreibfehlerBeimAuslassen) {
    starten();
    t.dialoge.erwarte_meldung(noch_nicht_fertig, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::ja,
                         [&] { t.dateien.fehlerplan().schreibfehler_nach = 0; })
        .erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                         [&] { t.dateien.fehlerplan().schreibfehler_nach = -1; });
    klicken(fenster.ende);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
}

TEST_F(Pruefung1, NachDemSchliessenGehoertDerHinweisNichtMehrZurHilfetaste) {
    starten();
    status_setzen(1, "B");
    fenster.zustand = Fensterzustand::ausgewertet;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.statfeld);
    ASSERT_EQ(zustand.anwendungshilfe, "U_G_VST.HLP");
    t.dialoge.erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen I", 36, antwort::nein);
    klicken(fenster.ende);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_EQ(zustand.anwendungshilfe, "");
}

}  // namespace
}  // namespace lexim
