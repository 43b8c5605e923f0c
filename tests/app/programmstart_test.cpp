#include <gtest/gtest.h>

#include "app/programmstart.hpp"
#include "support/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::TempOrdner;

class Programmstarttest : public ::testing::Test {
protected:
    TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    Programmzustand zustand;
};

TEST_F(Programmstarttest, FesteWerte) {
    zustand.aktuell = 7;
    zustand.nl.clear();
    programmstart(zustand, dateien);
    EXPECT_EQ(zustand.nl, "\r\n");
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(zustand.hilfe_ELK, "E_L_KST.HLP");
    EXPECT_EQ(zustand.hilfe_UGV, "U_G_VST.HLP");
    EXPECT_EQ(zustand.hilfedatei, "LXKVTHLP.HLP");
}

TEST_F(Programmstarttest, MarkerdateiWaehltDieDiskettenausgabe) {
    datei_schreiben(ordner / "etteksid.sys", "");
    std::filesystem::create_directories(ordner / "laufwerke/D");  // a CD would be there, but is not asked for
    programmstart(zustand, dateien);
    EXPECT_EQ(zustand.laufwerk, "A");
}

TEST_F(Programmstarttest, OhneMarkerdateiDasCdLaufwerk) {
    std::filesystem::create_directories(ordner / "laufwerke/E");
    programmstart(zustand, dateien);
    EXPECT_EQ(zustand.laufwerk, "E");
}

TEST_F(Programmstarttest, OhneCdLaufwerkStillMitFragezeichen) {
    programmstart(zustand, dateien);
    EXPECT_EQ(zustand.laufwerk, "?");
}

TEST_F(Programmstarttest, UebriggebliebeneZufallsdateiWirdEntfernt) {
    datei_schreiben(ordner / "ZUFALL.TMP", std::string(3735, ' '));
    datei_schreiben(ordner / "anderswo/ZUFALL.TMP", "bleibt");
    programmstart(zustand, dateien);
    EXPECT_FALSE(existiert(ordner / "ZUFALL.TMP"));
    EXPECT_TRUE(existiert(ordner / "anderswo/ZUFALL.TMP"));
}

TEST_F(Programmstarttest, NichtLoeschbareZufallsdateiStoertDenStartNicht) {
    datei_schreiben(ordner / "ZUFALL.TMP", "x");
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    EXPECT_NO_THROW(programmstart(zustand, dateien));
    EXPECT_EQ(zustand.laufwerk, "?");
}

}  // namespace
}  // namespace lexim
