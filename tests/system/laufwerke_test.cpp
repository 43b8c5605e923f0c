#include <gtest/gtest.h>

#include <filesystem>

#include "system/laufwerke.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_schreiben;
using testhilfe::TempOrdner;

class Laufwerkstest : public ::testing::Test {
protected:
    TempOrdner ordner;
    fs::path laufwerke = ordner / "laufwerke";
    fs::path mounts = ordner / "mounts";

    Laufwerkskarte karte() const { return Laufwerkskarte(laufwerke, mounts); }
    fs::path scheibe(const std::string& name) {
        const fs::path p = ordner / name;
        fs::create_directories(p);
        return p;
    }
};

TEST_F(Laufwerkstest, ErsterBuchstabeAbDImLaufwerksordner) {
    fs::create_directories(laufwerke / "A");
    fs::create_directories(laufwerke / "F");
    fs::create_directory_symlink(scheibe("cd"), laufwerke / "E");
    EXPECT_EQ(karte().cdlaufwerk(), "E");
    EXPECT_EQ(karte().wurzel('e'), laufwerke / "E");
    EXPECT_EQ(karte().wurzel('A'), laufwerke / "A");
}

TEST_F(Laufwerkstest, OhneEintraegeUndOhneScheibeFragezeichen) {
    EXPECT_EQ(karte().cdlaufwerk(), "?");
    fs::create_directories(laufwerke);
    EXPECT_EQ(karte().cdlaufwerk(), "?");
    EXPECT_FALSE(karte().wurzel('D'));
}

TEST_F(Laufwerkstest, KaputteEintraegeZaehlenNicht) {
    fs::create_directories(laufwerke);
    fs::create_directory_symlink(ordner / "gibt-es-nicht", laufwerke / "D");  // a link to nowhere
    datei_schreiben(laufwerke / "E", "keine Wurzel");                         // a plain file
    fs::create_directory_symlink(laufwerke / "G", laufwerke / "G");           // a link to itself
    EXPECT_EQ(karte().cdlaufwerk(), "?");
    EXPECT_FALSE(karte().wurzel('D'));
}

TEST_F(Laufwerkstest, EingehaengteOptischeScheibeBekommtDenErstenFreienBuchstaben) {
    const fs::path cd = scheibe("media/LEXIM CD");
    datei_schreiben(mounts,
                    "/dev/sda1 / ext4 rw 0 0\n"
                    "/dev/sr0 " +
                        (ordner / "media/LEXIM\\040CD").string() + " iso9660 ro 0 0\n");
    EXPECT_EQ(karte().cdlaufwerk(), "D");
    EXPECT_EQ(karte().wurzel('D'), cd);
    // With D taken in laufwerke/, the mapped letter comes first and the disc moves on to E.
    fs::create_directories(laufwerke / "D");
    EXPECT_EQ(karte().cdlaufwerk(), "D");
    EXPECT_EQ(karte().wurzel('E'), cd);
}

TEST_F(Laufwerkstest, UdfZaehltAndereDateisystemeNicht) {
    scheibe("stick");
    scheibe("dvd");
    datei_schreiben(mounts, "/dev/sdb1 " + (ordner / "stick").string() +
                                " vfat rw 0 0\n"
                                "/dev/sr0 " +
                                (ordner / "dvd").string() + " udf ro 0 0\n");
    EXPECT_EQ(karte().wurzel('D'), ordner / "dvd");
}

TEST_F(Laufwerkstest, UnlesbareMounttabelleGibtFragezeichen) {
    fs::create_directories(mounts);  // a folder, not a table
    EXPECT_EQ(karte().cdlaufwerk(), "?");
}

TEST_F(Laufwerkstest, DatenmediumAlsLaufwerkA) {
    const fs::path daten = scheibe("media/DATEN");
    datei_schreiben(mounts, "/dev/sdb1 " + daten.string() + " vfat rw 0 0\n");
    EXPECT_EQ(karte().wurzel('A'), daten);
    EXPECT_EQ(karte().cdlaufwerk(), "?");
}

}  // namespace
}  // namespace lexim
