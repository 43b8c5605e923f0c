// The exercise window on a catalogue of 20 questions built in the test. The draw runs for real; its random
// numbers are chosen so that question k of the exercise is catalogue record k.

#include <gtest/gtest.h>
#include <QTest>

#include "katalog/mischen.hpp"
#include "ueben/zeigueb.hpp"
#include "kern/arbeitsdateien.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::Testfrage;

const std::string nl = "\r\n";
const std::string abwaehlfrage = "ACHTUNG!" + nl + "Wollen diese Frage wirklich abwählen?";

// 20 questions with 30 points: 1 "B"; 2 "AC" with four answers; 3 "ABD" with five; 4 "B" without hint;
// 5 to 10 "AC"; 11 to 19 "B"; 20 "AC".
std::vector<Testfrage> katalog() {
    std::vector<Testfrage> fragen;
    for (int k = 1; k <= 20; ++k) {
        Testfrage f;
        f.text = "Frage " + std::to_string(k);
        f.hilfenr = std::to_string(k);
        f.richtig = (k == 2 || (k >= 5 && k <= 10) || k == 20) ? "AC" : "B";
        if (k == 2) f.antworten = {"a", "b", "c", "d"};
        if (k == 3) {
            f.richtig = "ABD";
            f.antworten = {"a", "b", "c", "d", "e"};
        }
        if (k == 4) f.ohnehinweis = "x";
        fragen.push_back(f);
    }
    return fragen;
}

class Uebung : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        testhilfe::gesichter_bereitstellen(t.ordner);
        testhilfe::saetze_schreiben(t.ordner / "UST1.DAT", katalog());
        t.zufall = testhilfe::TestZufall::in_reihenfolge(20);
        zustand.datei = "UST1.DAT";
        zustand.anzfragen = 20;
        zustand.sekunden = 60;
        zustand.titel = "= LEXIM = Übungsthema: Umsatzsteuer, § 1 UStG";
        zustand.mithinweis = 1;
        zustand.hinweisdatei = "U_G_VST.HLP";
        zustand.hilfedatei = "LXKVTHLP.HLP";
    }
    void TearDown() override {
        if (!fenster.geschlossen()) fenster.schliessen();
        testhilfe::Fenstertest::TearDown();
    }

    void starten() {
        ASSERT_TRUE(fenster.starten());
        fenster.show();
    }
    void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void waehlen(const std::string& buchstaben) {
        for (char c : buchstaben) klicken(fenster.wahl[static_cast<std::size_t>(c - 'A')]);
    }
    void ticken(int n) {
        for (int i = 0; i < n; ++i) fenster.Zeit1_Timer();
    }
    void abwaehlen() {
        t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja);
        klicken(fenster.vor);
    }
    std::filesystem::path zufall() const { return t.ordner / zufallsdatei; }
    std::string status(int n) const { return testhilfe::status_von(zufall(), n); }
    void status_setzen(int n, const std::string& wert) {
        std::string bytes = testhilfe::datei_lesen(zufall());
        Aufgabensatz satz = testhilfe::satz_lesen(zufall(), n);
        satz.setzen(Aufgabensatz::status, wert);
        bytes.replace(static_cast<std::size_t>(n - 1) * Aufgabensatz::laenge, Aufgabensatz::laenge, satz.bytes());
        testhilfe::datei_schreiben(zufall(), bytes);
    }
    // Questions 1 to n - 1 deselected in the file, question n shown for the first time.
    void springen_zu(int n) {
        for (int k = 1; k < n; ++k) status_setzen(k, "#");
        zustand.aktuell = n;
        fenster.hoechste = n;
        fenster.merkzeit = 0;
        ASSERT_TRUE(fenster.aufgabe_anzeigen());
    }
    std::vector<bool> freigaben() const {
        return {fenster.vor->isEnabled(), fenster.zurueck->isEnabled(), fenster.statfeld->isEnabled(),
                fenster.bsfpause->isEnabled(), fenster.uebende->isEnabled()};
    }

    testhilfe::Testplattform t;
    Programmzustand zustand;
    testhilfe::TestMischanzeige anzeige;
    zeigueb fenster{zustand, t.plattform, anzeige, nullptr};
};

const std::vector<bool> alle{true, true, true, true, true};
const std::vector<bool> wahl_offen{false, false, false, false, true};

