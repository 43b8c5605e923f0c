#include <gtest/gtest.h>

#include "anwendung/programmstart.hpp"
#include "testhilfe/tempordner.hpp"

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

TEST_F(Programmstarttest, LiegengebliebeneArbeitskopienDerKatalogeWerdenEntfernt) {
    const std::vector<std::string> reste = {"UST1.DAT", "UST1.RDO", "EST4.DAT",     "BUCH3.RDO",
                                            "VST.DAT",  "BWL.RDO",  "LEXIM.OEFFNEN"};
    const std::vector<std::string> bleiben = {"LISTE.DBF",   "LISTE.DBF.neu~", "LISTE.NEU",    "etteksid.sys",
                                              "EIGENES.DAT", "I_UST1.TXT",     "LXKVTHLP.HLP", "LEXIM.LCK"};
    for (const auto& name : reste) datei_schreiben(ordner / name, "x");
    for (const auto& name : bleiben) datei_schreiben(ordner / name, "bleibt");
    datei_schreiben(ordner / "laufwerke/D/kvt/UST1.DAT", "der Katalog auf der CD");
    programmstart(zustand, dateien);
    for (const auto& name : reste) EXPECT_FALSE(existiert(ordner / name)) << name;
    for (const auto& name : bleiben) EXPECT_TRUE(existiert(ordner / name)) << name;
    EXPECT_TRUE(existiert(ordner / "laufwerke/D/kvt/UST1.DAT"));
}

TEST(Programmstart, NurDerDatenordnerWirdAufgeraeumt) {
    TempOrdner wurzel;
    const auto programm = wurzel / "programm";
    const auto daten = wurzel / "daten";
    for (const auto& o : {programm, daten}) {
        datei_schreiben(o / "ZUFALL.TMP", "x");
        datei_schreiben(o / "UST2.DAT", "x");
    }
    Dateidienste dateien(Trainerordner{programm, daten}, wurzel / "keine-mounts");
    dateien.fehlerplan().schreibgeschuetzt = programm;
    Programmzustand zustand;
    programmstart(zustand, dateien);
    EXPECT_FALSE(existiert(daten / "ZUFALL.TMP"));
    EXPECT_FALSE(existiert(daten / "UST2.DAT"));
    EXPECT_TRUE(existiert(programm / "ZUFALL.TMP"));
    EXPECT_TRUE(existiert(programm / "UST2.DAT"));
}

TEST(Programmstart, MarkerdateiImDatenordnerWaehltDieDiskettenausgabe) {
    TempOrdner wurzel;
    datei_schreiben(wurzel / "programm/laufwerke/D/system/xxx.xxx", "");
    datei_schreiben(wurzel / "daten/etteksid.sys", "");
    Dateidienste dateien(Trainerordner{wurzel / "programm", wurzel / "daten"}, wurzel / "keine-mounts");
    Programmzustand zustand;
    programmstart(zustand, dateien);
    EXPECT_EQ(zustand.laufwerk, "A");
}

}  // namespace
}  // namespace lexim
