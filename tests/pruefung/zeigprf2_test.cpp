// The test II window on a catalogue of ten questions built in the test (a budget of 600 seconds). The draw runs
// for real; its random numbers are chosen so that question k of the test is catalogue record k.

#include <QPlainTextEdit>

#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "pruefung/zeigprf2.hpp"
#include "pruefungstest.hpp"

namespace lexim {
namespace {

using testhilfe::enthaelt;
using testhilfe::nl;

const std::string auswertung_frage = "Wollen Sie eine Auswertung bevor Sie beenden?";
const std::string ergebnistitel = "Ergebnis dieser Prüfung (II):";
const std::string standtitel = "Stand dieser Prüfung (II):";

const char* const loesung[] = {"B", "AC", "ABD", "B", "B", "B", "B", "B", "B", "B"};

class Pruefung2 : public testhilfe::Pruefungstest<zeigprf2> {
protected:
    void ticken(int n) {
        for (int i = 0; i < n; ++i) fenster.gesamtzeit_Timer();
    }
    // Questions 1 to n answered correctly, one after the other with Vor; question n + 1 is shown.
    void beantworten_bis(int n) {
        while (zustand.aktuell <= n) {
            waehlen(loesung[zustand.aktuell - 1]);
            klicken(fenster.vor);
            if (zustand.aktuell == 1) break;
        }
    }
    std::vector<bool> unten_frei() const {
        return {fenster.zurueck->isEnabled(), fenster.vor->isEnabled(), fenster.Befradieren->isEnabled(),
                fenster.statfeld->isEnabled(), fenster.ende->isEnabled()};
    }
};

const std::vector<bool> unten_alle{true, true, true, true, true};

// Opening and layout ---------------------------------------------------------------------------------------

TEST_F(Pruefung2, OeffnenZiehtDieFragenUndStartetDasBudget) {
    zustand.titel = "= LEXIM = Prüfen 2 / Thema: Umsatzsteuer I";
    starten();
    EXPECT_EQ(anzeige.letzter, 10);
    EXPECT_EQ(zustand.maxpunkte, 13);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.zustand, Fensterzustand::laeuft);
    EXPECT_EQ(fenster.hoechste, 1);
    EXPECT_EQ(fenster.testzeit, 0);
    EXPECT_EQ(fenster.restminuten, 10);
    EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8("= LEXIM = Prüfen 2 / Thema: Umsatzsteuer I"));
    EXPECT_EQ(fenster.Txtkopf->text(), "Frage  1 von  10");
    EXPECT_TRUE(fenster.gesamtzeit->isActive());
    EXPECT_EQ(fenster.gesamtzeit->interval(), 1000);
    EXPECT_EQ(fenster.ende->text(), "Fer&tig");
    EXPECT_EQ(fenster.Befradieren->text(), "&Radieren");
    EXPECT_EQ(unten_frei(), unten_alle);
    EXPECT_EQ(fenster.focusWidget(), fenster.vor);
}