TEST_F(Uebung, OeffnenZiehtDieFragenUndZeigtFrageEins) {
    zustand.aktuell = 7;
    starten();
    EXPECT_EQ(anzeige.begonnen, 1);
    EXPECT_EQ(anzeige.letzter, 20);
    EXPECT_EQ(anzeige.beendet, 1);
    EXPECT_EQ(zustand.anzahl, 20);
    EXPECT_EQ(zustand.maxpunkte, 30);
    EXPECT_EQ(testhilfe::datei_lesen(zufall()).size(), 20 * Aufgabensatz::laenge);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.zustand, Fensterzustand::laeuft);
    EXPECT_EQ(fenster.hoechste, 1);
    EXPECT_EQ(fenster.laufzeit, 0);
    EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8("= LEXIM = Übungsthema: Umsatzsteuer, § 1 UStG"));
    EXPECT_EQ(fenster.Txtkopf->text(), "Frage  1 von  20");
    EXPECT_EQ(fenster.Frage->toPlainText(), "Frage 1");
    EXPECT_EQ(fenster.focusWidget(), fenster.Frage);
    EXPECT_TRUE(fenster.Zeit1->isActive());
    EXPECT_EQ(fenster.Zeit1->interval(), 1000);
    EXPECT_EQ(freigaben(), alle);
    EXPECT_EQ(fenster.bsfpause->text(), "&Pause");
    EXPECT_EQ(fenster.bzf2ant->text(), " 1 Antwort! ");
    EXPECT_EQ(zustand.anwendungshilfe, "") << "kein Hinweis bei einer offenen Frage";
}

TEST_F(Uebung, SteuerelementeUndFarben) {
    starten();
    struct Knopf {
        QPushButton* knopf;
        const char* name;
        const char* text;
        QRect lage;
    };
    for (const Knopf& k : {Knopf{fenster.zurueck, "zurueck", "&Zurück", twips_rechteck(84, 5610, 915, 420)},
                           Knopf{fenster.vor, "vor", "&Vor", twips_rechteck(1050, 5610, 855, 420)},
                           Knopf{fenster.statfeld, "statfeld", "&Stand", twips_rechteck(1950, 5610, 765, 420)},
                           Knopf{fenster.bsfpause, "bsfpause", "&Pause", twips_rechteck(2760, 5610, 765, 420)},
                           Knopf{fenster.uebende, "uebende", "E&nde", twips_rechteck(3563, 5610, 736, 420)}}) {
        EXPECT_EQ(fenster.findChild<QPushButton*>(k.name), k.knopf);
        EXPECT_EQ(k.knopf->text(), QString::fromUtf8(k.text));
        EXPECT_EQ(k.knopf->accessibleName(), QString::fromUtf8(k.text).remove('&'));
        EXPECT_EQ(k.knopf->geometry(), k.lage) << k.name;
        EXPECT_EQ(k.knopf->font().family(), schriftfamilie("Times New Roman"));
        EXPECT_TRUE(k.knopf->font().bold());
    }
    EXPECT_TRUE(fenster.vor->isDefault());
    EXPECT_FALSE(fenster.vor->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(fenster.uebende->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(fenster.zurueck->focusPolicy() & Qt::TabFocus);

    EXPECT_EQ(fenster.Txtkopf->geometry(), twips_rechteck(90, 30, 4215, 360));
    EXPECT_EQ(fenster.Frage->geometry(), twips_rechteck(90, 420, 4215, 4095));
    EXPECT_EQ(fenster.bzf2ant->geometry(), twips_rechteck(84, 4560, 4215, 375));
    EXPECT_EQ(fenster.Imguhr->geometry(), twips_rechteck(84, 5010, 525, 525));
    EXPECT_EQ(fenster.Picuhr->geometry(), twips_rechteck(635, 5010, 3675, 525));
    EXPECT_EQ(fenster.Frage->font().family(), schriftfamilie("MS Sans Serif"));
    EXPECT_EQ(fenster.wahl[0]->font().pointSizeF(), 27.75);
    EXPECT_EQ(hintergrund(&fenster), farbe::hellcyan);
    EXPECT_EQ(hintergrund(fenster.Picuhr), farbe::hellcyan);
    EXPECT_EQ(hintergrund(fenster.Frage), farbe::weiss);
    EXPECT_FALSE(fenster.Imguhr->pixmap().isNull()) << "die Uhr aus den Bildern des Programms";
    EXPECT_FALSE(fenster.close()) << "kein Schließfeld";
}

TEST_F(Uebung, OhneArbeitskopieKeineUebung) {
    std::filesystem::remove(t.ordner / "UST1.DAT");
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48);
    EXPECT_FALSE(fenster.starten());
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
}

TEST_F(Uebung, MisslungeneZiehungSchliesstDasFenster) {
    testhilfe::datei_schreiben(t.ordner / "UST1.DAT", "");
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48);
    EXPECT_FALSE(fenster.starten());
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
}

