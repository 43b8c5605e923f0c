// The file services on Windows: the error numbers from Windows' error codes, and the safe replace through
// ReplaceFileW and MoveFileExW, on real files under Wine.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "dateien/dateien.hpp"
#include "testhilfe/dateifehler.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::fehler_von;
using testhilfe::TempOrdner;

std::error_code windowsfehler(DWORD code) { return {static_cast<int>(code), std::system_category()}; }

TEST(Windowsfehlernummern, JederCodeSeineNummer) {
    TempOrdner ordner;
    const fs::path datei = ordner / "LISTE.DBF";
    datei_schreiben(datei, "");
    struct Fall {
        DWORD code;
        int nummer;
    };
    const std::vector<Fall> faelle = {
        {ERROR_FILE_NOT_FOUND, fehlernummer::datei_nicht_gefunden},
        {ERROR_PATH_NOT_FOUND, fehlernummer::pfad_nicht_gefunden},
        {ERROR_INVALID_NAME, fehlernummer::pfad_nicht_gefunden},
        {ERROR_BAD_PATHNAME, fehlernummer::pfad_nicht_gefunden},
        {ERROR_NOT_READY, fehlernummer::laufwerk_nicht_bereit},
        {ERROR_INVALID_DRIVE, fehlernummer::laufwerk_nicht_bereit},
        {ERROR_DEV_NOT_EXIST, fehlernummer::laufwerk_nicht_bereit},
        {ERROR_BAD_NETPATH, fehlernummer::laufwerk_nicht_bereit},
        {ERROR_NO_MEDIA_IN_DRIVE, fehlernummer::laufwerk_nicht_bereit},
        {ERROR_DISK_FULL, fehlernummer::datentraeger_voll},
        {ERROR_HANDLE_DISK_FULL, fehlernummer::datentraeger_voll},
        {1295 /* ERROR_DISK_QUOTA_EXCEEDED */, fehlernummer::datentraeger_voll},
        {ERROR_ACCESS_DENIED, fehlernummer::keine_berechtigung},
        {ERROR_WRITE_PROTECT, fehlernummer::keine_berechtigung},
        {ERROR_NETWORK_ACCESS_DENIED, fehlernummer::keine_berechtigung},
        {ERROR_SHARING_VIOLATION, fehlernummer::zugriffsfehler},
        {ERROR_LOCK_VIOLATION, fehlernummer::zugriffsfehler},
        {ERROR_ALREADY_EXISTS, fehlernummer::zugriffsfehler},
        {ERROR_UNABLE_TO_MOVE_REPLACEMENT, fehlernummer::zugriffsfehler},
        {ERROR_HANDLE_EOF, fehlernummer::hinter_dateiende},
        {ERROR_CRC, fehlernummer::ein_ausgabe},
        {ERROR_READ_FAULT, fehlernummer::ein_ausgabe},
        {ERROR_WRITE_FAULT, fehlernummer::ein_ausgabe},
        {ERROR_GEN_FAILURE, fehlernummer::ein_ausgabe},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fehlernummer_aus(windowsfehler(fall.code), datei), fall.nummer) << "Windows-Fehler " << fall.code;
    }
    // Windows says "access denied" where POSIX says "is a directory": a folder is error 75 on both.
    EXPECT_EQ(fehlernummer_aus(windowsfehler(ERROR_ACCESS_DENIED), ordner.pfad()), fehlernummer::zugriffsfehler);
    // The C runtime's errno values, which the library reports for some calls, count as on POSIX.
    EXPECT_EQ(fehlernummer_aus(std::make_error_code(std::errc::no_such_file_or_directory), datei),
              fehlernummer::datei_nicht_gefunden);
    EXPECT_EQ(fehlernummer_aus(std::make_error_code(std::errc::no_such_file_or_directory), ordner / "fehlt/x"),
              fehlernummer::pfad_nicht_gefunden);
    EXPECT_EQ(fehlernummer_aus(std::make_error_code(std::errc::permission_denied), ordner.pfad()),
              fehlernummer::zugriffsfehler);
    EXPECT_EQ(fehlernummer_aus(std::make_error_code(std::errc::no_space_on_device), datei),
              fehlernummer::datentraeger_voll);
}