TEST_F(Pruefung2, SteuerelementeUndEntwurf) {
    const int oben[] = {120, 1200, 2280, 3360, 4440, 5400};
    const int bilder[] = {150, 1200, 2310, 3390, 4470, 5430};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(fenster.wahl[i]->geometry(), twips_rechteck(4350, oben[i], 574, 975)) << i;
        EXPECT_EQ(fenster.Img[i]->geometry(), twips_rechteck(4343, bilder[i], 574, 525)) << i;
        EXPECT_FALSE(fenster.wahl[i]->focusPolicy() & Qt::TabFocus);
    }
    starten();
    struct Knopf {
        QPushButton* knopf;
        const char* name;
        const char* text;
        QRect lage;
        bool tabstopp;
    };
    for (const Knopf& k :
         {Knopf{fenster.zurueck, "zurueck", "&Zurück", twips_rechteck(84, 5070, 825, 405), true},
          Knopf{fenster.vor, "vor", "&Vor", twips_rechteck(946, 5070, 735, 405), true},
          Knopf{fenster.Befradieren, "Befradieren", "&Radieren", twips_rechteck(1716, 5070, 990, 405), true},
          Knopf{fenster.statfeld, "statfeld", "&Stand", twips_rechteck(2736, 5070, 736, 405), false},
          Knopf{fenster.ende, "ende", "Fer&tig", twips_rechteck(3492, 5070, 797, 405), false}}) {
        EXPECT_EQ(fenster.findChild<QPushButton*>(k.name), k.knopf);
        EXPECT_EQ(k.knopf->text(), QString::fromUtf8(k.text));
        EXPECT_EQ(k.knopf->geometry(), k.lage) << k.name;
        EXPECT_EQ(k.knopf->font().family(), schriftfamilie("Times New Roman"));
        EXPECT_EQ(k.knopf->font().pointSizeF(), 9.75);
        EXPECT_TRUE(k.knopf->font().bold());
        EXPECT_EQ(static_cast<bool>(k.knopf->focusPolicy() & Qt::TabFocus), k.tabstopp) << k.name;
    }
    EXPECT_EQ(fenster.zurueck->nextInFocusChain(), fenster.vor);
    EXPECT_EQ(fenster.Txtkopf->geometry(), twips_rechteck(84, 30, 4215, 360));
    EXPECT_EQ(fenster.Frage->geometry(), twips_rechteck(84, 420, 4215, 4155));
    // The label keeps its designed place and centre; it widens only as far as its caption needs.
    const QRect entwurf = twips_rechteck(1560, 4620, 1215, 375);
    const QRect lage = fenster.bzf2ant->geometry();
    EXPECT_EQ(lage.top(), entwurf.top());
    EXPECT_EQ(lage.height(), entwurf.height());
    EXPECT_GE(lage.width(), entwurf.width());
    EXPECT_LE(std::abs(lage.center().x() - entwurf.center().x()), 1);
    EXPECT_GE(lage.width(), fenster.bzf2ant->fontMetrics().horizontalAdvance(fenster.bzf2ant->text()));
    EXPECT_EQ(fenster.Imguhr->geometry(), twips_rechteck(84, 5520, 525, 525));
    EXPECT_EQ(fenster.Picuhr->geometry(), twips_rechteck(635, 5520, 3675, 525));
    EXPECT_EQ(hintergrund(&fenster), farbe::hellgelb);
    EXPECT_EQ(hintergrund(fenster.Picuhr), farbe::hellcyan);
    EXPECT_FALSE(fenster.close());
}

TEST_F(Pruefung2, MisslungeneZiehungSchliesstDasFenster) {
    testhilfe::datei_schreiben(t.ordner / "UST1.DAT", "");
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48);
    EXPECT_FALSE(fenster.starten());
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(fenster.gesamtzeit->isActive());
}

// Budget ---------------------------------------------------------------------------------------------------

TEST_F(Pruefung2, BudgetFarbenUndText) {
    starten();
    ticken(1);
    EXPECT_EQ(fenster.uhr.text, "Zeit: noch 9 Minuten und  59 Sekunden");
    EXPECT_EQ(fenster.restminuten, 9);
    EXPECT_EQ(fenster.uhr.balkenfarbe, farbe::gruen);
    EXPECT_EQ(fenster.uhr.textfarbe, farbe::schwarz);
    struct Fall {
        int rest;
        QColor balken;
        QColor text;
    };
    for (const Fall& f :
         {Fall{121, farbe::gruen, farbe::schwarz}, Fall{120, farbe::gelb, farbe::blau},
          Fall{61, farbe::gelb, farbe::blau}, Fall{60, farbe::rot, farbe::gelb}, Fall{1, farbe::rot, farbe::gelb}}) {
        ticken(600 - f.rest - fenster.testzeit);
        ASSERT_EQ(fenster.uhr.rest, f.rest);
        EXPECT_EQ(fenster.uhr.balkenfarbe, f.balken) << f.rest;
        EXPECT_EQ(fenster.uhr.textfarbe, f.text) << f.rest;
        const int balken = static_cast<int>(runden_gerade((600 - f.rest) * 0.4));
        EXPECT_EQ(fenster.uhr.balken, balken) << f.rest;
        EXPECT_EQ(fenster.Picuhr->bild().pixelColor(balken, 1), f.balken) << f.rest;
        EXPECT_EQ(fenster.Picuhr->bild().pixelColor(balken + 1, 1), farbe::hellcyan) << f.rest;
    }
    EXPECT_EQ(fenster.uhr.text, "Zeit: noch 0 Minuten und  1 Sekunden");
    EXPECT_EQ(fenster.uhr.balken, 240);
    EXPECT_EQ(fenster.zustand, Fensterzustand::laeuft);
}

