#include <gtest/gtest.h>

#include "antworten/fragebild.hpp"
#include "testhilfe/fragenbau.hpp"

namespace lexim {
namespace {

using testhilfe::als_satz;
using testhilfe::Testfrage;

TEST(Zeilen, ZahlNachDenAntwortenDEUndF) {
    struct Fall {
        std::vector<std::string> antworten;
        int zeilen;
    };
    const std::string x = "x";
    for (const Fall& f : {Fall{{x, x, x}, 3}, Fall{{x, x, x, "", "", x}, 3}, Fall{{x, x, x, x}, 4},
                          Fall{{x, x, x, x, "", x}, 4}, Fall{{x, x, x, "", x}, 5}, Fall{{x, x, x, x, x}, 5},
                          Fall{{x, x, x, x, x, x}, 6}, Fall{{x, x, x, "", x, x}, 6}, Fall{{x, x, x, "   "}, 3}}) {
        Testfrage frage;
        frage.antworten = f.antworten;
        EXPECT_EQ(zeilenzahl(als_satz(frage)), f.zeilen) << f.antworten.size();
    }
}

TEST(Zeilen, AnordnungenInTwips) {
    struct Fall {
        int zeilen;
        std::vector<std::pair<int, int>> lagen;  // top / height of the rows shown
    };
    for (const Fall& f : {Fall{3, {{121, 1335}, {2400, 1335}, {4680, 1335}}},
                          Fall{4, {{121, 1335}, {1680, 1335}, {3240, 1335}, {4800, 1215}}},
                          Fall{5, {{121, 1095}, {1320, 1095}, {2520, 1095}, {3720, 1095}, {4920, 1095}}},
                          Fall{6, {{77, 981}, {1087, 981}, {2174, 981}, {3261, 981}, {4348, 981}, {5435, 981}}}}) {
        for (int zeile = 0; zeile < 6; ++zeile) {
            const Zeilenlage lage = zeilenlage(f.zeilen, zeile, 77);
            if (zeile < f.zeilen) {
                const auto& soll = f.lagen[static_cast<std::size_t>(zeile)];
                EXPECT_TRUE(lage.sichtbar);
                EXPECT_EQ(lage.oben, soll.first) << f.zeilen << " Zeilen, Zeile " << zeile;
                EXPECT_EQ(lage.hoehe, soll.second) << f.zeilen << " Zeilen, Zeile " << zeile;
            } else {
                EXPECT_FALSE(lage.sichtbar) << f.zeilen << " Zeilen, Zeile " << zeile;
            }
        }
    }
}

TEST(Auswertungszeile, EinsBisDreiRichtigeBuchstaben) {
    EXPECT_EQ(auswertungszeile("B", 1), " Richtig ist B =  1 Zähler ");
    EXPECT_EQ(auswertungszeile("AC", 1), " Richtig ist A und C =  1 Zähler ");
    EXPECT_EQ(auswertungszeile("ABD", 0), " Richtig ist A, B und D =  0 Zähler ");
    EXPECT_FALSE(auswertungszeile("", 0));
    EXPECT_FALSE(auswertungszeile("ABCD", 2));
}

TEST(Buchstaben, ZeichenUndZeilen) {
    EXPECT_EQ(buchstaben("AÄC"), (std::vector<std::string>{"A", "Ä", "C"}));
    EXPECT_EQ(zeile_von("A"), 0);
    EXPECT_EQ(zeile_von("F"), 5);
    for (const char* kein : {"#", "*", "-", "G", "a", ""}) EXPECT_EQ(zeile_von(kein), -1) << kein;
    EXPECT_EQ(zeilenbuchstabe(3), "D");
}

}  // namespace
}  // namespace lexim