class Windowsdateien : public ::testing::Test {
protected:
    TempOrdner ordner;
    Dateidienste dateien{ordner.pfad()};
    DWORD attribute(const std::string& name) { return ::GetFileAttributesW((ordner / name).c_str()); }
};

TEST_F(Windowsdateien, EchteFehlerDesSystems) {
    EXPECT_EQ(fehler_von([&] { dateien.lesen("FEHLT.DAT"); }), fehlernummer::datei_nicht_gefunden);
    EXPECT_EQ(fehler_von([&] { dateien.kopieren("FEHLT.DAT", "ZIEL.DAT"); }), fehlernummer::datei_nicht_gefunden);
    EXPECT_EQ(fehler_von([&] { dateien.ersetzen("fehlt\\LISTE.DBF", "x"); }), fehlernummer::pfad_nicht_gefunden);
    EXPECT_EQ(fehler_von([&] { dateien.loeschen("FEHLT.DAT"); }), fehlernummer::datei_nicht_gefunden);
    fs::create_directory(ordner / "ZUFALL.TMP");
    EXPECT_EQ(fehler_von([&] { schreibziel_anlegen(ordner / "ZUFALL.TMP", "ZUFALL.TMP", true); }),
              fehlernummer::zugriffsfehler);
    EXPECT_TRUE(fs::is_directory(ordner / "ZUFALL.TMP")) << "ein Ordner bleibt stehen";
}

TEST_F(Windowsdateien, ErsetzenSchreibtNeuOderErsetztUndLaesstKeineSchmierdatei) {
    dateien.ersetzen("LISTE.DBF", "neu");  // MoveFileExW: the name is new
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "neu");
    dateien.ersetzen("LISTE.DBF", "zweiter Stand");  // ReplaceFileW: the name is there
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "zweiter Stand");
    EXPECT_FALSE(existiert(ordner / "LISTE.DBF.neu~"));
}

TEST_F(Windowsdateien, ErsetzenBehaeltDieAttributeUndLaesstSchreibgeschuetztesStehen) {
    datei_schreiben(ordner / "LISTE.DBF", "alt");
    ASSERT_TRUE(::SetFileAttributesW((ordner / "LISTE.DBF").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    dateien.ersetzen("LISTE.DBF", "neu");
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "neu");
    EXPECT_TRUE(attribute("LISTE.DBF") & FILE_ATTRIBUTE_HIDDEN) << "die versteckte Liste bleibt versteckt";

    ASSERT_TRUE(::SetFileAttributesW((ordner / "LISTE.DBF").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(fehler_von([&] { dateien.ersetzen("LISTE.DBF", "nicht"); }), fehlernummer::keine_berechtigung);
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "neu");
    EXPECT_TRUE(attribute("LISTE.DBF") & FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(existiert(ordner / "LISTE.DBF.neu~"));
    ::SetFileAttributesW((ordner / "LISTE.DBF").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Windowsdateien, ErsetzenWaehrendEinAndererDieDateiSperrt) {
    datei_schreiben(ordner / "LISTE.DBF", "alt");
    // Another program holds the list open without letting anyone delete or rename it.
    const HANDLE fremd = ::CreateFileW((ordner / "LISTE.DBF").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(fremd, INVALID_HANDLE_VALUE);
    const int nummer = fehler_von([&] { dateien.ersetzen("LISTE.DBF", "neu"); });
    ::CloseHandle(fremd);
    EXPECT_NE(nummer, 0) << "ein Fehler, kein stiller Verlust";
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "alt") << "der alte Inhalt bleibt";
    EXPECT_FALSE(existiert(ordner / "LISTE.DBF.neu~"));
    dateien.ersetzen("LISTE.DBF", "neu");
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "neu");
}

TEST_F(Windowsdateien, ArbeitsdateiUeberEinerVersteckten) {
    // CREATE_ALWAYS would refuse a hidden file; the working file is emptied in its place.
    datei_schreiben(ordner / "ZUFALL.TMP", "alter Inhalt");
    ASSERT_TRUE(::SetFileAttributesW((ordner / "ZUFALL.TMP").c_str(), FILE_ATTRIBUTE_HIDDEN));
    schreibziel_anlegen(ordner / "ZUFALL.TMP", "ZUFALL.TMP", true);
    EXPECT_EQ(fs::file_size(ordner / "ZUFALL.TMP"), 0u);
}

}  // namespace
}  // namespace lexim
