// The lock of a data folder: one holder at a time, released with the process however it ends; a lock file that
// cannot serve is a failure with its cause, never a silent start.

#include <gtest/gtest.h>

#include "system/sperre.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::TempOrdner;

TEST(Sperre, NurEinHalterJeDatenordner) {
    TempOrdner ordner;
    Sperre erste;
    ASSERT_EQ(erste.nehmen(ordner.pfad()), Sperre::Ergebnis::genommen);
    EXPECT_TRUE(erste.gehalten());
    EXPECT_TRUE(fs::is_regular_file(ordner / "LEXIM.LCK"));

    testhilfe::Sperrprozess anderer(ordner.pfad());
    EXPECT_FALSE(anderer.haelt()) << "ein zweiter Prozess bekommt die Sperre nicht";
    Sperre zweite;
    EXPECT_EQ(zweite.nehmen(ordner.pfad()), Sperre::Ergebnis::belegt);
    EXPECT_FALSE(zweite.gehalten());

    TempOrdner anderer_ordner;
    EXPECT_EQ(zweite.nehmen(anderer_ordner.pfad()), Sperre::Ergebnis::genommen) << "jeder Datenordner hat seine";
}

TEST(Sperre, FreigabeMitDemEndeDesHalters) {
    TempOrdner ordner;
    {
        Sperre kurz;
        ASSERT_EQ(kurz.nehmen(ordner.pfad()), Sperre::Ergebnis::genommen);
    }
    Sperre danach;
    EXPECT_EQ(danach.nehmen(ordner.pfad()), Sperre::Ergebnis::genommen);
    Sperre verschoben = std::move(danach);
    EXPECT_TRUE(verschoben.gehalten());
    Sperre dritte;
    EXPECT_EQ(dritte.nehmen(ordner.pfad()), Sperre::Ergebnis::belegt);
}

TEST(Sperre, GetoeteterProzessBlockiertNicht) {
    TempOrdner ordner;
    testhilfe::Sperrprozess abgestuerzt(ordner.pfad());
    ASSERT_TRUE(abgestuerzt.haelt());
    Sperre sperre;
    EXPECT_EQ(sperre.nehmen(ordner.pfad()), Sperre::Ergebnis::belegt);
    abgestuerzt.toeten();
    ASSERT_TRUE(fs::exists(ordner / "LEXIM.LCK")) << "die Sperrdatei bleibt liegen, wie nach einem Absturz";
    EXPECT_EQ(sperre.nehmen(ordner.pfad()), Sperre::Ergebnis::genommen);
}

TEST(Sperre, InhaltDerSperrdateiBleibtUnberuehrt) {
    TempOrdner ordner;
    datei_schreiben(ordner / "LEXIM.LCK", "alter Inhalt");
    Sperre sperre;
    EXPECT_EQ(sperre.nehmen(ordner.pfad()), Sperre::Ergebnis::genommen);
    EXPECT_EQ(datei_lesen(ordner / "LEXIM.LCK"), "alter Inhalt");
}

TEST(Sperre, SperrdateiAlsOrdnerIstEinFehler) {
    TempOrdner ordner;
    fs::create_directory(ordner / "LEXIM.LCK");
    Sperre sperre;
    EXPECT_EQ(sperre.nehmen(ordner.pfad()), Sperre::Ergebnis::fehler);
    EXPECT_EQ(sperre.fehlernummer(), 75);
    EXPECT_FALSE(sperre.gehalten());
}

#ifndef _WIN32  // modes that bind an ordinary user: POSIX's

TEST(Sperre, UnlesbareSperrdateiIstEinFehler) {
    TempOrdner ordner;
    datei_schreiben(ordner / "LEXIM.LCK", "");
    fs::permissions(ordner / "LEXIM.LCK", fs::perms::none);
    testhilfe::fuer_alle_oeffnen(ordner.pfad(), true);
    const auto ergebnis = testhilfe::als_gewoehnlicher_nutzer([&](std::string& bericht) {
        Sperre sperre;
        const auto wie = sperre.nehmen(ordner.pfad());
        bericht = std::to_string(sperre.fehlernummer());
        return wie == Sperre::Ergebnis::fehler ? 0 : 1;
    });
    EXPECT_EQ(ergebnis.rueckgabe, 0);
    EXPECT_EQ(ergebnis.bericht, "70");
}

#endif

}  // namespace
}  // namespace lexim
