// The question area on a small window of its own that finishes the display the simplest way: an answered
// question shows its evaluation.

#include <gtest/gtest.h>
#include <QTest>

#include "antworten/antwortfenster.hpp"
#include "kern/arbeitsdateien.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::Testfrage;

Fragebereichsmasse probemasse(const QColor& drei_antworten) {
    Fragebereichsmasse m;
    m.kopf = {90, 30, 4215, 360};
    m.frage = {90, 420, 4215, 4095};
    m.bzf2ant = {84, 4560, 4215, 375};
    m.zeilen_oben = {30, 1110, 2190, 3270, 4350, 5430};
    m.bilder_oben = {30, 1140, 2220, 3300, 4350, 5460};
    m.drei_antworten = drei_antworten;
    m.fehlerfolge = "Die Probe wird beendet.";
    return m;
}

class Probefenster : public Antwortfenster {
public:
    Probefenster(Programmzustand& zustand, Plattform& plattform, const QColor& drei = farbe::rot)
        : Antwortfenster(zustand, plattform, 30, probemasse(drei), nullptr) {}

    int offen_gemeldet = 0;
    int verworfen = 0;
    std::optional<bool> mit_hinweis;

protected:
    void anzeige_abschliessen() override {
        if (antwort.empty()) return;
        for (QPushButton* k : wahl) k->setEnabled(false);
        auswertung_zeigen();
    }
    void nach_auswertung(bool hinweis) override { mit_hinweis = hinweis; }
    void wahl_geklickt(int zeile) override {
        buchstabe = std::string(1, static_cast<char>('A' + zeile));
        wahl[static_cast<std::size_t>(zeile)]->setEnabled(false);
        antwort_buchen();
    }
    void auswahl_offen() override { ++offen_gemeldet; }
    void antwort_fertig() override {
        antwort = eingabe;
        if (satz_schreiben()) aufgabe_anzeigen();
    }
    void auswahl_verworfen() override { ++verworfen; }
};

class Fragebereich : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        testhilfe::gesichter_bereitstellen(t.ordner);
        zustand.mithinweis = 1;
        zustand.hinweisdatei = "U_G_VST.HLP";
    }
    void TearDown() override {
        if (!fenster.geschlossen()) fenster.schliessen();
        testhilfe::Fenstertest::TearDown();
    }

    // Writes the questions as "ZUFALL.TMP" and shows question `nummer`.
    void zeigen(const std::vector<Testfrage>& fragen, int nummer = 1) {
        testhilfe::saetze_schreiben(zufall(), fragen);
        zustand.anzfragen = static_cast<int>(fragen.size());
        zustand.aktuell = nummer;
        fenster.show();
        ASSERT_TRUE(fenster.aufgabe_anzeigen());
    }
    void klicken(char buchstabe) {
        QTest::mouseClick(fenster.wahl[static_cast<std::size_t>(buchstabe - 'A')], Qt::LeftButton);
    }
    std::filesystem::path zufall() const { return t.ordner / zufallsdatei; }

    testhilfe::Testplattform t;
    Programmzustand zustand;
    Probefenster fenster{zustand, t.plattform};
};

std::vector<int> sichtbare_zeilen(const Probefenster& f) {
    std::vector<int> zeilen;
    for (int i = 0; i < 6; ++i) {
        const auto z = static_cast<std::size_t>(i);
        EXPECT_EQ(f.wahl[z]->isVisible(), f.antwortfeld[z]->isVisible()) << i;
        if (f.wahl[z]->isVisible()) zeilen.push_back(i);
    }
    return zeilen;
}

