// `lexim-daten plan`: what it reads, what it prints, and the German message with the line number for each bad
// line of the input.

#include <gtest/gtest.h>

#include <sstream>

#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/werkzeugtest.hpp"

namespace lexim {
namespace {

using testhilfe::datei_schreiben;

constexpr const char* kopf = "karte,schritt,stabilitaet,schwierigkeit,intervall\n";

class PlanWerkzeug : public testhilfe::Werkzeugtest {
protected:
    // The tool with `eingabe` on its standard input.
    int mit_eingabe(const std::vector<std::string>& argumente, const std::string& eingabe) {
        std::istringstream ein(eingabe);
        std::ostringstream a, f;
        const int ende = datenwerkzeug(argumente, a, f, ordner.pfad(), {}, &ein);
        aus = a.str();
        fehler = f.str();
        return ende;
    }
};

TEST_F(PlanWerkzeug, EineZeileJeWiederholungMitSchrittenJeKarte) {
    const std::string eingabe =
        "karte,tag,note\n"
        "a,2025-03-01,3\n"
        "b,2025-03-01,1\n"
        "a,2025-03-09,3\n"
        "a,2025-03-09,4\n";
    ASSERT_EQ(mit_eingabe({"plan"}, eingabe), 0) << fehler;
    EXPECT_EQ(fehler, "");
    // The figures of ts-fsrs 5.4.2 with the options of referenz/README.md.
    EXPECT_EQ(aus, std::string(kopf) +
                       "a,1,2.30650000,2.11810397,2\n"
                       "b,1,0.21200000,6.41330000,1\n"
                       "a,2,22.76818035,2.11121424,23\n"
                       "a,3,33.50487712,1.00000000,34\n");
    // "-" is the standard input too, and the same lines in a file give the same output.
    const std::string erwartet = aus;
    ASSERT_EQ(mit_eingabe({"plan", "-"}, eingabe), 0);
    EXPECT_EQ(aus, erwartet);
    datei_schreiben(ordner / "logs.csv", eingabe);
    ASSERT_EQ(aufrufen({"plan", "logs.csv"}), 0);
    EXPECT_EQ(aus, erwartet);
}

TEST_F(PlanWerkzeug, WindowsZeilenendenBomLeerzeilenUndAnfuehrungszeichen) {
    const std::string eingabe =
        "\xEF\xBB\xBFkarte,tag,note\r\n"
        "\r\n"
        "\"Frage 1, Teil \"\"a\"\"\", 2025-03-01 , 3\r\n"
        "  \r\n";
    ASSERT_EQ(mit_eingabe({"plan"}, eingabe), 0) << fehler;
    EXPECT_EQ(aus, std::string(kopf) + "\"Frage 1, Teil \"\"a\"\"\",1,2.30650000,2.11810397,2\n");
}

TEST_F(PlanWerkzeug, DasBehaltenAendertDieIntervalle) {
    const std::string eingabe = "karte,tag,note\nx,2025-03-01,4\n";
    ASSERT_EQ(mit_eingabe({"plan", "--behalten", "0.8"}, eingabe), 0);
    EXPECT_EQ(aus, std::string(kopf) + "x,1,8.29560000,1.00000000,28\n");
    for (const char* angabe : {"--behalten=0,8", "--behalten=0.80"}) {
        ASSERT_EQ(mit_eingabe({"plan", angabe, "-"}, eingabe), 0) << angabe;
        EXPECT_EQ(aus, std::string(kopf) + "x,1,8.29560000,1.00000000,28\n");
    }
}

TEST_F(PlanWerkzeug, FalscheAngabenGebenRueckgabewertZwei) {
    const std::vector<std::vector<std::string>> faelle = {
        {"plan", "--behalten", "0"},     {"plan", "--behalten", "1.5"}, {"plan", "--behalten", "neun"},
        {"plan", "--behalten=-0.9"},     {"plan", "--behalten=0.9x"},   {"plan", "--behalten="},
        {"plan", "--behalten", "1e-1"},  {"plan", "--schnell"},         {"plan", "a.csv", "b.csv"},
        {"plan", "--behalten"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.back());
        EXPECT_EQ(mit_eingabe(fall, "karte,tag,note\n"), 2);
        EXPECT_EQ(aus, "");
        EXPECT_EQ(fehler.rfind("lexim-daten: ", 0), 0u) << fehler;
    }
    EXPECT_EQ(mit_eingabe({"plan", "--behalten", "2"}, ""), 2);
    EXPECT_EQ(fehler, "lexim-daten: --behalten erwartet eine Zahl über 0 und höchstens 1, etwa 0.9; „2“ ist keine.\n");
    EXPECT_EQ(mit_eingabe({"plan", "--behalten", "1"}, "karte,tag,note\n"), 0);  // full retention is allowed
}

TEST_F(PlanWerkzeug, JedeFehlerhafteZeileWirdMitIhrerNummerGemeldet) {
    const std::string eingabe =
        "karte,tag,note\n"           // 1
        "a,2025-03-05,3\n"           // 2
        "a,2025-03-04,3\n"           // 3: goes back
        "b,2025-03-01,5\n"           // 4
        "b,2025-03-01,gut\n"         // 5
        "c,2025-02-30,3\n"           // 6
        "c,01.03.2025,3\n"           // 7
        "d,2025-03-01\n"             // 8
        "d,2025-03-01,3,4\n"         // 9
        "\"d,2025-03-01,3\n"         // 10
        ",2025-03-01,3\n"            // 11
        "e\x1B]0;x\x07,2025-03-01,3\n"  // 12: an escape sequence
        "a,2025-03-05,3\n";          // 13: the same day as line 2, fine
    EXPECT_EQ(mit_eingabe({"plan"}, eingabe), 1);
    EXPECT_EQ(aus, "");
    EXPECT_EQ(fehler,
              "lexim-daten: Standardeingabe, Zeile 3: Das Datum 2025-03-04 liegt vor der letzten Wiederholung der "
              "Karte „a“ am 2025-03-05.\n"
              "lexim-daten: Standardeingabe, Zeile 4: Unbekannte Note „5“; es gibt 1 (nochmal), 2 (schwer), 3 (gut) "
              "und 4 (leicht).\n"
              "lexim-daten: Standardeingabe, Zeile 5: Unbekannte Note „gut“; es gibt 1 (nochmal), 2 (schwer), 3 "
              "(gut) und 4 (leicht).\n"
              "lexim-daten: Standardeingabe, Zeile 6: „2025-02-30“ ist kein Datum der Form JJJJ-MM-TT.\n"
              "lexim-daten: Standardeingabe, Zeile 7: „01.03.2025“ ist kein Datum der Form JJJJ-MM-TT.\n"
              "lexim-daten: Standardeingabe, Zeile 8: Erwartet werden drei Felder karte,tag,note, die Zeile hat 2.\n"
              "lexim-daten: Standardeingabe, Zeile 9: Erwartet werden drei Felder karte,tag,note, die Zeile hat 4.\n"
              "lexim-daten: Standardeingabe, Zeile 10: Ein Anführungszeichen wird in seiner Zeile nicht "
              "geschlossen.\n"
              "lexim-daten: Standardeingabe, Zeile 11: Die Karte fehlt.\n"
              "lexim-daten: Standardeingabe, Zeile 12: Die Karte enthält ein Steuerzeichen oder kein UTF-8.\n"
              "lexim-daten: Standardeingabe: 10 fehlerhafte Zeilen, keine Ausgabe.\n");
}

TEST_F(PlanWerkzeug, KopfzeileLeereEingabeUndFehlendeDatei) {
    EXPECT_EQ(mit_eingabe({"plan"}, "karte;tag;note\na;2025-03-01;3\n"), 1);
    EXPECT_EQ(fehler, "lexim-daten: Standardeingabe, Zeile 1: Die Kopfzeile muss „karte,tag,note“ lauten.\n");
    EXPECT_EQ(mit_eingabe({"plan"}, "\n\n"), 1);
    EXPECT_EQ(fehler,
              "lexim-daten: Standardeingabe: Die Eingabe ist leer; ihre erste Zeile muss „karte,tag,note“ lauten.\n");
    // Only the header: no review, no error.
    EXPECT_EQ(mit_eingabe({"plan"}, "karte,tag,note\n"), 0);
    EXPECT_EQ(aus, kopf);
    EXPECT_EQ(aufrufen({"plan", "fehlt.csv"}), 1);
    EXPECT_EQ(fehler.rfind("lexim-daten: fehlt.csv kann nicht gelesen werden: ", 0), 0u) << fehler;
    EXPECT_EQ(aus, "");
}

TEST_F(PlanWerkzeug, DasGebauteProgrammLiestDieStandardeingabe) {
    // Its input is empty.
    const auto lauf = testhilfe::programm_ausfuehren(testhilfe::gebautes_programm("lexim-daten"), {"plan"},
                                                     ordner.pfad());
    EXPECT_EQ(lauf.rueckgabe, 1);
    EXPECT_NE(lauf.fehler.find("Standardeingabe: Die Eingabe ist leer"), std::string::npos) << lauf.fehler;
}

TEST_F(PlanWerkzeug, DieHilfeNenntDenBefehl) {
    ASSERT_EQ(aufrufen({"--help"}), 0);
    EXPECT_NE(aus.find("plan [--behalten R] [DATEI|-]"), std::string::npos);
}

}  // namespace
}  // namespace lexim
