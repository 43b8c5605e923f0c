// The trainer's fuzz: the ranges of the published scheduler (referenz/streubereiche.csv), drawn from the key and
// the day, the same on every run.

#include <gtest/gtest.h>

#include <set>

#include "plan/streuung.hpp"
#include "referenzdaten.hpp"

namespace lexim {
namespace {

using testhilfe::felder;
using testhilfe::referenzzeilen;

const Tag heute = tag_aus(2025, 3, 1).value();

TEST(Streuung, DieBereicheSindDieDesVeroeffentlichtenPlaners) {
    const auto zeilen = referenzzeilen("streubereiche.csv");
    ASSERT_GT(zeilen.size(), 4000u);
    int abweichungen = 0;
    for (const std::string& zeile : zeilen) {
        const auto t = felder(zeile);
        const Streubereich bereich = streubereich(std::stoi(t[0]), std::stoi(t[1]), std::stoi(t[2]));
        if (bereich.kuerzestes == std::stoi(t[3]) && bereich.laengstes == std::stoi(t[4])) continue;
        if (++abweichungen <= 5) {
            ADD_FAILURE() << zeile << ": " << bereich.kuerzestes << " bis " << bereich.laengstes;
        }
    }
    EXPECT_EQ(abweichungen, 0);
}

TEST(Streuung, JederTagDesBereichsKommtVorUndKeinAndererTag) {
    for (const int intervall : {3, 10, 60, 365}) {
        const Streubereich bereich = streubereich(intervall, 0, 36500);
        std::set<int> gezogen;
        for (int frage = 0; frage < 2000; ++frage) {
            gezogen.insert(streuen(intervall, 0, 36500, "frage" + std::to_string(frage), heute));
        }
        EXPECT_EQ(*gezogen.begin(), bereich.kuerzestes) << intervall;
        EXPECT_EQ(*gezogen.rbegin(), bereich.laengstes) << intervall;
        EXPECT_EQ(gezogen.size(), static_cast<std::size_t>(bereich.laengstes - bereich.kuerzestes + 1)) << intervall;
    }
}

TEST(Streuung, GleicheFrageUndGleicherTagGebenDenGleichenTag) {
    EXPECT_EQ(streuen(40, 30, 36500, "0123456789abcdef", heute), streuen(40, 30, 36500, "0123456789abcdef", heute));
    // Another day or another question draws anew: over a few of them the day changes.
    std::set<int> tage;
    for (int i = 0; i < 20; ++i) tage.insert(streuen(40, 30, 36500, "0123456789abcdef", heute + i));
    EXPECT_GT(tage.size(), 3u);
    const double wert = streuwert("0123456789abcdef", heute);
    EXPECT_GE(wert, 0.0);
    EXPECT_LT(wert, 1.0);
}

TEST(Streuung, KurzeIntervalleBleiben) {
    for (const int intervall : {1, 2}) EXPECT_EQ(streuen(intervall, 0, 36500, "x", heute), intervall);
}

}  // namespace
}  // namespace lexim