TEST_F(Fragebereich, KopfFrageUndAntwortenAlsReinerText) {
    Testfrage erste;
    Testfrage zweite;
    zweite.text = "Was gilt bei <b>Lieferungen</b> & Leistungen?";
    zweite.antworten = {"Antwort <i>A</i>", "B", "C", "D"};
    zeigen({erste, zweite, erste}, 2);
    EXPECT_EQ(fenster.Txtkopf->text(), "Frage  2 von  3");
    EXPECT_EQ(fenster.Frage->toPlainText(), "Was gilt bei <b>Lieferungen</b> & Leistungen?");
    EXPECT_EQ(fenster.antwortfeld[0]->toPlainText(), "Antwort <i>A</i>");
    EXPECT_EQ(fenster.antwortfeld[0]->accessibleName(), "Antwort <i>A</i>");
    EXPECT_EQ(fenster.antwortfeld[3]->toPlainText(), "D");
    EXPECT_TRUE(fenster.antwortfeld[0]->isReadOnly());
    EXPECT_EQ(fenster.bzf2ant->textFormat(), Qt::PlainText);
    EXPECT_EQ(zustand.satz.feld(Aufgabensatz::fragetext), zweite.text) << "satz hält die gezeigte Frage";
}

TEST_F(Fragebereich, DieVierAnordnungenDerZeilen) {
    struct Fall {
        std::vector<std::string> antworten;
        std::vector<int> zeilen;
        std::vector<std::pair<int, int>> lagen;  // top / height in twips of the rows shown
    };
    const std::string x = "x";
    const std::vector<Fall> faelle = {
        {{x, x, x, "", "", x}, {0, 1, 2}, {{121, 1335}, {2400, 1335}, {4680, 1335}}},
        {{x, x, x, x}, {0, 1, 2, 3}, {{121, 1335}, {1680, 1335}, {3240, 1335}, {4800, 1215}}},
        {{x, x, x, "", x}, {0, 1, 2, 3, 4}, {{121, 1095}, {1320, 1095}, {2520, 1095}, {3720, 1095}, {4920, 1095}}},
        {{x, x, x, x, x, x},
         {0, 1, 2, 3, 4, 5},
         {{30, 981}, {1087, 981}, {2174, 981}, {3261, 981}, {4348, 981}, {5435, 981}}},
    };
    for (const Fall& f : faelle) {
        Testfrage frage;
        frage.antworten = f.antworten;
        zeigen({frage});
        EXPECT_EQ(sichtbare_zeilen(fenster), f.zeilen);
        for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
            const QRect soll = twips_rechteck(4343, f.lagen[i].first, 574, f.lagen[i].second);
            EXPECT_EQ(fenster.wahl[i]->geometry(), soll) << f.zeilen.size() << " Zeilen, Zeile " << i;
            EXPECT_EQ(fenster.antwortfeld[i]->geometry(),
                      twips_rechteck(4958, f.lagen[i].first, 4575, f.lagen[i].second));
            EXPECT_EQ(fenster.Img[i]->y(), soll.y());
            EXPECT_TRUE(fenster.Img[i]->isHidden());
        }
    }
    EXPECT_EQ(fenster.antwortfeld[3]->toPlainText(), "x");
}

