#include <gtest/gtest.h>

#include "oberflaeche/bildfeld.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {
namespace {

TEST(Bildfeld, RechteckUndLeeren) {
    Bildfeld feld;
    feld.resize(100, 40);
    hintergrund_setzen(&feld, farbe::blau);
    feld.leeren();
    feld.rechteck(0, 10, 20, 30, farbe::rot);
    EXPECT_EQ(feld.bild().pixelColor(20, 30), farbe::rot);
    EXPECT_EQ(feld.bild().pixelColor(21, 30), farbe::blau);
    feld.leeren();
    EXPECT_EQ(feld.bild().pixelColor(10, 20), farbe::blau);
}

TEST(Bildfeld, VorleserBekommenWasEsZeigt) {
    Bildfeld feld;
    feld.resize(300, 100);
    feld.leeren();
    feld.drucken("Erste Zeile");
    feld.drucken_in_zonen({"Name", "Note"});
    feld.drucken_an(5, 70, " Bitte warten... ", farbe::rot);
    feld.rechteck(0, 0, 10, 10, farbe::rot);
    feld.zustand_beschreiben("3 von 20 Fragen ausgewählt");
    EXPECT_EQ(feld.accessibleDescription(), "Erste Zeile\nName\tNote\nBitte warten...\n3 von 20 Fragen ausgewählt");
    feld.leeren();
    EXPECT_TRUE(feld.accessibleDescription().isEmpty());
}

TEST(Bildfeld, DruckzonenNachDemEndeDesVorigenWertes) {
    Bildfeld feld;
    feld.resize(1000, 100);
    feld.setFont(schrift("MS Sans Serif", 8.25));
    feld.leeren();
    const int zone = feld.zonenbreite();
    ASSERT_GT(zone, 0);
    feld.drucken_in_zonen({"", "", "kurz", QString(30, 'W'), "x"});
    const auto& x = feld.letzte_zonen();
    ASSERT_EQ(x.size(), 5u);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[1], zone);
    EXPECT_EQ(x[2], 2 * zone);
    EXPECT_EQ(x[3], 3 * zone);
    EXPECT_GT(x[4], 4 * zone) << "ein langer Wert schiebt den nächsten in eine spätere Zone";
    EXPECT_EQ(x[4] % zone, 0);
}

}  // namespace
}  // namespace lexim
