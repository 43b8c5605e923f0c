// The drive map on Windows: the real drive letters, here those of Wine. Wine's own drives C: and Z: are fixed
// disks; in the prefix of laufwerke_unter_wine (tools/windows-tests.sh) E: is a CD drive holding the demo CD, and
// LEXIM_WINE_CD names it.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dateien/dateien.hpp"
#include "system/laufwerke.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::TempOrdner;

// The letter of the CD drive the Wine prefix has, or 0 when it has none.
char wine_cd() {
    const char* wert = std::getenv("LEXIM_WINE_CD");
    return wert && *wert ? *wert : 0;
}

class Wirtslaufwerke : public ::testing::Test {
protected:
    TempOrdner ordner;
    Dateidienste dateien{ordner.pfad()};  // without laufwerke/: only the system's drives
};

TEST_F(Wirtslaufwerke, EchteBuchstabenDesSystems) {
    ASSERT_EQ(::GetDriveTypeW(L"C:\\"), static_cast<UINT>(DRIVE_FIXED)) << "Wines Laufwerk C: ist eine Festplatte";
    EXPECT_EQ(dateien.laufwerke().wurzel('C'), fs::path(L"C:\\"));
    EXPECT_EQ(dateien.laufwerke().wurzel('c'), fs::path(L"C:\\"));
    // A name on a real drive resolves to that drive: the system's own folder of Wine's C:.
    EXPECT_TRUE(dateien.vorhanden("C:\\windows\\system32\\kernel32.dll"));
    EXPECT_TRUE(dateien.vorhanden("c:\\WINDOWS\\System32\\KERNEL32.DLL"));
    // A letter the system does not report has no medium.
    ASSERT_EQ(::GetLogicalDrives() & (1u << ('Q' - 'A')), 0u);
    EXPECT_FALSE(dateien.laufwerke().wurzel('Q'));
    try {
        dateien.lesen("Q:\\kvt\\UST1.DAT");
        ADD_FAILURE() << "kein Fehler";
    } catch (const Dateifehler& fehler) {
        EXPECT_EQ(fehler.nummer(), fehlernummer::laufwerk_nicht_bereit);
    }
}

TEST_F(Wirtslaufwerke, OhneCdLaufwerkFragezeichen) {
    if (wine_cd()) GTEST_SKIP() << "diese Wine-Umgebung hat ein CD-Laufwerk";
    for (char buchstabe = 'D'; buchstabe <= 'Z'; ++buchstabe) {
        const wchar_t wurzel[] = {static_cast<wchar_t>(buchstabe), L':', L'\\', 0};
        ASSERT_NE(::GetDriveTypeW(wurzel), static_cast<UINT>(DRIVE_CDROM)) << buchstabe;
    }
    EXPECT_EQ(dateien.laufwerke().cdlaufwerk(), "?");
}

TEST_F(Wirtslaufwerke, ErstesOptischesLaufwerkIstDasCdLaufwerk) {
    const char cd = wine_cd();
    if (!cd) GTEST_SKIP() << "diese Wine-Umgebung hat kein CD-Laufwerk";
    const wchar_t wurzel[] = {static_cast<wchar_t>(cd), L':', L'\\', 0};
    ASSERT_EQ(::GetDriveTypeW(wurzel), static_cast<UINT>(DRIVE_CDROM));
    EXPECT_EQ(dateien.laufwerke().cdlaufwerk(), std::string(1, cd));
    // The demo CD in that drive reads as the build's own demo CD.
    const std::string name = std::string(1, cd) + ":\\kvt\\UST1.DAT";
    EXPECT_TRUE(dateien.vorhanden(std::string(1, cd) + ":\\system\\xxx.xxx"));
    EXPECT_EQ(dateien.lesen(name), datei_lesen(testhilfe::programmordner_des_builds() / "laufwerke/D/kvt/UST1.DAT"));
    // Staging copies from the CD, whose files are read-only: the working copy can be changed and deleted.
    const std::wstring breit = fs::path(std::string(1, cd) + ":\\kvt\\UST1.DAT").wstring();
    ASSERT_TRUE(::GetFileAttributesW(breit.c_str()) & FILE_ATTRIBUTE_READONLY);
    dateien.kopieren(name, "UST1.DAT");
    EXPECT_FALSE(::GetFileAttributesW((ordner / "UST1.DAT").c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(dateien.lesen("UST1.DAT").size(), dateien.groesse(name));
    dateien.loeschen("UST1.DAT");
    EXPECT_FALSE(dateien.vorhanden("UST1.DAT"));
}

TEST_F(Wirtslaufwerke, EintraegeDesLaufwerksordnersKommenZuerst) {
    // A laufwerke/ entry names the CD before the system's drives do, as the tests of every system use it.
    fs::create_directories(ordner / "laufwerke/D/kvt");
    testhilfe::datei_schreiben(ordner / "laufwerke/D/kvt/UST1.DAT", "aus laufwerke");
    const Dateidienste mit_eintrag{ordner.pfad()};
    EXPECT_EQ(mit_eintrag.laufwerke().cdlaufwerk(), "D");
    EXPECT_EQ(mit_eintrag.lesen("D:\\kvt\\UST1.DAT"), "aus laufwerke");
    // An entry for C: comes before Wine's C: too.
    fs::create_directories(ordner / "laufwerke/C");
    EXPECT_EQ(mit_eintrag.laufwerke().wurzel('C'), ordner / "laufwerke" / "C");
}

}  // namespace
}  // namespace lexim