TEST_F(Fragebereich, LuekeBeiDZeigtFuenfZeilenMitLeeremD) {
    Testfrage frage;
    frage.antworten = {"a", "b", "c", "", "e"};
    zeigen({frage});
    EXPECT_EQ(sichtbare_zeilen(fenster), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(fenster.antwortfeld[3]->toPlainText(), "");
    EXPECT_EQ(fenster.antwortfeld[4]->toPlainText(), "e");
}

TEST_F(Fragebereich, AnzahlDerRichtigenAntwortenImSchild) {
    struct Fall {
        const char* richtig;
        const char* text;
        QColor hintergrund;
        QColor schrift;
    };
    for (const Fall& f : {Fall{"B", " 1 Antwort! ", farbe::gruen, farbe::schwarz},
                          Fall{"AC", " 2 Antworten! ", farbe::blau, farbe::weiss},
                          Fall{"ABD", " 3 Antworten! ", farbe::rot, farbe::weiss}}) {
        Testfrage frage;
        frage.richtig = f.richtig;
        frage.antworten = {"a", "b", "c", "d"};
        zeigen({frage});
        EXPECT_EQ(fenster.bzf2ant->text(), f.text);
        EXPECT_EQ(hintergrund(fenster.bzf2ant), f.hintergrund) << f.richtig;
        EXPECT_EQ(textfarbe(fenster.bzf2ant), f.schrift) << f.richtig;
        EXPECT_TRUE(fenster.bzf2ant->isVisible());
        EXPECT_EQ(zustand.anzrichtig, static_cast<int>(std::string(f.richtig).size()));
    }
}

TEST_F(Fragebereich, DreiAntwortenInDerFarbeDesFensters) {
    Probefenster magenta(zustand, t.plattform, farbe::magenta);
    Testfrage frage;
    frage.richtig = "ABC";
    testhilfe::saetze_schreiben(zufall(), {frage});
    zustand.anzfragen = 1;
    ASSERT_TRUE(magenta.aufgabe_anzeigen());
    EXPECT_EQ(magenta.bzf2ant->text(), " 3 Antworten! ");
    EXPECT_EQ(hintergrund(magenta.bzf2ant), farbe::magenta);
    magenta.schliessen();
}

TEST_F(Fragebereich, ZweiRichtigeGeklicktCDannB) {
    Testfrage frage;
    frage.richtig = "AC";
    frage.antworten = {"a", "b", "c", "d"};
    zeigen({frage});
    const QRect knopf_b = fenster.wahl[1]->geometry();
    const QRect knopf_c = fenster.wahl[2]->geometry();

    klicken('C');
    EXPECT_EQ(fenster.offen_gemeldet, 1);
    EXPECT_FALSE(fenster.wahl[2]->isEnabled());
    EXPECT_TRUE(fenster.wahl[1]->isEnabled());
    EXPECT_EQ(testhilfe::status_von(zufall(), 1), "") << "noch nichts gespeichert";
    klicken('B');

    EXPECT_EQ(testhilfe::status_von(zufall(), 1), "CB");
    EXPECT_EQ(fenster.antwort, "CB");
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist A und C =  1 Zähler "));
    EXPECT_EQ(hintergrund(fenster.bzf2ant), farbe::gelb);
    EXPECT_EQ(textfarbe(fenster.bzf2ant), farbe::schwarz);
    for (std::size_t richtig : {0u, 2u}) {
        EXPECT_EQ(hintergrund(fenster.antwortfeld[richtig]), farbe::blau) << richtig;
        EXPECT_EQ(textfarbe(fenster.antwortfeld[richtig]), farbe::weiss) << richtig;
    }
    for (std::size_t falsch : {1u, 3u}) {
        EXPECT_EQ(hintergrund(fenster.antwortfeld[falsch]), farbe::weiss) << falsch;
        EXPECT_EQ(textfarbe(fenster.antwortfeld[falsch]), farbe::hellgrau) << falsch;
    }
    EXPECT_TRUE(fenster.Img[0]->isHidden());
    EXPECT_TRUE(fenster.Img[3]->isHidden());
    ASSERT_TRUE(fenster.Img[2]->isVisible());
    ASSERT_TRUE(fenster.Img[1]->isVisible());
    EXPECT_EQ(fenster.Img[2]->icondatei(), "face03.ico");
    EXPECT_EQ(fenster.Img[1]->icondatei(), "face01.ico");
    EXPECT_FALSE(fenster.Img[2]->pixmap().isNull());
    EXPECT_EQ(fenster.Img[2]->cursor().shape(), Qt::PointingHandCursor);

    // The face in the upper half of the button's place, the button in the lower half.
    for (auto [zeile, vorher] : {std::pair{std::size_t{1}, knopf_b}, std::pair{std::size_t{2}, knopf_c}}) {
        const QRect bild = fenster.Img[zeile]->geometry();
        const QRect knopf = fenster.wahl[zeile]->geometry();
        EXPECT_EQ(bild.top(), vorher.top());
        EXPECT_EQ(bild.height(), vorher.height() / 2);
        EXPECT_EQ(knopf.top(), vorher.top() + vorher.height() / 2);
        EXPECT_EQ(knopf.bottom(), vorher.bottom());
        EXPECT_EQ(knopf.left(), vorher.left());
        EXPECT_EQ(knopf.width(), vorher.width());
    }
    EXPECT_EQ(fenster.wahl[0]->geometry(), twips_rechteck(4343, 121, 574, 1335)) << "A wurde nicht gewählt";
    for (QPushButton* k : fenster.wahl) EXPECT_FALSE(k->isEnabled());
}

TEST_F(Fragebereich, EineRichtigeAntwortTrefferUndFehlgriff) {
    struct Fall {
        char klick;
        const char* zeile;
        const char* gesicht;
    };
    for (const Fall& f : {Fall{'B', " Richtig ist B =  1 Zähler ", "face03.ico"},
                          Fall{'D', " Richtig ist B =  0 Zähler ", "face01.ico"}}) {
        Testfrage frage;
        frage.richtig = "B";
        frage.antworten = {"a", "b", "c", "d"};
        zeigen({frage});
        klicken(f.klick);
        EXPECT_EQ(testhilfe::status_von(zufall(), 1), std::string(1, f.klick));
        EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(f.zeile));
        const auto zeile = static_cast<std::size_t>(f.klick - 'A');
        EXPECT_TRUE(fenster.Img[zeile]->isVisible());
        EXPECT_EQ(fenster.Img[zeile]->icondatei(), f.gesicht);
        EXPECT_EQ(hintergrund(fenster.antwortfeld[1]), farbe::blau) << "B ist hervorgehoben";
        int gesichter = 0;
        for (auto* bild : fenster.Img) gesichter += bild->isVisible() ? 1 : 0;
        EXPECT_EQ(gesichter, 1);
    }
}

