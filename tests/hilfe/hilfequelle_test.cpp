#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "hilfe/hilfequelle.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_schreiben;

class Hilfequelle : public ::testing::Test {
protected:
    void SetUp() override {
        datei_schreiben(hilfe / "U_G_VST.HLP", "<section data-kontext=\"1\"></section>");
        datei_schreiben(hilfe / "bild.png", "PNG");
        datei_schreiben(hilfe / "bilder" / "ä b.png", "PNG");
        datei_schreiben(ordner / "draussen.png", "PNG");
        fs::create_symlink("/dev/zero", hilfe / "null.png");
        fs::create_symlink(ordner / "draussen.png", hilfe / "verweis.png");
        fs::create_symlink(hilfe / "bild.png", hilfe / "innen.png");
        ASSERT_EQ(::mkfifo((hilfe / "rohr.png").c_str(), 0600), 0);
        datei_schreiben(hilfe / "gross.png", std::string(groesste_hilfequelle + 1, 'x'));
    }
    testhilfe::TempOrdner ordner;
    fs::path hilfe = ordner / "hilfe";
};

TEST_F(Hilfequelle, NurGewoehnlicheDateienImOrdnerDerHilfedatei) {
    struct Fall {
        std::string name;
        std::optional<fs::path> datei;
    };
    const fs::path innen = fs::canonical(hilfe);
    const std::vector<Fall> faelle = {
        {"bild.png", innen / "bild.png"},
        {"./bilder/../bild.png", innen / "bild.png"},
        {"bilder/%C3%A4%20b.png", innen / "bilder" / "ä b.png"},
        {"bilder/ä b.png", innen / "bilder" / "ä b.png"},
        {"bild.png?groesse=2#oben", innen / "bild.png"},
        {"innen.png", innen / "bild.png"},
        {"", std::nullopt},
        {"/dev/zero", std::nullopt},
        {(ordner / "draussen.png").string(), std::nullopt},
        {"file:///dev/zero", std::nullopt},
        {"file:bild.png", std::nullopt},
        {"qrc:/bilder/titelbild.png", std::nullopt},
        {"http://example.org/bild.png", std::nullopt},
        {"//server/bild.png", std::nullopt},
        {"%2Fdev%2Fzero", std::nullopt},
        {"../draussen.png", std::nullopt},
        {"bilder/../../draussen.png", std::nullopt},
        {"verweis.png", std::nullopt},
        {"null.png", std::nullopt},
        {"rohr.png", std::nullopt},
        {"bilder", std::nullopt},
        {".", std::nullopt},
        {"fehlt.png", std::nullopt},
        {"gross.png", std::nullopt},
        {"/proc/self/fd/0", std::nullopt},
        {"bild.png%00.txt", std::nullopt},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(hilfequelle(hilfe, fall.name), fall.datei) << fall.name;
}

TEST_F(Hilfequelle, LesenNurAusGewoehnlichenDateienBisZurGrenze) {
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "bild.png", 3), "PNG");
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "bild.png", 2), std::nullopt);
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "bild.png", 0), std::nullopt);
    datei_schreiben(hilfe / "leer.png", "");
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "leer.png", 0), "");
    const std::string gross(3 * 1024 * 1024 + 7, 'g');
    datei_schreiben(hilfe / "drei.bin", gross);
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "drei.bin", gross.size()), gross);
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "drei.bin", gross.size() - 1), std::nullopt);
    // Neither a device nor a pipe is opened: /dev/zero never ends, an empty pipe never answers.
    EXPECT_EQ(regulaere_datei_lesen("/dev/zero", groesste_hilfedatei), std::nullopt);
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "null.png", groesste_hilfedatei), std::nullopt);
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "rohr.png", groesste_hilfedatei), std::nullopt);
    EXPECT_EQ(regulaere_datei_lesen(hilfe / "fehlt.png", groesste_hilfedatei), std::nullopt);
    EXPECT_EQ(regulaere_datei_lesen(hilfe, groesste_hilfedatei), std::nullopt);
}

}  // namespace
}  // namespace lexim
