#include <gtest/gtest.h>

#include "dateien/satzdatei.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::TempOrdner;

class Satzdateitest : public ::testing::Test {
protected:
    TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

TEST_F(Satzdateitest, SatzNLiegtBeiNMinusEinsMalLaenge) {
    datei_schreiben(ordner / "T.DAT", "aaaabbbbcccc");
    Satzdatei datei(dateien, "T.DAT", 4, Oeffnung::bearbeiten);
    EXPECT_EQ(datei.anzahl(), 3u);
    EXPECT_EQ(datei.lesen(2), "bbbb");
    datei.schreiben(3, "xy");
    datei.schliessen();
    EXPECT_EQ(datei_lesen(ordner / "T.DAT"), "aaaabbbbxy  ");
}

TEST_F(Satzdateitest, RestbytesZaehlenNicht) {
    datei_schreiben(ordner / "T.DAT", std::string(4 * 12 + 3, 'z'));
    Satzdatei datei(dateien, "T.DAT", 4);
    EXPECT_EQ(datei.anzahl(), 12u);
    EXPECT_EQ(satzanzahl(dateien, "T.DAT", 4), 12u);
    try {
        datei.lesen(13);
        FAIL() << "Satz hinter dem Dateiende gelesen";
    } catch (const Dateifehler& f) {
        EXPECT_EQ(f.nummer(), 62);
    }
}

TEST_F(Satzdateitest, NeuLeertEineFruehereDatei) {
    datei_schreiben(ordner / "T.DAT", std::string(400, 'q'));
    Satzdatei datei(dateien, "T.DAT", 4, Oeffnung::neu);
    EXPECT_EQ(datei.anzahl(), 0u);
    datei.schreiben(1, "abcdefgh");  // cut to the record length
    datei.schliessen();
    EXPECT_EQ(datei_lesen(ordner / "T.DAT"), "abcd");
}

TEST_F(Satzdateitest, BearbeitenLegtEineFehlendeDateiAn) {
    {
        Satzdatei datei(dateien, "LISTE.DBF", 63, Oeffnung::bearbeiten);
        EXPECT_EQ(datei.anzahl(), 0u);
    }
    EXPECT_TRUE(existiert(ordner / "LISTE.DBF"));
}

// "ZUFALL.TMP" or a working copy planted as a link: writing never reaches the link's target, in either mode.
TEST_F(Satzdateitest, VerweisUnterDemNamenWirdNichtBeschrieben) {
    LEXIM_NUR_POSIX("symbolische Verweise");
    TempOrdner draussen;
    for (const Oeffnung oeffnung : {Oeffnung::neu, Oeffnung::bearbeiten}) {
        datei_schreiben(draussen / "ziel", "fremdfremd");
        std::filesystem::create_symlink(draussen / "ziel", ordner / "ZUFALL.TMP");
        Satzdatei datei(dateien, "ZUFALL.TMP", 4, oeffnung);
        EXPECT_EQ(datei.anzahl(), 0u) << "the link's target is not read either";
        datei.schreiben(1, "abcd");
        datei.schliessen();
        EXPECT_EQ(datei_lesen(draussen / "ziel"), "fremdfremd");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(ordner / "ZUFALL.TMP")));
        EXPECT_EQ(datei_lesen(ordner / "ZUFALL.TMP"), "abcd");
        std::filesystem::remove(ordner / "ZUFALL.TMP");
    }
}

TEST_F(Satzdateitest, LesenVerlangtEineVorhandeneDatei) {
    try {
        Satzdatei datei(dateien, "FEHLT.DAT", 4);
        FAIL();
    } catch (const Dateifehler& f) {
        EXPECT_EQ(f.nummer(), 53);
    }
    EXPECT_FALSE(existiert(ordner / "FEHLT.DAT"));
}

TEST_F(Satzdateitest, GeplanterSchreibfehler) {
    Satzdatei datei(dateien, "T.DAT", 4, Oeffnung::neu);
    dateien.fehlerplan().schreibfehler_nach = 2;
    datei.schreiben(1, "1111");
    datei.schreiben(2, "2222");
    try {
        datei.schreiben(3, "3333");
        FAIL();
    } catch (const Dateifehler& f) {
        EXPECT_EQ(f.nummer(), 61);
    }
    datei.schliessen();
    EXPECT_EQ(datei_lesen(ordner / "T.DAT"), "11112222");
}

}  // namespace
}  // namespace lexim