TEST_F(Fragebereich, DieBewertungIstFuerVorleserBenannt) {
    Testfrage frage;
    frage.richtig = "BC";
    frage.antworten = {"a", "b", "c", "d"};
    zeigen({frage});
    klicken('B');
    klicken('D');
    EXPECT_EQ(fenster.Img[1]->accessibleName(), QString::fromUtf8("B: richtig gewählt"));
    EXPECT_EQ(fenster.Img[3]->accessibleName(), QString::fromUtf8("D: falsch gewählt"));
    const QString erwartet[] = {"", QString::fromUtf8("richtig gewählt"),
                                QString::fromUtf8("richtige Antwort nicht gewählt"),
                                QString::fromUtf8("falsch gewählt")};
    for (std::size_t z = 0; z < 4; ++z) EXPECT_EQ(fenster.antwortfeld[z]->accessibleDescription(), erwartet[z]) << z;
    zeigen({Testfrage{}});
    EXPECT_TRUE(fenster.antwortfeld[1]->accessibleDescription().isEmpty()) << "die nächste Frage ist nicht bewertet";
}

TEST_F(Fragebereich, DreiRichtigeInDerReihenfolgeDesKlickens) {
    Testfrage frage;
    frage.richtig = "ABD";
    frage.antworten = {"a", "b", "c", "d", "e"};
    zeigen({frage});
    klicken('D');
    klicken('A');
    EXPECT_EQ(fenster.offen_gemeldet, 2);
    klicken('E');
    EXPECT_EQ(testhilfe::status_von(zufall(), 1), "DAE");
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist A, B und D =  2 Zähler "));
    EXPECT_EQ(fenster.Img[3]->icondatei(), "face03.ico");
    EXPECT_EQ(fenster.Img[0]->icondatei(), "face03.ico");
    EXPECT_EQ(fenster.Img[4]->icondatei(), "face01.ico");
    EXPECT_TRUE(fenster.Img[1]->isHidden()) << "B wurde nicht gewählt";
}

TEST_F(Fragebereich, AbgewaehlteFrageOhneGesichter) {
    Testfrage frage;
    frage.richtig = "AC";
    for (const char* status : {"#", "*", "-"}) {
        frage.status = status;
        zeigen({frage});
        for (auto* bild : fenster.Img) EXPECT_TRUE(bild->isHidden()) << status;
        EXPECT_EQ(hintergrund(fenster.antwortfeld[0]), farbe::blau);
        EXPECT_EQ(hintergrund(fenster.antwortfeld[2]), farbe::blau);
        EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist A und C =  0 Zähler "));
        for (QPushButton* k : fenster.wahl) EXPECT_FALSE(k->isEnabled());
    }
}