TEST_F(Uebung, EineRichtigeAntwort) {
    starten();
    waehlen("B");
    EXPECT_EQ(status(1), "B");
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist B =  1 Zähler "));
    EXPECT_EQ(fenster.Img[1]->icondatei(), "face03.ico");
    EXPECT_FALSE(fenster.Zeit1->isActive());
    EXPECT_EQ(freigaben(), alle);
    EXPECT_EQ(fenster.focusWidget(), fenster.vor);
    EXPECT_EQ(fenster.bsfpause->text(), "&Hinw.");
    EXPECT_EQ(zustand.anwendungshilfe, "U_G_VST.HLP");
    EXPECT_EQ(zustand.hilfekontext, 11);
    for (QPushButton* k : fenster.wahl) EXPECT_FALSE(k->isEnabled());
}

TEST_F(Uebung, ZweiRichtigeCDannB) {
    starten();
    waehlen("B");
    klicken(fenster.vor);
    ASSERT_EQ(zustand.aktuell, 2);
    waehlen("C");
    EXPECT_EQ(freigaben(), wahl_offen) << "erst der zweite Buchstabe";
    EXPECT_FALSE(fenster.wahl[2]->isEnabled());
    EXPECT_TRUE(fenster.wahl[0]->isEnabled());
    EXPECT_TRUE(fenster.bzf2ant->isVisible());
    EXPECT_TRUE(fenster.Zeit1->isActive()) << "die Uhr läuft weiter";
    EXPECT_EQ(status(2), "");
    waehlen("B");
    EXPECT_EQ(status(2), "CB");
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist A und C =  1 Zähler "));
    EXPECT_EQ(fenster.Img[2]->icondatei(), "face03.ico");
    EXPECT_EQ(fenster.Img[1]->icondatei(), "face01.ico");
    EXPECT_TRUE(fenster.Img[2]->isVisible());
    EXPECT_TRUE(fenster.Img[1]->isVisible());
    EXPECT_TRUE(fenster.Img[0]->isHidden());
    EXPECT_EQ(hintergrund(fenster.antwortfeld[0]), farbe::blau);
    EXPECT_EQ(hintergrund(fenster.antwortfeld[2]), farbe::blau);
    EXPECT_EQ(freigaben(), alle);
    EXPECT_EQ(fenster.focusWidget(), fenster.vor);
}

TEST_F(Uebung, DreiRichtige) {
    starten();
    springen_zu(3);
    waehlen("D");
    EXPECT_EQ(freigaben(), wahl_offen);
    waehlen("A");
    EXPECT_EQ(freigaben(), wahl_offen);
    EXPECT_FALSE(fenster.wahl[3]->isEnabled());
    EXPECT_FALSE(fenster.wahl[0]->isEnabled());
    EXPECT_TRUE(fenster.wahl[1]->isEnabled());
    waehlen("B");
    EXPECT_EQ(status(3), "DAB");
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist A, B und D =  3 Zähler "));
    EXPECT_EQ(freigaben(), alle);
    EXPECT_EQ(fenster.focusWidget(), fenster.vor);
}

TEST_F(Uebung, BeantworteteFrageWiederGezeigtGleicheLage) {
    starten();
    const QRect zeile_b = fenster.wahl[1]->geometry();
    waehlen("B");
    const QRect knopf = fenster.wahl[1]->geometry();
    const QRect bild = fenster.Img[1]->geometry();
    EXPECT_EQ(bild.top(), zeile_b.top());
    EXPECT_EQ(knopf.top(), zeile_b.top() + zeile_b.height() / 2);
    klicken(fenster.vor);
    klicken(fenster.zurueck);
    ASSERT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.wahl[1]->geometry(), knopf);
    EXPECT_EQ(fenster.Img[1]->geometry(), bild);
}

TEST_F(Uebung, VorBeiOffenerFrageNein) {
    starten();
    ticken(5);
    t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::nein, [&] { ticken(3); });
    klicken(fenster.vor);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.laufzeit, 5) << "die Sekunden in der Box zählen nicht";
    EXPECT_TRUE(fenster.Zeit1->isActive());
    EXPECT_EQ(status(1), "");
    ticken(1);
    EXPECT_EQ(fenster.laufzeit, 6) << "die Uhr läuft weiter";
}

TEST_F(Uebung, VorBeiOffenerFrageJaWaehltAb) {
    starten();
    ticken(5);
    abwaehlen();
    EXPECT_EQ(status(1), "#");
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(fenster.hoechste, 2);
    EXPECT_EQ(fenster.laufzeit, 0);
    EXPECT_TRUE(fenster.Zeit1->isActive());
    EXPECT_EQ(fenster.focusWidget(), fenster.vor);
    klicken(fenster.zurueck);
    ASSERT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.bzf2ant->text(), " Frage wurde abgewählt ");
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);
    EXPECT_EQ(textfarbe(fenster.bzf2ant), farbe::weiss);
    EXPECT_EQ(hintergrund(fenster.antwortfeld[1]), farbe::blau) << "die richtige Antwort bleibt hervorgehoben";
    for (auto* bild : fenster.Img) EXPECT_TRUE(bild->isHidden());
    EXPECT_FALSE(fenster.Zeit1->isActive());
}

