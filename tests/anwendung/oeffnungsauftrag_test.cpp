// The files a second start hands to the running trainer: kept in order, each once, taken once.

#include <gtest/gtest.h>

#include "anwendung/oeffnungsauftrag.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::datei_schreiben;
using testhilfe::existiert;

TEST(Oeffnungsauftrag, NamenInIhrerFolgeJederEinmalUndNurEinmalAbgeholt) {
    testhilfe::TempOrdner ordner;
    Dateidienste dateien(ordner.pfad());
    EXPECT_TRUE(oeffnungen_abholen(dateien).empty());
    oeffnung_hinterlegen(dateien, "/home/lehrerin/Übungen/lohnsteuer.gift");
    oeffnung_hinterlegen(dateien, "/home/lehrerin/fragen.xml");
    oeffnung_hinterlegen(dateien, "/home/lehrerin/Übungen/lohnsteuer.gift");
    oeffnung_hinterlegen(dateien, "/tmp/zwei\nNamen.gift");  // would become two names: not handed on
    EXPECT_EQ(oeffnungen_abholen(dateien),
              (std::vector<std::string>{"/home/lehrerin/Übungen/lohnsteuer.gift", "/home/lehrerin/fragen.xml"}));
    EXPECT_FALSE(existiert(ordner / oeffnungsauftrag_datei));
    EXPECT_TRUE(oeffnungen_abholen(dateien).empty());
}

TEST(Oeffnungsauftrag, EineDateiMitWindowsZeilenendenUndLeerzeilen) {
    testhilfe::TempOrdner ordner;
    Dateidienste dateien(ordner.pfad());
    datei_schreiben(ordner / oeffnungsauftrag_datei, "C:\\Fragen\\a.gift\r\n\r\nC:\\Fragen\\b.txt");
    EXPECT_EQ(oeffnungen_abholen(dateien), (std::vector<std::string>{"C:\\Fragen\\a.gift", "C:\\Fragen\\b.txt"}));
}

}  // namespace
}  // namespace lexim