TEST_F(Pruefung2, AblaufDesBudgetsMachtAlleOffenenZuZeitueberschreitung) {
    starten();
    beantworten_bis(1);
    waehlen("AC");  // question 2
    std::vector<std::string> waehrend;
    t.dialoge.erwarte_meldung("Die Prüfungszeit ist abgelaufen!", "Abbruch", 0)
        .erwarte_meldung("Es waren  10 Aufgaben in der Prüfung." + nl + "Davon wurden: " + nl + "     2 angezeigt," +
                             nl + "     8 wegen Zeitüberschreitung abgewählt," + nl + "     2 bearbeitet." + nl + nl +
                             "     0 nicht beantwortet." + nl + nl + "Sie konnten  13 Punkte erreichen." + nl +
                             "Sie haben  3 Punkte erreicht." + nl + nl + "Erreichte Note:  6 (-ungenügend-) " + nl +
                             nl + "Wollen Sie alle Fragen noch einmal ansehen?",
                         ergebnistitel, 68, antwort::ja, [&] { waehrend = stati(); });
    ticken(600);
    EXPECT_TRUE(t.dialoge.erledigt());
    std::vector<std::string> erwartet(10, "*");
    erwartet[0] = "B";
    erwartet[1] = "AC";
    EXPECT_EQ(waehrend, erwartet);
    EXPECT_FALSE(fenster.gesamtzeit->isActive());
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    EXPECT_EQ(fenster.ende->text(), "E&nde");
    EXPECT_EQ(fenster.Befradieren->text(), "&Hinweis");
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist B =  1 Zähler "));
    for (int k = 2; k <= 3; ++k) klicken(fenster.vor);
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Zeitüberschreitung "));
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);
    EXPECT_EQ(wahl_frei(), std::vector<bool>(6, false));
    ticken(5);
    EXPECT_EQ(fenster.testzeit, 600) << "nach dem Ende zählt nichts mehr";
}

TEST_F(Pruefung2, AblaufImStandWirdNachDerBoxBehandelt) {
    starten();
    ticken(598);
    t.dialoge.erwarte_meldung(testhilfe::beliebig, standtitel, 68, antwort::nein, [&] { ticken(5); });
    klicken(fenster.statfeld);
    EXPECT_EQ(fenster.zustand, Fensterzustand::laeuft);
    EXPECT_EQ(fenster.testzeit, 598) << "kein Schlag wirkt, solange die Box offen ist";
    t.dialoge.erwarte_meldung("Die Prüfungszeit ist abgelaufen!", "Abbruch", 0)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    nach_dem_ereignis();
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    EXPECT_EQ(status(1), "*");
}

TEST_F(Pruefung2, SekundenInDerBoxZaehlenMit) {
    starten();
    ticken(10);
    t.dialoge.erwarte_meldung("Dateianfang erreicht!", "Anfang der Datei", 0, antwort::ok, [&] { ticken(20); });
    klicken(fenster.zurueck);
    nach_dem_ereignis();
    EXPECT_EQ(fenster.testzeit, 30);
    EXPECT_EQ(fenster.uhr.text, "Zeit: noch 9 Minuten und  30 Sekunden");
}

// Answering ------------------------------------------------------------------------------------------------