TEST_F(Uebung, ZeitueberschreitungSpeichertSternUndOeffnetDieNaechste) {
    zustand.sekunden = 30;
    starten();
    ticken(29);
    EXPECT_EQ(zustand.aktuell, 1);
    ticken(1);
    EXPECT_EQ(status(1), "*");
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(fenster.hoechste, 2);
    EXPECT_EQ(fenster.laufzeit, 0);
    EXPECT_TRUE(fenster.Zeit1->isActive());
    klicken(fenster.zurueck);
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Zeitüberschreitung "));
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::rot);
}

TEST_F(Uebung, BalkenBeiDreissigSekunden) {
    zustand.sekunden = 30;
    starten();
    for (int s = 1; s <= 29; ++s) {
        ticken(1);
        EXPECT_EQ(fenster.uhr.balken, 8 * s) << s;
        const QColor balken = s < 20 ? farbe::gruen : s < 26 ? farbe::gelb : farbe::rot;
        const QColor text = s < 20 ? farbe::schwarz : s < 26 ? farbe::blau : farbe::gelb;
        EXPECT_EQ(fenster.uhr.balkenfarbe, balken) << s;
        EXPECT_EQ(fenster.uhr.textfarbe, text) << s;
        EXPECT_EQ(fenster.Picuhr->bild().pixelColor(8 * s, 2), balken) << s;
        EXPECT_EQ(fenster.Picuhr->bild().pixelColor(8 * s + 1, 2), farbe::hellcyan) << s;
    }
    EXPECT_EQ(fenster.uhr.text, "Zeit: noch 1 von  30 Sekunden");
}

TEST_F(Uebung, BalkenBeiFuenfundvierzigSekundenEndetBei180) {
    zustand.sekunden = 45;
    starten();
    ticken(44);
    EXPECT_EQ(fenster.uhr.balken, 176);
    ticken(1);
    EXPECT_EQ(fenster.uhr.balken, 180) << "Faktor 1: der Balken bleibt kürzer";
    EXPECT_EQ(zustand.aktuell, 2) << "die Zeit ist um";
}

TEST_F(Uebung, ZurueckUndVorSetztDieUhrDerOffenenFrageFort) {
    starten();
    for (int k = 1; k <= 4; ++k) abwaehlen();
    ASSERT_EQ(zustand.aktuell, 5);
    ticken(20);
    klicken(fenster.zurueck);
    ASSERT_EQ(zustand.aktuell, 4);
    EXPECT_FALSE(fenster.Zeit1->isActive());
    ticken(3);
    klicken(fenster.vor);
    ASSERT_EQ(zustand.aktuell, 5);
    EXPECT_EQ(fenster.laufzeit, 20);
    EXPECT_TRUE(fenster.Zeit1->isActive());
    ticken(1);
    EXPECT_EQ(fenster.laufzeit, 21);
    EXPECT_EQ(fenster.hoechste, 5);
}

TEST_F(Uebung, ZeitueberschreitungBeiDerLetztenFrage) {
    zustand.sekunden = 10;
    starten();
    springen_zu(20);
    t.dialoge.erwarte_meldung("Dateiende erreicht!", "Ende", 0)
        .erwarte_meldung(testhilfe::beliebig, "Ergebnis dieser Übung", 68, antwort::ja);
    ticken(10);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(status(20), "*");
    const std::string ergebnis = t.dialoge.gezeigt().back().text;
    EXPECT_NE(ergebnis.find(" 19 von Ihnen abgewählt,"), std::string::npos) << ergebnis;
    EXPECT_NE(ergebnis.find(" 1 wegen Zeitüberschreitung abgewählt,"), std::string::npos) << ergebnis;
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    EXPECT_EQ(zustand.aktuell, 1) << "Durchsicht ab Frage 1";
    EXPECT_FALSE(fenster.Zeit1->isActive());
}

TEST_F(Uebung, HalbeWahlGehtBeiZeitueberschreitungVerloren) {
    zustand.sekunden = 10;
    starten();
    springen_zu(2);
    waehlen("C");
    ASSERT_EQ(freigaben(), wahl_offen);
    ticken(10);
    EXPECT_EQ(status(2), "*");
    ASSERT_EQ(zustand.aktuell, 3);
    EXPECT_TRUE(fenster.auswahl.leer());
    EXPECT_EQ(freigaben(), alle) << "die offene Frage hat alle Knöpfe";
    waehlen("A");
    waehlen("B");
    EXPECT_EQ(status(3), "") << "das C von Frage 2 zählt nicht mit";
    waehlen("D");
    EXPECT_EQ(status(3), "ABD");
}