TEST_F(Fragebereich, BeantworteteFrageZweimalGezeigtGleicheLage) {
    Testfrage frage;
    frage.richtig = "AC";
    frage.status = "CA";
    Testfrage offen;
    offen.antworten = {"a", "b", "c", "d", "e", "f"};
    testhilfe::saetze_schreiben(zufall(), {frage, offen});
    zustand.anzfragen = 2;
    fenster.show();
    auto lage = [&] {  // of the three rows the answered question shows
        std::vector<QRect> l;
        for (int i = 0; i < 3; ++i) {
            l.push_back(fenster.wahl[static_cast<std::size_t>(i)]->geometry());
            l.push_back(fenster.Img[static_cast<std::size_t>(i)]->geometry());
        }
        return l;
    };
    zustand.aktuell = 1;
    ASSERT_TRUE(fenster.aufgabe_anzeigen());
    const auto erste = lage();
    ASSERT_TRUE(fenster.aufgabe_anzeigen());
    EXPECT_EQ(lage(), erste) << "dieselbe Frage noch einmal";
    zustand.aktuell = 2;
    ASSERT_TRUE(fenster.aufgabe_anzeigen());
    EXPECT_EQ(fenster.wahl[0]->geometry(), twips_rechteck(4343, 30, 574, 981)) << "A wieder an seinem Platz";
    zustand.aktuell = 1;
    ASSERT_TRUE(fenster.aufgabe_anzeigen());
    EXPECT_EQ(lage(), erste) << "nach einer anderen Frage";
}

TEST_F(Fragebereich, OffeneFrageNachEinerAuswertung) {
    Testfrage beantwortet;
    beantwortet.status = "D";
    Testfrage offen;
    zeigen({beantwortet, offen});
    zustand.aktuell = 2;
    ASSERT_TRUE(fenster.aufgabe_anzeigen());
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(fenster.wahl[i]->isEnabled()) << i;
        EXPECT_TRUE(fenster.Img[i]->isHidden()) << i;
        EXPECT_EQ(hintergrund(fenster.antwortfeld[i]), farbe::weiss) << i;
        EXPECT_EQ(textfarbe(fenster.antwortfeld[i]), farbe::schwarz) << i;
    }
    EXPECT_EQ(fenster.bzf2ant->text(), " 1 Antwort! ");
}

TEST_F(Fragebereich, HalbeWahlWirdBeiDerNaechstenAnzeigeVerworfen) {
    Testfrage frage;
    frage.richtig = "AB";
    zeigen({frage});
    klicken('C');
    EXPECT_EQ(fenster.auswahl.klicks, 1);
    ASSERT_TRUE(fenster.aufgabe_anzeigen());
    EXPECT_EQ(fenster.verworfen, 1);
    EXPECT_TRUE(fenster.auswahl.leer());
    EXPECT_TRUE(fenster.wahl[2]->isEnabled());
    klicken('A');
    klicken('B');
    EXPECT_EQ(testhilfe::status_von(zufall(), 1), "AB") << "das C der verworfenen Wahl kam nicht an";
}

TEST_F(Fragebereich, SpeichernLaesstDieUebrigenFelderUnveraendert) {
    Testfrage frage;
    frage.richtig = "AC";
    frage.text = "Frage mit Text";
    testhilfe::saetze_schreiben(zufall(), {Testfrage{}, frage, Testfrage{}});
    const std::string vorher = testhilfe::datei_lesen(zufall());
    zustand.anzfragen = 3;
    zustand.aktuell = 2;
    fenster.show();
    ASSERT_TRUE(fenster.aufgabe_anzeigen());
    klicken('C');
    klicken('A');
    const std::string nachher = testhilfe::datei_lesen(zufall());
    ASSERT_EQ(nachher.size(), vorher.size());
    std::string erwartet = vorher;
    erwartet.replace(Aufgabensatz::laenge + 3730, 5, "CA   ");
    EXPECT_EQ(nachher, erwartet);
}