TEST_F(Pruefung2, ZweiBuchstabenSperrenDieNavigationBisZurVollenWahl) {
    starten();
    beantworten_bis(1);
    ASSERT_EQ(zustand.aktuell, 2);
    waehlen("C");
    EXPECT_EQ(beschriftungen()[2], "&X");
    EXPECT_EQ(unten_frei(), (std::vector<bool>{false, false, false, false, true}));
    waehlen("A");
    EXPECT_EQ(status(2), "CA");
    EXPECT_EQ(fenster.bzf2ant->text(), " Sie haben CA gewählt");
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);
    EXPECT_EQ(wahl_frei(), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(unten_frei(), unten_alle);
    EXPECT_EQ(fenster.focusWidget(), fenster.vor);
    EXPECT_TRUE(fenster.gesamtzeit->isActive());
}

TEST_F(Pruefung2, DreiAntwortenAufMagenta) {
    starten();
    beantworten_bis(2);
    ASSERT_EQ(zustand.aktuell, 3);
    EXPECT_EQ(fenster.bzf2ant->text(), " 3 Antworten! ");
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::magenta);
    EXPECT_EQ(textfarbe(fenster.bzf2ant), farbe::weiss);
}

TEST_F(Pruefung2, BeantworteteFrageWiederGezeigtMitIhrenMarken) {
    starten();
    beantworten_bis(1);
    waehlen("CA");
    klicken(fenster.vor);
    klicken(fenster.zurueck);
    ASSERT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(beschriftungen(), (std::vector<QString>{"&X", "&B", "&X", "&D", "&E", "&F"}));
    EXPECT_EQ(wahl_frei(), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(fenster.bzf2ant->text(), " Sie haben CA gewählt");
    waehlen("A");  // a marked button
    EXPECT_EQ(status(2), "");
    EXPECT_EQ(beschriftungen(), (std::vector<QString>{"&A", "&B", "&C", "&D", "&E", "&F"}));
    EXPECT_EQ(wahl_frei(), (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_EQ(fenster.bzf2ant->text(), " 2 Antworten! ");

    waehlen("B");
    waehlen("D");
    EXPECT_EQ(status(2), "BD");
    klicken(fenster.Befradieren);
    EXPECT_EQ(status(2), "") << "auch der Radieren-Knopf löscht";
}

// Navigation -----------------------------------------------------------------------------------------------

TEST_F(Pruefung2, VorNachDerLetztenZeigtFrageEinsZurueckVorDerErstenMeldet) {
    starten();
    for (int k = 2; k <= 10; ++k) klicken(fenster.vor);
    ASSERT_EQ(zustand.aktuell, 10);
    EXPECT_EQ(fenster.hoechste, 10);
    klicken(fenster.vor);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.Txtkopf->text(), "Frage  1 von  10");
    EXPECT_EQ(fenster.focusWidget(), fenster.vor);
    t.dialoge.erwarte_meldung("Dateianfang erreicht!", "Anfang der Datei", 0);
    klicken(fenster.zurueck);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.Txtkopf->text(), "Frage  1 von  10");
    EXPECT_EQ(fenster.zustand, Fensterzustand::laeuft);
}

TEST_F(Pruefung2, NaechsteOffeneFrageSuchen) {
    starten();
    beantworten_bis(4);
    ASSERT_EQ(zustand.aktuell, 5);
    status_setzen(2, "");  // question 2 open again
    const std::string e(36, ' ');
    t.dialoge.erwarte_meldung("Es sind  10 Aufgaben in der Prüfung." + nl + "Davon wurden bisher   5 angezeigt," + nl +
                                  e + " 3 bearbeitet." + nl + nl + "Sie können 13 Punkte erreichen." + nl +
                                  "Sie haben noch  7 Fragen zu beantworten" + nl + nl + "Nächste offene Frage suchen?",
                              standtitel, 68, antwort::ja);
    klicken(fenster.statfeld);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(fenster.hoechste, 5);

    t.dialoge.erwarte_meldung(testhilfe::beliebig, standtitel, 68, antwort::nein);
    klicken(fenster.statfeld);
    EXPECT_EQ(zustand.aktuell, 2);

    for (int k = 1; k <= 10; ++k) {
        if (k != 2 && k <= 4) continue;
        status_setzen(k, loesung[k - 1]);
    }
    t.dialoge.erwarte_meldung(testhilfe::beliebig, standtitel, 68, antwort::ja)
        .erwarte_meldung("Sie haben alle Fragen beantwortet!", "=LEXIM=", 0);
    klicken(fenster.statfeld);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 2);
}