TEST_F(Uebung, HalbeWahlBeiZeitueberschreitungDerLetztenFrage) {
    zustand.sekunden = 10;
    starten();
    springen_zu(20);
    waehlen("C");
    ASSERT_EQ(freigaben(), wahl_offen);
    std::vector<bool> waehrend;
    t.dialoge.erwarte_meldung("Dateiende erreicht!", "Ende", 0)
        .erwarte_meldung(testhilfe::beliebig, "Ergebnis dieser Übung", 68, antwort::ja,
                         [&] { waehrend = freigaben(); });
    ticken(10);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(status(20), "*");
    EXPECT_EQ(waehrend, (std::vector<bool>{true, true, true, false, true})) << "wie nach dem letzten Vor";
    EXPECT_TRUE(fenster.auswahl.leer());
}

TEST_F(Uebung, EndeWaehrendDerUebungJaMitAuswertung) {
    starten();
    waehlen("B");
    std::vector<std::string> stati;
    t.dialoge.erwarte_meldung("Wollen Sie eine Auswertung bevor Sie beenden?", "Übung beenden", 36, antwort::ja)
        .erwarte_meldung("Es waren  20 Aufgaben in der Übung." + nl + "Davon wurden:   " + nl + " 1 angezeigt," + nl +
                             "     0 von Ihnen abgewählt," + nl + "     0 wegen Zeitüberschreitung abgewählt," + nl +
                             "     1 bearbeitet." + nl + nl + "     19 nicht beantwortet." + nl + nl +
                             "Sie konnten  30 Punkte erreichen." + nl + "Sie haben  1 Punkt erreicht." + nl + nl +
                             "Erreichte Note:  6 (-ungenügend-) " + nl + nl +
                             "Wollen Sie alle Fragen noch einmal ansehen?",
                         "Ergebnis dieser Übung", 68, antwort::ja, [&] {
                             for (int k = 1; k <= 20; ++k) stati.push_back(status(k));
                         });
    klicken(fenster.uebende);
    EXPECT_TRUE(t.dialoge.erledigt());
    ASSERT_EQ(stati.size(), 20u);
    EXPECT_EQ(stati[0], "B");
    for (int k = 2; k <= 20; ++k) EXPECT_EQ(stati[static_cast<std::size_t>(k - 1)], "-") << k;
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    klicken(fenster.vor);
    ASSERT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist A und C =  0 Zähler "))
        << "ausgelassen behält die Auswertungszeile";
    EXPECT_FALSE(fenster.Zeit1->isActive());
}

TEST_F(Uebung, EndeWaehrendDerUebungNeinOhneErgebnis) {
    starten();
    t.dialoge.erwarte_meldung("Wollen Sie eine Auswertung bevor Sie beenden?", "Übung beenden", 36, antwort::nein);
    klicken(fenster.uebende);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "UST1.DAT")) << "die Arbeitskopie ist aufgeräumt";
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_FALSE(fenster.Zeit1->isActive());
}

std::string standtext_mit(int hoechste, int bearbeitet, int punkte, int offen, const char* punktwort) {
    const std::string einzug(36, ' ');
    return "Es sind  20 Aufgaben in der Übung." + nl + "Davon wurden bisher  " + " " + std::to_string(hoechste) +
           " angezeigt," + nl + einzug + " 0 von Ihnen abgewählt," + nl + einzug +
           " 0 wegen Zeitüberschreitung abgewählt," + nl + einzug + " " + std::to_string(bearbeitet) + " bearbeitet." +
           nl + nl + "Sie können 30 Punkte erreichen." + nl + "Bisher haben Sie  " + std::to_string(punkte) +
           punktwort + nl + nl + "Sie haben noch  " + std::to_string(offen) + " Fragen zu beantworten";
}

TEST_F(Uebung, StandMitNullEinemUndZweiPunkten) {
    starten();
    ticken(4);
    t.dialoge.erwarte_meldung(standtext_mit(1, 0, 0, 20, " Punkte erreicht."), "Stand dieser Übung", 64);
    klicken(fenster.statfeld);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.laufzeit, 4);
    EXPECT_TRUE(fenster.Zeit1->isActive()) << "die Übung geht weiter";

    waehlen("B");
    t.dialoge.erwarte_meldung(standtext_mit(1, 1, 1, 19, " Punkt erreicht."), "Stand dieser Übung", 64);
    klicken(fenster.statfeld);
    klicken(fenster.vor);
    waehlen("CB");
    t.dialoge.erwarte_meldung(standtext_mit(2, 2, 2, 18, " Punkte erreicht."), "Stand dieser Übung", 64);
    klicken(fenster.statfeld);
    EXPECT_TRUE(t.dialoge.erledigt());
}