TEST_F(Fragebereich, HinweisBeimKlickAufEinGesicht) {
    struct Fall {
        const char* hilfenr;
        int kontext;
    };
    for (const Fall& f : {Fall{"12", 22}, Fall{"", 10}, Fall{"abc", 10}, Fall{"32757", 32767}, Fall{"40000", 32767},
                          Fall{"99999", 32767}, Fall{"-9999", -9989}}) {
        Testfrage frage;
        frage.status = "B";
        frage.hilfenr = f.hilfenr;
        zeigen({frage});
        EXPECT_EQ(fenster.mit_hinweis, true);
        EXPECT_EQ(zustand.anwendungshilfe, "U_G_VST.HLP") << "die Hilfetaste öffnet den Hinweis";
        EXPECT_EQ(zustand.hilfekontext, f.kontext);
        t.hilfe.aufrufe.clear();
        fenster.Picuhr->rechteck(2, 0, 100, 31, farbe::gruen);
        QTest::mouseClick(fenster.Img[1], Qt::LeftButton);
        EXPECT_EQ(fenster.Picuhr->bild().pixelColor(50, 15), farbe::hellcyan) << "das Uhrbild ist geleert";
        EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"U_G_VST.HLP", f.kontext}})) << f.hilfenr;
        EXPECT_EQ(fenster.fensterhilfe(), f.kontext);
    }
}

TEST_F(Fragebereich, OhneLoesungshilfeEineMeldung) {
    struct Fall {
        const char* ohnehinweis;
        int mithinweis;
    };
    for (const Fall& f : {Fall{"x", 1}, Fall{"", 0}}) {
        zustand.anwendungshilfe = "alt.HLP";
        zustand.mithinweis = f.mithinweis;
        Testfrage frage;
        frage.status = "B";
        frage.ohnehinweis = f.ohnehinweis;
        zeigen({frage});
        EXPECT_EQ(fenster.mit_hinweis, false);
        EXPECT_EQ(zustand.anwendungshilfe, "") << "die Hilfetaste öffnet nichts";
        t.dialoge.erwarte_meldung("Für diese Frage ist leider keine Lösungshilfe vorhanden", "Keine Lösungshilfe", 64);
        QTest::mouseClick(fenster.Img[1], Qt::LeftButton);
        EXPECT_TRUE(t.dialoge.erledigt());
        EXPECT_TRUE(t.hilfe.aufrufe.empty());
    }
}

TEST_F(Fragebereich, FehlendesGesichtBleibtLeer) {
    std::filesystem::remove(t.ordner / "face03.ico");
    Testfrage frage;
    frage.status = "B";
    zeigen({frage});
    EXPECT_TRUE(fenster.Img[1]->isVisible());
    EXPECT_EQ(fenster.Img[1]->icondatei(), "face03.ico");
    EXPECT_TRUE(fenster.Img[1]->pixmap().isNull());
    EXPECT_EQ(fenster.bzf2ant->text(), QString::fromUtf8(" Richtig ist B =  1 Zähler "));
}

TEST_F(Fragebereich, LesefehlerMeldetFehlerUndSchliesst) {
    testhilfe::saetze_schreiben(zufall(), {Testfrage{}});
    zustand.anzfragen = 1;
    fenster.show();
    t.dateien.fehlerplan().lesefehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, 1,
                              [&] { t.dateien.fehlerplan().lesefehler_nach = -1; });
    EXPECT_FALSE(fenster.aufgabe_anzeigen());
    ASSERT_EQ(t.dialoge.gezeigt().size(), 1u);
    EXPECT_NE(t.dialoge.gezeigt()[0].text.find("ZUFALL.TMP"), std::string::npos);
    EXPECT_NE(t.dialoge.gezeigt()[0].text.find("Die Probe wird beendet."), std::string::npos);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_FALSE(testhilfe::existiert(zufall())) << "aufgeräumt";
}

TEST_F(Fragebereich, SchreibfehlerMeldetFehlerUndSchliesst) {
    zeigen({Testfrage{}});
    t.dateien.fehlerplan().schreibfehler_nach = 0;
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48, 1,
                              [&] { t.dateien.fehlerplan().schreibfehler_nach = -1; });
    klicken('B');
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
}

TEST_F(Fragebereich, VerschwundeneFragendateiWirdNichtNeuAngelegt) {
    zeigen({Testfrage{}});
    std::filesystem::remove(zufall());
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER", 48);
    klicken('B');
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_NE(t.dialoge.gezeigt().at(0).text.find("53"), std::string::npos);
    EXPECT_TRUE(fenster.geschlossen());
    EXPECT_FALSE(testhilfe::existiert(zufall()));
}

}  // namespace
}  // namespace lexim