// Ending ---------------------------------------------------------------------------------------------------

TEST_F(Pruefung2, FertigMitAllenAntwortenFragtGleichNachDerAuswertung) {
    starten();
    beantworten_bis(10);
    ASSERT_EQ(zustand.aktuell, 1);
    t.dialoge.erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::nein);
    klicken(fenster.ende);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(fenster.gesamtzeit->isActive());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
    EXPECT_FALSE(testhilfe::existiert(t.ordner / ergebnisdatei));
}

TEST_F(Pruefung2, FertigWarntMitMinutenUndFragen) {
    starten();
    beantworten_bis(7);
    ticken(360);
    ASSERT_EQ(fenster.restminuten, 4);
    t.dialoge.erwarte_meldung("Obwohl Sie noch 4 Minuten Zeit haben," + nl + "sind 3 Fragen noch nicht beantwortet!" +
                                  nl + nl + "Wollen Sie Ihre Prüfung trotzdem beenden?",
                              "Sie sind nicht fertig!", 36, antwort::nein, [&] { ticken(3); });
    klicken(fenster.ende);
    nach_dem_ereignis();
    EXPECT_EQ(fenster.zustand, Fensterzustand::laeuft);
    EXPECT_TRUE(fenster.gesamtzeit->isActive()) << "zurück in die laufende Prüfung";
    EXPECT_EQ(fenster.testzeit, 363);
    EXPECT_EQ(fenster.ende->text(), "Fer&tig");

    status_setzen(8, "B");
    status_setzen(9, "B");
    ticken(540 - fenster.testzeit);
    ASSERT_EQ(fenster.restminuten, 1);
    t.dialoge
        .erwarte_meldung("Obwohl Sie noch 1 Minute Zeit haben," + nl + "sind 1 Frage noch nicht beantwortet!" + nl +
                             nl + "Wollen Sie Ihre Prüfung trotzdem beenden?",
                         "Sie sind nicht fertig!", 36, antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.ende);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(enthaelt(letzte_box(), "     1 nicht beantwortet."));
    EXPECT_TRUE(enthaelt(letzte_box(), "     0 wegen Zeitüberschreitung abgewählt,"));
    EXPECT_EQ(status(10), "") << "bei Fertig bleibt die offene Frage offen";
    EXPECT_FALSE(fenster.gesamtzeit->isActive());
    EXPECT_EQ(fenster.ende->text(), "E&nde");
    EXPECT_EQ(fenster.Befradieren->text(), "&Hinweis");
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
}

TEST_F(Pruefung2, FertigMitWenigerAlsEinerMinuteWarntAuch) {
    starten();
    ticken(570);
    ASSERT_EQ(fenster.restminuten, 0);
    t.dialoge
        .erwarte_meldung("Obwohl Sie noch 0 Minuten Zeit haben," + nl + "sind 10 Fragen noch nicht beantwortet!" + nl +
                             nl + "Wollen Sie Ihre Prüfung trotzdem beenden?",
                         "Sie sind nicht fertig!", 36, antwort::ja)
        .erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::nein);
    klicken(fenster.ende);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
}

