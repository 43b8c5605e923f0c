#include <gtest/gtest.h>

#include <functional>

#include "katalog/austausch/leximvermerk.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "katalog/satzpruefung.hpp"
#include "testhilfe/fragenbau.hpp"

namespace lexim {
namespace {

Fremdfrage mehrfachauswahl(std::size_t antworten = 4, const std::string& richtig = "B") {
    Fremdfrage frage;
    frage.nummer = 1;
    frage.text = "Welche Antwort stimmt?";
    for (std::size_t i = 0; i < antworten; ++i) {
        frage.antworten.push_back(
            {"Antwort " + antwortbuchstabe(i), richtig.find(antwortbuchstabe(i)) != std::string::npos, {}});
    }
    return frage;
}

TEST(Uebernahme, EineMehrfachauswahlWirdEinSatzOhneHinweis) {
    const Uebernahme u = uebernehmen(mehrfachauswahl(4, "BD"));
    ASSERT_TRUE(u.satz) << u.grund;
    const Aufgabensatz& s = *u.satz;
    EXPECT_EQ(s.feld(Aufgabensatz::fragetext), "Welche Antwort stimmt?");
    EXPECT_EQ(s.antwort(0), "Antwort A");
    EXPECT_EQ(s.antwort(3), "Antwort D");
    EXPECT_EQ(s.antwort(4), "");
    EXPECT_EQ(s.feld(Aufgabensatz::richtig), "BD");
    EXPECT_EQ(s.feld(Aufgabensatz::ohnehinweis), "X");
    for (const auto feld : {Aufgabensatz::zusatz1, Aufgabensatz::hilfenr, Aufgabensatz::zusatz2, Aufgabensatz::zusatz3,
                            Aufgabensatz::status}) {
        EXPECT_EQ(s.feld(feld), "") << feldname(feld);
    }
    EXPECT_TRUE(u.aenderungen.empty());
    EXPECT_TRUE(satz_befunde(s).empty()) << satz_befunde(s)[0];
}

TEST(Uebernahme, UebergangeneFragenMitGrund) {
    struct Fall {
        const char* name;
        std::function<void(Fremdfrage&)> aendern;
        std::string grund;
    };
    const std::vector<Fall> faelle = {
        {"Fragetyp", [](Fremdfrage& f) { f.typ = "truefalse"; }, "Fragetyp truefalse wird nicht übernommen"},
        {"Fragetyp ohne Namen", [](Fremdfrage& f) { f.typ = ""; }, "Fragetyp (ohne Namen) wird nicht übernommen"},
        {"vom Leser", [](Fremdfrage& f) { f.hindernis = "mehr als ein Antwortblock { }"; },
         "mehr als ein Antwortblock { }"},
        {"sieben Antworten", [](Fremdfrage& f) { f = mehrfachauswahl(7); }, "7 Antworten, höchstens 6"},
        {"zwei Antworten", [](Fremdfrage& f) { f = mehrfachauswahl(2); }, "2 Antworten, mindestens 3"},
        {"eine Antwort", [](Fremdfrage& f) { f = mehrfachauswahl(1, "A"); }, "1 Antwort, mindestens 3"},
        {"keine richtige", [](Fremdfrage& f) { f = mehrfachauswahl(4, ""); }, "keine richtige Antwort"},
        {"vier richtige", [](Fremdfrage& f) { f = mehrfachauswahl(5, "ABCD"); }, "4 richtige Antworten, höchstens 3"},
        {"leerer Fragetext", [](Fremdfrage& f) { f.text.clear(); }, "Fragetext ist leer"},
        {"zu wenige ohne die leere", [](Fremdfrage& f) { f = mehrfachauswahl(3, "A"); f.antworten[1].text.clear(); },
         "2 Antworten, mindestens 3 (ohne die leeren)"},
        {"die leere war die richtige", [](Fremdfrage& f) { f.antworten[1].text.clear(); },
         "keine richtige Antwort (ohne die leeren)"},
    };
    for (const Fall& fall : faelle) {
        Fremdfrage frage = mehrfachauswahl();
        fall.aendern(frage);
        const Uebernahme u = uebernehmen(frage);
        EXPECT_FALSE(u.satz) << fall.name;
        EXPECT_EQ(u.grund, fall.grund) << fall.name;
    }
    for (std::size_t antworten = 3; antworten <= 6; ++antworten) {
        for (const std::string richtig : {"A", "AC", "ABC"}) {
            EXPECT_TRUE(uebernehmen(mehrfachauswahl(antworten, richtig)).satz) << antworten << " " << richtig;
        }
    }
}

// A blank answer (a blank line in the platform's editor) is left out, not the whole question.
TEST(Uebernahme, EineLeereAntwortEntfaellt) {
    Fremdfrage frage = mehrfachauswahl(5, "D");
    frage.antworten[1].text.clear();
    const Uebernahme u = uebernehmen(frage);
    ASSERT_TRUE(u.satz) << u.grund;
    EXPECT_EQ(u.satz->antwort(0), "Antwort A");
    EXPECT_EQ(u.satz->antwort(1), "Antwort C");
    EXPECT_EQ(u.satz->antwort(3), "Antwort E");
    EXPECT_EQ(u.satz->antwort(4), "");
    EXPECT_EQ(u.satz->feld(Aufgabensatz::richtig), "C") << "der Schlüssel folgt seiner Antwort";
    EXPECT_EQ(u.aenderungen, std::vector<std::string>{"leere Antwort B weggelassen"});
    EXPECT_TRUE(satz_befunde(*u.satz).empty());
}

// Shares of the grade: the keys are the answers the platform gives full marks, partial credit beside them is
// dropped and said so, and a share Moodle refuses is warned of.
TEST(Uebernahme, SchluesselAusGewichten) {
    struct Fall {
        const char* name;
        std::vector<std::optional<double>> prozent;
        std::string richtig;
        std::vector<std::string> aenderungen;
        std::vector<std::string> hinweise;
    };
    const std::vector<Fall> faelle = {
        {"eine volle, eine halbe", {100.0, 50.0, 0.0, 0.0}, "A",
         {"Antwort B mit 50 % als falsch übernommen (richtig ist nur, was die volle Punktzahl gibt)"}, {}},
        {"zwei volle", {100.0, 0.0, 100.0}, "AC", {}, {}},
        {"geteilt, keine volle", {50.0, 50.0, -100.0, 0.0}, "AB", {}, {}},
        {"drei Drittel", {33.33333, 33.33333, 33.33333, -100.0}, "ABC", {}, {}},
        {"33 statt 33,33333", {33.0, 33.0, 34.0, 0.0}, "ABC", {},
         {"Moodle nimmt die Bewertung 33 % von Antwort A nicht an (nur Werte wie 50 %, 33,33333 %, 25 %)",
          "Moodle nimmt die Bewertung 33 % von Antwort B nicht an (nur Werte wie 50 %, 33,33333 %, 25 %)",
          "Moodle nimmt die Bewertung 34 % von Antwort C nicht an (nur Werte wie 50 %, 33,33333 %, 25 %)"}},
        {"ohne Gewichte bleibt", {std::nullopt, std::nullopt, std::nullopt}, "B", {}, {}},
    };
    for (const Fall& fall : faelle) {
        Fremdfrage frage = mehrfachauswahl(fall.prozent.size(), "B");
        for (std::size_t i = 0; i < fall.prozent.size(); ++i) frage.antworten[i].prozent = fall.prozent[i];
        schluessel_festlegen(frage);
        std::string richtig;
        for (std::size_t i = 0; i < frage.antworten.size(); ++i) {
            if (frage.antworten[i].richtig) richtig += antwortbuchstabe(i);
        }
        EXPECT_EQ(richtig, fall.richtig) << fall.name;
        EXPECT_EQ(frage.aenderungen, fall.aenderungen) << fall.name;
        EXPECT_EQ(frage.hinweise, fall.hinweise) << fall.name;
    }
    EXPECT_TRUE(moodle_gewicht(33.333));
    EXPECT_TRUE(moodle_gewicht(-14.28571));
    EXPECT_FALSE(moodle_gewicht(33.33));
    EXPECT_FALSE(moodle_gewicht(150));
}

TEST(Uebernahme, TexteWerdenAufIhreFelderGekuerzt) {
    Fremdfrage frage = mehrfachauswahl(3, "A");
    frage.text = std::string(690, 'x') + " " + std::string(50, 'y');
    frage.antworten[1].text = std::string(499, 'b') + "ä" + "über";
    frage.antworten[2].text = std::string(500, 'c');
    const Uebernahme u = uebernehmen(frage);
    ASSERT_TRUE(u.satz);
    EXPECT_EQ(u.satz->feld(Aufgabensatz::fragetext), std::string(690, 'x') + " " + std::string(9, 'y'));
    EXPECT_EQ(u.satz->antwort(1), std::string(499, 'b') + "ä") << "700 und 500 Zeichen der Codepage 1252";
    EXPECT_EQ(u.satz->antwort(2), std::string(500, 'c')) << "genau 500 Zeichen bleiben";
    EXPECT_EQ(u.aenderungen,
              (std::vector<std::string>{"Text auf 700 Zeichen gekürzt", "Antwort B auf 500 Zeichen gekürzt"}));
}

TEST(Uebernahme, ZeilenumbruchWirdCrLfUndZaehltZweiZeichen) {
    Fremdfrage frage = mehrfachauswahl(3, "A");
    frage.text = "erste Zeile\nzweite Zeile";
    frage.antworten[0].text = std::string(499, 'a') + "\nb";
    const Uebernahme u = uebernehmen(frage);
    ASSERT_TRUE(u.satz);
    EXPECT_EQ(u.satz->feld(Aufgabensatz::fragetext), "erste Zeile\r\nzweite Zeile");
    EXPECT_EQ(u.satz->antwort(0), std::string(499, 'a')) << "ein halber Zeilenumbruch bleibt nicht stehen";
    EXPECT_TRUE(satz_befunde(*u.satz).empty()) << "ein Zeilenumbruch ist kein Befund";
}

TEST(Uebernahme, ZeichenAusserhalbDerCodepageWerdenFragezeichen) {
    Fremdfrage frage = mehrfachauswahl(3, "A");
    frage.text = "Gilt a ≥ b → c? „Ja“ – 5 €";
    frage.antworten[1].text = "Пример";
    const Uebernahme u = uebernehmen(frage);
    ASSERT_TRUE(u.satz);
    EXPECT_EQ(u.satz->feld(Aufgabensatz::fragetext), "Gilt a ? b ? c? „Ja“ – 5 €");
    EXPECT_EQ(u.satz->antwort(1), "??????");
    EXPECT_EQ(u.aenderungen, std::vector<std::string>{"Zeichen außerhalb der Codepage 1252 durch ? ersetzt"});
}

TEST(Uebernahme, AenderungenDesLesersKommenMit) {
    Fremdfrage frage = mehrfachauswahl();
    frage.aenderungen = {"Bild entfernt"};
    EXPECT_EQ(uebernehmen(frage).aenderungen, std::vector<std::string>{"Bild entfernt"});
}

TEST(Uebernahme, VermerkGibtDieEigenenFelderZurueck) {
    Aufgabensatz vorlage;
    vorlage.setzen_roh(Aufgabensatz::zusatz1, " a\"b");
    vorlage.setzen_roh(Aufgabensatz::hilfenr, "100");
    vorlage.setzen_roh(Aufgabensatz::ohnehinweis, "");
    vorlage.setzen_roh(Aufgabensatz::zusatz2, "%-- \xE4");
    vorlage.setzen_roh(Aufgabensatz::zusatz3, "zz");
    Fremdfrage frage = mehrfachauswahl();
    frage.vermerk = leximvermerk_schreiben(vorlage);
    EXPECT_EQ(*frage.vermerk, "LEXIM zusatz1=%20a%22b hilfenr=100 ohnehinweis= zusatz2=%25%2D%2D%20%E4 zusatz3=zz");
    const Uebernahme u = uebernehmen(frage);
    ASSERT_TRUE(u.satz);
    for (const auto feld : {Aufgabensatz::zusatz1, Aufgabensatz::hilfenr, Aufgabensatz::ohnehinweis,
                            Aufgabensatz::zusatz2, Aufgabensatz::zusatz3}) {
        const auto lage = Aufgabensatz::lagen[feld];
        EXPECT_EQ(u.satz->bytes().substr(lage.anfang, lage.breite), vorlage.bytes().substr(lage.anfang, lage.breite))
            << feldname(feld);
    }
    EXPECT_TRUE(u.aenderungen.empty());
}

TEST(Uebernahme, UnlesbarerVermerkGibtKeinenHinweis) {
    for (const std::string vermerk :
         {"LEXIM", "LEXIM hilfenr=1", "LEXIM zusatz1= hilfenr=1 ohnehinweis= zusatz2= zusatz3= zusatz3=",
          "LEXIM zusatz1= hilfenr=123456 ohnehinweis= zusatz2= zusatz3=",
          "LEXIM zusatz1= hilfenr=%4 ohnehinweis= zusatz2= zusatz3=",
          "LEXIM zusatz1= hilfenr=a-b ohnehinweis= zusatz2= zusatz3=",
          "LEXIM zusatz1= hilfenr=1 ohnehinweis= zusatz2= zusatz3= farbe=rot"}) {
        Fremdfrage frage = mehrfachauswahl();
        frage.vermerk = vermerk;
        const Uebernahme u = uebernehmen(frage);
        ASSERT_TRUE(u.satz) << vermerk;
        EXPECT_EQ(u.satz->feld(Aufgabensatz::ohnehinweis), "X") << vermerk;
        EXPECT_EQ(u.satz->feld(Aufgabensatz::hilfenr), "") << vermerk;
        EXPECT_EQ(u.aenderungen, std::vector<std::string>{"LEXIM-Vermerk nicht lesbar, ohne Hinweis übernommen"})
            << vermerk;
    }
    EXPECT_FALSE(ist_leximvermerk("LEXIMUS hilfenr=1"));
    EXPECT_TRUE(ist_leximvermerk("  LEXIM  "));
}

}  // namespace
}  // namespace lexim
