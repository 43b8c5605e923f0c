#include <gtest/gtest.h>

#include "antworten/auswahl.hpp"

namespace lexim {
namespace {

TEST(Auswahl, EinBuchstabeBeendetEineFrageMitEinerAntwort) {
    Auswahl a;
    EXPECT_EQ(a.waehlen("D", 1), "D");
    EXPECT_TRUE(a.leer());
}

TEST(Auswahl, BuchstabenInDerReihenfolgeDesKlickens) {
    Auswahl a;
    EXPECT_FALSE(a.waehlen("C", 2));
    EXPECT_EQ(a.klicks, 1);
    EXPECT_EQ(a.erster, "C");
    EXPECT_EQ(a.waehlen("A", 2), "CA");
    EXPECT_TRUE(a.leer());
    EXPECT_EQ(a.erster, "");

    EXPECT_FALSE(a.waehlen("D", 3));
    EXPECT_FALSE(a.waehlen("A", 3));
    EXPECT_EQ(a.zweiter, "A");
    EXPECT_EQ(a.waehlen("B", 3), "DAB");
    EXPECT_TRUE(a.leer());
}

TEST(Auswahl, LeerenVerwirftEineHalbeWahl) {
    Auswahl a;
    a.waehlen("C", 2);
    a.leeren();
    EXPECT_TRUE(a.leer());
    EXPECT_FALSE(a.waehlen("A", 2)) << "der Buchstabe der verworfenen Wahl zählt nicht mit";
    EXPECT_EQ(a.waehlen("B", 2), "AB");
}

TEST(Auswahl, FragenAusserhalbDesDatenmodells) {
    Auswahl a;
    EXPECT_EQ(a.waehlen("A", 0), "A") << "ohne richtigen Buchstaben genügt ein Klick";
    EXPECT_FALSE(a.waehlen("A", 5));
    EXPECT_FALSE(a.waehlen("B", 5));
    EXPECT_EQ(a.waehlen("C", 5), "ABC") << "höchstens drei Buchstaben";
}

}  // namespace
}  // namespace lexim