TEST_F(Pruefung2, ErgebnisGespeichertInDerFormDerZweitenPruefungUndDurchsicht) {
    starten();
    beantworten_bis(10);
    t.dialoge.erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.ende);
    ASSERT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    EXPECT_EQ(wahl_frei(), std::vector<bool>(6, false));
    EXPECT_EQ(fenster.focusWidget(), fenster.vor);
    EXPECT_TRUE(enthaelt(letzte_box(), "Sie haben  13 Punkte erreicht."));
    klicken(fenster.Befradieren);  // "&Hinweis" of question 1
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"U_G_VST.HLP", 11}}));

    t.dialoge.erwarte_meldung("Dateianfang erreicht!", "Anfang der Datei", 0)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::ja);
    klicken(fenster.zurueck);
    EXPECT_TRUE(t.dialoge.erledigt());
    for (int k = 2; k <= 10; ++k) klicken(fenster.vor);
    ASSERT_EQ(zustand.aktuell, 10);
    t.dialoge.erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::nein)
        .erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen II", 36, antwort::ja)
        .erwarte_eingabe("Geben Sie bitte Ihren Namen ein!", "Prüfungsergebnis speichern", "Kandidat", "  =LEXIM=  ");
    klicken(fenster.vor);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
    const std::string liste = testhilfe::datei_lesen(t.ordner / ergebnisdatei);
    ASSERT_EQ(liste.size(), Ergebnissatz::laenge);
    EXPECT_EQ(liste.substr(2), "Kandidat    05.03.97Umsatzsteuer I                10 13 13 1 ");
}

TEST_F(Pruefung2, AbgebrochenerNameLaesstDasFensterOffen) {
    starten();
    beantworten_bis(10);
    t.dialoge.erwarte_meldung(auswertung_frage, "Prüfung beenden", 36, antwort::ja)
        .erwarte_meldung(testhilfe::beliebig, ergebnistitel, 68, antwort::nein)
        .erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen II", 36, antwort::ja)
        .erwarte_eingabe("Geben Sie bitte Ihren Namen ein!", "Prüfungsergebnis speichern",
                         "  =LEXIM=  ", "  =LEXIM=  ");
    klicken(fenster.ende);
    EXPECT_EQ(fenster.zustand, Fensterzustand::speichern_offen);
    EXPECT_FALSE(fenster.geschlossen());
    EXPECT_EQ(wahl_frei(), std::vector<bool>(6, false));
    t.dialoge.erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen II", 36, antwort::nein);
    klicken(fenster.ende);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(t.ordner / ergebnisdatei));
}

// Clock, help, failures ------------------------------------------------------------------------------------

TEST_F(Pruefung2, UhrbildEinUndAusUndDoppelklickHilfe) {
    starten();
    klicken(fenster.Imguhr);
    EXPECT_TRUE(fenster.Picuhr->isHidden());
    ticken(2);
    EXPECT_EQ(fenster.testzeit, 2);
    klicken(fenster.Imguhr);
    EXPECT_TRUE(fenster.Picuhr->isVisible());
    QTest::mouseDClick(&fenster, Qt::LeftButton, {}, QPoint(638, 100));
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"LXKVTHLP.HLP", 50}}));
}

TEST_F(Pruefung2, SchreibfehlerBeendetDiePruefungSauber) {
    starten();
    t.dateien.fehlerplan().schreibfehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                              [&] { t.dateien.fehlerplan().schreibfehler_nach = -1; });
    waehlen("B");
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(enthaelt(letzte_box(), "Die Prüfung wird beendet."));
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(fenster.gesamtzeit->isActive());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
    ticken(1000);
    EXPECT_EQ(t.dialoge.gezeigt().size(), 1u);
}

TEST_F(Pruefung2, LesefehlerBeimAblaufDesBudgets) {
    starten();
    t.dialoge
        .erwarte_meldung("Die Prüfungszeit ist abgelaufen!", "Abbruch", 0, antwort::ok,
                         [&] { t.dateien.fehlerplan().lesefehler_nach = 0; })
        .erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                         [&] { t.dateien.fehlerplan().lesefehler_nach = -1; });
    ticken(600);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
}

TEST_F(Pruefung2, LesefehlerBeimFertig) {
    starten();
    t.dateien.fehlerplan().lesefehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                              [&] { t.dateien.fehlerplan().lesefehler_nach = -1; });
    klicken(fenster.ende);
    EXPECT_TRUE(fenster.geschlossen());
}

}  // namespace
}  // namespace lexim
