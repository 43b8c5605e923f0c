#include <gtest/gtest.h>

#include "antworten/uhr.hpp"
#include "oberflaeche/bildfeld.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {
namespace {

TEST(Uhr, BalkenlaengeNachDerZeitgrenze) {
    struct Fall {
        int laufzeit;
        int sekunden;
        int balken;
    };
    for (const Fall& f : {Fall{1, 30, 8}, Fall{30, 30, 240}, Fall{1, 45, 4}, Fall{45, 45, 180}, Fall{60, 60, 240},
                          Fall{10, 10, 240}, Fall{7, 40, 28}, Fall{1, 90, 3}, Fall{90, 90, 240}, Fall{1, 180, 1},
                          Fall{2, 180, 3}, Fall{180, 180, 240}, Fall{3, 0, 0}}) {
        EXPECT_EQ(balkenlaenge(f.laufzeit, f.sekunden), f.balken) << f.laufzeit << " von " << f.sekunden;
    }
}

bool hat_farbe(const QImage& bild, const QColor& farbe) {
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixelColor(x, y) == farbe) return true;
        }
    }
    return false;
}

TEST(Uhr, FarbenNachDenRestlichenSekunden) {
    Bildfeld picuhr;
    picuhr.resize(245, 35);
    hintergrund_setzen(&picuhr, farbe::hellcyan);
    picuhr.setFont(schrift("MS Sans Serif", 8.25));
    struct Fall {
        int laufzeit;
        QColor balken;
        QColor text;
    };
    for (const Fall& f :
         {Fall{19, farbe::gruen, farbe::schwarz}, Fall{20, farbe::gelb, farbe::blau},
          Fall{25, farbe::gelb, farbe::blau}, Fall{26, farbe::rot, farbe::gelb}, Fall{30, farbe::rot, farbe::gelb}}) {
        const Uhrbild u = uhr_zeichnen(picuhr, f.laufzeit, 30);
        EXPECT_EQ(u.balkenfarbe, f.balken) << f.laufzeit;
        EXPECT_EQ(u.textfarbe, f.text) << f.laufzeit;
        EXPECT_EQ(u.rest, 30 - f.laufzeit);
        EXPECT_EQ(picuhr.bild().pixelColor(2, 2), f.balken) << f.laufzeit;
        EXPECT_EQ(picuhr.bild().pixelColor(u.balken, 2), f.balken) << f.laufzeit;
        EXPECT_EQ(picuhr.bild().pixelColor(u.balken + 1, 2), farbe::hellcyan) << f.laufzeit;
        EXPECT_EQ(picuhr.bild().pixelColor(100, 33), farbe::hellcyan) << "der Balken endet bei 31";
        EXPECT_TRUE(hat_farbe(picuhr.bild(), f.text)) << "Text in seiner Farbe, " << f.laufzeit;
    }
    EXPECT_EQ(uhr_zeichnen(picuhr, 11, 30).text, "Zeit: noch 19 von  30 Sekunden");
    EXPECT_EQ(uhr_zeichnen(picuhr, 31, 30).text, "Zeit: noch-1 von  30 Sekunden");
}

}  // namespace
}  // namespace lexim