TEST_F(Uebung, StandBeiOffenerFrageDannAntwort) {
    starten();
    const Aufgabensatz vorher = testhilfe::satz_lesen(zufall(), 1);
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "Stand dieser Übung", 64);
    klicken(fenster.statfeld);
    waehlen("B");
    Aufgabensatz erwartet = vorher;
    erwartet.setzen(Aufgabensatz::status, "B");
    EXPECT_EQ(testhilfe::satz_lesen(zufall(), 1).bytes(), erwartet.bytes());
}

TEST_F(Uebung, ErgebnisseMitDreissigMoeglichenPunkten) {
    starten();
    const std::vector<int> einzelne = {1, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19};  // questions with "B"
    struct Fall {
        int punkte;
        const char* note;
    };
    for (const Fall& f : {Fall{27, "Erreichte Note:  2 (-gut-) "}, Fall{28, "Erreichte Note:  1 (-sehr gut-) "},
                          Fall{24, "Erreichte Note:  3 (-befriedigend-) "}}) {
        const auto fragen = katalog();
        for (int k = 1; k <= 20; ++k) status_setzen(k, fragen[static_cast<std::size_t>(k - 1)].richtig);
        for (int i = 0; i < 30 - f.punkte; ++i) status_setzen(einzelne[static_cast<std::size_t>(i)], "A");
        fenster.zustand = Fensterzustand::ausgewertet;
        fenster.hoechste = 20;
        t.dialoge.erwarte_meldung(testhilfe::beliebig, "Ergebnis dieser Übung", 68, antwort::ja);
        klicken(fenster.statfeld);
        const std::string text = t.dialoge.gezeigt().back().text;
        EXPECT_NE(text.find("Sie haben  " + std::to_string(f.punkte) + " Punkte erreicht." + nl), std::string::npos)
            << text;
        EXPECT_NE(text.find(std::string(f.note) + nl), std::string::npos) << text;
        EXPECT_NE(text.find("     20 bearbeitet."), std::string::npos) << text;
        EXPECT_EQ(fenster.focusWidget(), fenster.uebende);
    }
}

TEST_F(Uebung, ErgebnisJaZeigtFrageEinsZurDurchsicht) {
    starten();
    waehlen("B");
    klicken(fenster.vor);
    status_setzen(3, "");  // also an open question in the review is not asked about
    fenster.zustand = Fensterzustand::ausgewertet;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "Ergebnis dieser Übung", 68, antwort::ja);
    klicken(fenster.statfeld);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.zustand, Fensterzustand::ausgewertet);
    EXPECT_EQ(status(1), "B");
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist B =  1 Zähler "));
    EXPECT_TRUE(fenster.statfeld->isEnabled());
    klicken(fenster.vor);
    klicken(fenster.vor);
    EXPECT_EQ(zustand.aktuell, 3) << "vor fragt in der Durchsicht nicht";
    EXPECT_FALSE(fenster.Zeit1->isActive());

    zustand.aktuell = 20;
    ASSERT_TRUE(fenster.aufgabe_anzeigen());
    t.dialoge.erwarte_meldung("Dateiende erreicht!", "Ende", 0)
        .erwarte_meldung(testhilfe::beliebig, "Ergebnis dieser Übung", 68, antwort::ja);
    klicken(fenster.vor);
    t.dialoge.erwarte_meldung("Dateianfang erreicht!", "Anfang der Datei", 0)
        .erwarte_meldung(testhilfe::beliebig, "Ergebnis dieser Übung", 68, antwort::ja);
    klicken(fenster.zurueck);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 1);
}

TEST_F(Uebung, ErgebnisNeinSchliesst) {
    starten();
    fenster.zustand = Fensterzustand::ausgewertet;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "Ergebnis dieser Übung", 68, antwort::nein);
    klicken(fenster.statfeld);
    EXPECT_EQ(fenster.zustand, Fensterzustand::schliesst);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
    EXPECT_EQ(zustand.aktuell, 1);
}

TEST_F(Uebung, EndeNachDemErgebnis) {
    starten();
    fenster.zustand = Fensterzustand::ausgewertet;
    t.dialoge.erwarte_meldung("Wollen Sie wirklich beenden?", "Übung beenden", 36, antwort::nein);
    klicken(fenster.uebende);
    EXPECT_FALSE(fenster.geschlossen());
    EXPECT_TRUE(testhilfe::existiert(zufall()));
    t.dialoge.erwarte_meldung("Wollen Sie wirklich beenden?", "Übung beenden", 36, antwort::ja);
    klicken(fenster.uebende);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
}

