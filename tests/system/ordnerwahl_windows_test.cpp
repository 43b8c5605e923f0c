// The folder rule on Windows: one folder when the trainer runs from a writable folder of its own; the data
// folder %APPDATA%\LEXIM when it is installed or its folder cannot be written; LEXIM_DATEN above all; names with
// umlauts throughout.

#include <windows.h>

#include <gtest/gtest.h>

#include "system/ordnerwahl.hpp"
#include "text/pfadtext.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::TempOrdner;

class Windowsordnerwahl : public ::testing::Test {
protected:
    TempOrdner wurzel;
    fs::path eigener = wurzel / "programm";
    fs::path prefix = wurzel / "prefix";
    fs::path appdata = wurzel.pfad() / pfad_aus_utf8("Anwendungsdaten von Jürgen");
    Umgebung umgebung;

    void SetUp() override {
        for (const fs::path& o : {eigener, prefix / "bin", prefix / "share/lexim", appdata}) fs::create_directories(o);
        umgebung.appdata = utf8_aus_pfad(appdata);
    }
};

TEST_F(Windowsordnerwahl, EigenerBeschreibbarerOrdnerIstBeides) {
    const Ordnerwahl wahl = ordner_waehlen(eigener, umgebung);
    EXPECT_EQ(wahl.fehler, "");
    EXPECT_EQ(wahl.ordner.programm, eigener);
    EXPECT_EQ(wahl.ordner.daten, eigener);
    EXPECT_FALSE(existiert(appdata / "LEXIM"));
    EXPECT_TRUE(fs::is_empty(eigener)) << "die Probe hinterlässt keine Datei";
}

TEST_F(Windowsordnerwahl, InstalliertIstDerDatenordnerImAnwendungsdatenordner) {
    const Ordnerwahl wahl = ordner_waehlen(prefix / "bin", umgebung);
    EXPECT_EQ(wahl.fehler, "");
    EXPECT_EQ(wahl.ordner.programm, prefix / "share" / "lexim");
    EXPECT_EQ(wahl.ordner.daten, appdata / "LEXIM");
    EXPECT_TRUE(fs::is_directory(appdata / "LEXIM")) << "beim ersten Start angelegt";
}

// The installer's folder (it holds the uninstaller) is no data folder, even where the user may write it, as
// under Wine as root; a folder of its own without it (the portable zip) is.
TEST_F(Windowsordnerwahl, VomInstallationsprogrammIstDerDatenordnerImAnwendungsdatenordner) {
    datei_schreiben(eigener / "uninstall.exe", "");
    const Ordnerwahl wahl = ordner_waehlen(eigener, umgebung);
    EXPECT_EQ(wahl.fehler, "");
    EXPECT_EQ(wahl.ordner.programm, eigener);
    EXPECT_EQ(wahl.ordner.daten, appdata / "LEXIM");

    const fs::path kopie = wurzel / "kopie";
    fs::create_directories(kopie / "uninstall.exe");
    EXPECT_EQ(ordner_waehlen(kopie, umgebung).ordner.daten, kopie) << "ein Ordner dieses Namens zählt nicht";
}

// Wine runs here as root, who may write every folder of the test; the system's /proc is one that no one can
// write into.
TEST_F(Windowsordnerwahl, NichtBeschreibbarerProgrammordner) {
    const fs::path fest = L"Z:\\proc";
    if (!fs::is_directory(fest)) GTEST_SKIP() << "kein Ordner, in den niemand schreiben kann";
    const Ordnerwahl wahl = ordner_waehlen(fest, umgebung);
    EXPECT_EQ(wahl.fehler, "");
    EXPECT_EQ(wahl.ordner.programm, fest);
    EXPECT_EQ(wahl.ordner.daten, appdata / "LEXIM");
}

TEST_F(Windowsordnerwahl, LeximDatenMitUmlautenWirdAngelegt) {
    umgebung.lexim_daten = utf8_aus_pfad(wurzel.pfad() / pfad_aus_utf8("Übungsdaten") / pfad_aus_utf8("Prüfung"));
    const Ordnerwahl wahl = ordner_waehlen(prefix / "bin", umgebung);
    EXPECT_EQ(wahl.fehler, "");
    EXPECT_EQ(wahl.ordner.daten, wurzel.pfad() / L"\u00dcbungsdaten" / L"Pr\u00fcfung");
    EXPECT_TRUE(fs::is_directory(wurzel.pfad() / L"\u00dcbungsdaten" / L"Pr\u00fcfung"));
    EXPECT_FALSE(existiert(appdata / "LEXIM"));
}

TEST_F(Windowsordnerwahl, UnbrauchbarerAnwendungsdatenordnerEineMeldung) {
    umgebung.appdata = "";
    EXPECT_EQ(ordner_waehlen(prefix / "bin", umgebung).fehler,
              "Für den Datenordner ist kein Anwendungsdatenordner bekannt (APPDATA ist nicht gesetzt).\r\n\r\n"
              "Mit LEXIM_DATEN=ORDNER lässt sich ein Datenordner wählen.");
    umgebung.appdata = utf8_aus_pfad(wurzel / "fehlt");
    EXPECT_EQ(ordner_waehlen(prefix / "bin", umgebung).fehler,
              "Der Ordner aus APPDATA ist nicht vorhanden:\r\n" + utf8_aus_pfad(wurzel / "fehlt") +
                  "\r\n\r\nMit LEXIM_DATEN=ORDNER lässt sich ein anderer Datenordner wählen.");
    EXPECT_FALSE(existiert(wurzel / "fehlt"));
    datei_schreiben(appdata / "LEXIM", "");
    umgebung.appdata = utf8_aus_pfad(appdata);
    EXPECT_EQ(ordner_waehlen(prefix / "bin", umgebung).fehler,
              "Der Datenordner ist eine Datei, kein Ordner:\r\n" + utf8_aus_pfad(appdata / "LEXIM") +
                  "\r\n\r\nMit LEXIM_DATEN=ORDNER lässt sich ein anderer Datenordner wählen.");
}

TEST_F(Windowsordnerwahl, UmgebungAlsUtf8) {
    ASSERT_TRUE(::SetEnvironmentVariableW(L"LEXIM_DATEN", L"C:\\\u00dcbung"));
    ASSERT_TRUE(::SetEnvironmentVariableW(L"APPDATA", L"C:\\Benutzer\\J\u00fcrgen"));
    const Umgebung gelesen = Umgebung::aus_prozess();
    ::SetEnvironmentVariableW(L"LEXIM_DATEN", nullptr);
    EXPECT_EQ(gelesen.lexim_daten, "C:\\Übung");
    EXPECT_EQ(gelesen.appdata, "C:\\Benutzer\\Jürgen");
}

}  // namespace
}  // namespace lexim
