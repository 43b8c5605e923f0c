// Runs with QT_SCALE_FACTOR=2: every picture of the trainer is drawn in device pixels, none is scaled up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>

#include "antworten/gesichtsbild.hpp"
#include "anwendung/menue.hpp"
#include "oberflaeche/bildfeld.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

class Hochaufloesend : public testhilfe::Fenstertest {
protected:
    void SetUp() override { ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "läuft mit QT_SCALE_FACTOR=2"; }
};

TEST_F(Hochaufloesend, BildfelderZeichnenInGeraetepunkten) {
    Bildfeld feld;
    feld.resize(100, 40);
    feld.setFont(schrift("MS Sans Serif", 8.25));
    feld.leeren();
    feld.drucken("Zeit: noch 9 Minuten");
    EXPECT_EQ(feld.bild().size(), QSize(200, 80));
    EXPECT_EQ(feld.bild().devicePixelRatio(), 2.0);
    feld.rechteck(0, 0, 9, 9, farbe::rot);  // in the control's coordinates: 10 x 10 points, 20 x 20 pixels
    EXPECT_EQ(feld.bild().pixelColor(19, 19), farbe::rot);
    EXPECT_NE(feld.bild().pixelColor(20, 20), farbe::rot);
}

TEST_F(Hochaufloesend, TitelbildUndGesichterKommenInDoppelterDichte) {
    testhilfe::Testplattform t;
    Programmzustand zustand;
    Menue menue{zustand, t.plattform};
    menue.titelbild_laden();
    EXPECT_EQ(menue.Bldtitel->pixmap().size(), QSize(1024, 768)) << "titelbild@2x.png";
    EXPECT_EQ(menue.Bldtitel->pixmap().deviceIndependentSize().toSize(), QSize(512, 384));

    Gesichtsbild gesicht;
    gesicht.laden(testhilfe::programmordner_des_builds() / "face03.ico");
    EXPECT_EQ(gesicht.pixmap().size(), QSize(64, 64)) << "face03@2x.ico";
}

}  // namespace
}  // namespace lexim