TEST_F(Uebung, DateianfangWaehrendDerUebung) {
    starten();
    ticken(3);
    t.dialoge.erwarte_meldung("Dateianfang erreicht!", "Anfang der Datei", 0);
    klicken(fenster.zurueck);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(fenster.laufzeit, 3);
    ticken(1);
    EXPECT_EQ(fenster.laufzeit, 4);
}

TEST_F(Uebung, KnoepfeNachDemZustandDerFrage) {
    starten();
    EXPECT_EQ(freigaben(), alle);
    EXPECT_EQ(fenster.bsfpause->text(), "&Pause");
    springen_zu(4);  // question 4 has no hint
    waehlen("B");
    EXPECT_EQ(freigaben(), alle);
    EXPECT_EQ(fenster.bsfpause->text(), "&Pause") << "ohne Hinweis bleibt die Pause";
    EXPECT_EQ(zustand.anwendungshilfe, "");
    klicken(fenster.zurueck);
    EXPECT_EQ(fenster.bsfpause->text(), "&Hinw.") << "Frage 3 hat einen Hinweis";
    EXPECT_TRUE(fenster.bsfpause->isEnabled());
    klicken(fenster.vor);
    EXPECT_EQ(fenster.bsfpause->text(), "&Pause");
    EXPECT_TRUE(fenster.bsfpause->isEnabled());
}

TEST_F(Uebung, NachDemLetztenKeinePauseBisZumNaechstenHinweis) {
    starten();
    springen_zu(20);
    waehlen("CA");
    std::vector<bool> waehrend;
    t.dialoge.erwarte_meldung("Dateiende erreicht!", "Ende", 0)
        .erwarte_meldung(testhilfe::beliebig, "Ergebnis dieser Übung", 68, antwort::ja,
                         [&] { waehrend = freigaben(); });
    zustand.mithinweis = 0;  // from here on the questions are shown without hint
    klicken(fenster.vor);
    EXPECT_EQ(waehrend, (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(fenster.focusWidget(), fenster.uebende);
    ASSERT_EQ(zustand.aktuell, 1);
    EXPECT_FALSE(fenster.bsfpause->isEnabled()) << "Frage 1 ohne Hinweis";
    zustand.mithinweis = 1;
    klicken(fenster.vor);
    EXPECT_TRUE(fenster.bsfpause->isEnabled());
    EXPECT_EQ(fenster.bsfpause->text(), "&Hinw.");
}

TEST_F(Uebung, HinweisUeberDenKnopfUndDieGesichter) {
    starten();
    waehlen("B");
    klicken(fenster.bsfpause);
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"U_G_VST.HLP", 11}}));
    klicken(fenster.Img[1]);
    EXPECT_EQ(t.hilfe.aufrufe.size(), 2u);

    springen_zu(4);
    waehlen("A");
    fenster.Picuhr->rechteck(0, 0, 10, 10, farbe::rot);
    t.dialoge.erwarte_meldung("Für diese Frage ist leider keine Lösungshilfe vorhanden", "Keine Lösungshilfe", 64);
    klicken(fenster.Img[0]);
    EXPECT_EQ(fenster.Picuhr->bild().pixelColor(5, 5), farbe::hellcyan) << "die Uhr ist geleert";
    EXPECT_EQ(t.hilfe.aufrufe.size(), 2u);
}

TEST_F(Uebung, HilfetasteNurBeiEinerAusgewertetenFrageMitHinweis) {
    starten();
    fenster.hilfetaste();
    EXPECT_TRUE(t.hilfe.aufrufe.empty()) << "offene Frage: kein Hinweis";
    waehlen("B");
    fenster.hilfetaste();
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"U_G_VST.HLP", 11}}));
}

TEST_F(Uebung, PauseHaeltDieUhrAn) {
    starten();
    ticken(7);
    t.dialoge.erwarte_meldung("Ende mit 'OK'", "Pause", 0, antwort::ok, [&] { ticken(50); });
    klicken(fenster.bsfpause);
    EXPECT_EQ(fenster.laufzeit, 7);
    EXPECT_EQ(zustand.aktuell, 1) << "keine Zeitüberschreitung in der Pause";
    ticken(1);
    EXPECT_EQ(fenster.laufzeit, 8);
}

TEST_F(Uebung, KeineZeitueberschreitungWaehrendDerAbwahlfrage) {
    zustand.sekunden = 10;
    starten();
    ticken(9);
    t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::nein, [&] { ticken(5); });
    klicken(fenster.vor);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(status(2), "") << "nichts in die nächste Frage gespeichert";
    ticken(1);
    EXPECT_EQ(status(1), "*");
    EXPECT_EQ(zustand.aktuell, 2);
}

