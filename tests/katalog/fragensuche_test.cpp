// Finding questions of a catalogue again by their key, in the order of the keys.

#include <gtest/gtest.h>

#include "katalog/fragensuche.hpp"
#include "kern/fragenschluessel.hpp"
#include "testhilfe/fragenbau.hpp"

namespace lexim {
namespace {

class Fragensuche : public ::testing::Test {
protected:
    void SetUp() override {
        saetze = testhilfe::nummerierte_fragen(30);
        saetze[20] = saetze[4];  // record 21 is question 5 again
        testhilfe::katalog_schreiben(ordner / "UST1.DAT", saetze);
    }
    std::string schluessel(int n) const { return fragenschluessel(saetze[static_cast<std::size_t>(n - 1)]); }
    std::vector<int> finden(const std::vector<std::string>& gesucht, std::size_t hoechstens = 20) {
        return fragen_finden(dateien, "UST1.DAT", gesucht, hoechstens);
    }

    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    std::vector<Aufgabensatz> saetze;
};

TEST_F(Fragensuche, InDerReihenfolgeDerSchluessel) {
    EXPECT_EQ(finden({schluessel(9), schluessel(2), schluessel(30)}), (std::vector<int>{9, 2, 30}));
}

TEST_F(Fragensuche, UnbekannteSchluesselEntfallen) {
    const std::string geaendert = fragenschluessel(testhilfe::frage("Frage 3", "A", {"eins", "zwei", "vier"}));
    EXPECT_EQ(finden({"0000000000000000", schluessel(3), geaendert, schluessel(1)}), (std::vector<int>{3, 1}));
    EXPECT_TRUE(finden({"ffffffffffffffff"}).empty());
}

TEST_F(Fragensuche, EineDoppelteFrageEinmalAlsIhrErsterSatz) {
    EXPECT_EQ(finden({schluessel(21), schluessel(5), schluessel(6)}), (std::vector<int>{5, 6}));
}

TEST_F(Fragensuche, HoechstensSoVieleWieVerlangt) {
    std::vector<std::string> alle;
    for (int n = 30; n >= 1; --n) alle.push_back(schluessel(n));
    const auto gefunden = finden(alle);
    ASSERT_EQ(gefunden.size(), 20u);
    EXPECT_EQ(gefunden.front(), 30);
    EXPECT_EQ(gefunden.back(), 11) << "30 bis 11, und 21 ist Frage 5: die zählt als Satz 5, der nicht mehr drankommt";
}

TEST_F(Fragensuche, EinFehlenderKatalogIstEinDateifehler) {
    try {
        fragen_finden(dateien, "FEHLT.DAT", {schluessel(1)}, 20);
        FAIL() << "kein Fehler";
    } catch (const Dateifehler& fehler) {
        EXPECT_EQ(fehler.nummer(), fehlernummer::datei_nicht_gefunden);
    }
}

}  // namespace
}  // namespace lexim