TEST_F(Uebung, UhrbildEinUndAusUndHintergrundklick) {
    starten();
    klicken(fenster.Imguhr);
    EXPECT_TRUE(fenster.Picuhr->isHidden());
    klicken(fenster.Imguhr);
    EXPECT_TRUE(fenster.Picuhr->isVisible());
    ticken(10);
    EXPECT_EQ(fenster.Picuhr->bild().pixelColor(20, 2), farbe::gruen);
    QTest::mouseClick(&fenster, Qt::LeftButton, {}, QPoint(638, 100));
    EXPECT_EQ(fenster.Picuhr->bild().pixelColor(20, 2), farbe::hellcyan);
    ticken(1);
    EXPECT_EQ(fenster.Picuhr->bild().pixelColor(20, 2), farbe::gruen) << "der nächste Schlag zeichnet wieder";
    QTest::mouseDClick(&fenster, Qt::LeftButton, {}, QPoint(638, 100));
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"LXKVTHLP.HLP", 30}}));
}

TEST_F(Uebung, SchreibfehlerBeendetDieUebungSauber) {
    starten();
    t.dateien.fehlerplan().schreibfehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                              [&] { t.dateien.fehlerplan().schreibfehler_nach = -1; });
    waehlen("B");
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_NE(t.dialoge.gezeigt().back().text.find("Die Übung wird beendet."), std::string::npos);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(fenster.Zeit1->isActive());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
    ticken(100);  // a tick after closing does nothing
    EXPECT_EQ(t.dialoge.gezeigt().size(), 1u);
}

TEST_F(Uebung, LesefehlerBeimVorBeendetDieUebungSauber) {
    starten();
    waehlen("B");
    t.dateien.fehlerplan().lesefehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                              [&] { t.dateien.fehlerplan().lesefehler_nach = -1; });
    klicken(fenster.vor);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
}

TEST_F(Uebung, LesefehlerImStand) {
    starten();
    t.dateien.fehlerplan().lesefehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, antwort::ok,
                              [&] { t.dateien.fehlerplan().lesefehler_nach = -1; });
    klicken(fenster.statfeld);
    EXPECT_TRUE(fenster.geschlossen());
}

TEST_F(Uebung, TastaturBedienung) {
    starten();
    fenster.activateWindow();
    QApplication::processEvents();
    const std::pair<QPushButton*, QKeySequence> zugriff[] = {
        {fenster.zurueck, QKeySequence(Qt::ALT | Qt::Key_Z)},  {fenster.vor, QKeySequence(Qt::ALT | Qt::Key_V)},
        {fenster.statfeld, QKeySequence(Qt::ALT | Qt::Key_S)}, {fenster.bsfpause, QKeySequence(Qt::ALT | Qt::Key_P)},
        {fenster.uebende, QKeySequence(Qt::ALT | Qt::Key_N)},  {fenster.wahl[0], QKeySequence(Qt::ALT | Qt::Key_A)},
        {fenster.wahl[5], QKeySequence(Qt::ALT | Qt::Key_F)}};
    for (const auto& [knopf, taste] : zugriff) {
        EXPECT_EQ(knopf->shortcut(), taste) << knopf->objectName().toStdString();
    }
    QTest::keyClick(fenster.Frage, Qt::Key_B, Qt::AltModifier);
    // No event loop turn in between: the access key chose the answer at once, without Qt's click animation.
    EXPECT_EQ(status(1), "B") << "Alt+B wählt B sofort";
    ASSERT_EQ(fenster.focusWidget(), fenster.vor);
    QTest::keyClick(fenster.vor, Qt::Key_Return);
    EXPECT_EQ(zustand.aktuell, 2) << "Enter auf Vor blättert weiter";
    QTest::keyClick(fenster.antwortfeld[0], Qt::Key_X);
    EXPECT_EQ(fenster.antwortfeld[0]->toPlainText(), "a") << "Tasten in den Antworten werden verworfen";
    QTest::keyClick(fenster.vor, Qt::Key_Escape);
    EXPECT_TRUE(fenster.isVisible()) << "Escape schließt das Fenster nicht";
}

TEST_F(Uebung, NachDemSchliessenGehoertDerHinweisNichtMehrZurHilfetaste) {
    starten();
    waehlen("B");
    ASSERT_EQ(zustand.anwendungshilfe, "U_G_VST.HLP");
    t.dialoge.erwarte_meldung("Wollen Sie eine Auswertung bevor Sie beenden?", "Übung beenden", 36, antwort::nein);
    klicken(fenster.uebende);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_EQ(zustand.anwendungshilfe, "");
}

}  // namespace
}  // namespace lexim
