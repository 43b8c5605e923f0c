// Paths and UTF-8 texts: a name with umlauts is the same file whichever way it went, and a file in a folder
// with umlauts is read and written through the file services.

#include <gtest/gtest.h>

#include "dateien/dateien.hpp"
#include "text/pfadtext.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::TempOrdner;

TEST(Pfadtext, UmlauteHinUndZurueck) {
    for (const std::string name : {"Prüfung", "Übungsräume/Größe", "ASCII.DAT", ""}) {
        EXPECT_EQ(utf8_aus_pfad(pfad_aus_utf8(name)), name);
    }
    // The path holds the system's characters: the bytes on POSIX, one UTF-16 unit for the Ü on Windows.
    EXPECT_EQ(pfad_aus_utf8("Übung"), fs::path(u8"Übung"));
    EXPECT_EQ(pfad_aus_utf8("Übung").native().size(), sizeof(fs::path::value_type) == 1 ? 6u : 5u);
    EXPECT_EQ(fs::path(u8"Räume").filename(), pfad_aus_utf8("Räume"));
}

TEST(Pfadtext, DateidiensteInEinemOrdnerMitUmlauten) {
    TempOrdner wurzel;
    const fs::path ordner = wurzel.pfad() / fs::path(u8"Übungsräume");
    fs::create_directories(ordner / fs::path(u8"laufwerke/D/kvt"));
    Dateidienste dateien{ordner};
    dateien.ersetzen("LISTE.DBF", "Liste");
    EXPECT_TRUE(fs::exists(ordner / "LISTE.DBF"));
    dateien.ersetzen("Größe.TXT", "groß");
    EXPECT_TRUE(fs::exists(ordner / fs::path(u8"Größe.TXT")));
    EXPECT_EQ(dateien.lesen("Größe.TXT"), "groß");
    testhilfe::datei_schreiben(ordner / fs::path(u8"laufwerke/D/kvt/ÄNDERN.DAT"), "CD");
    EXPECT_EQ(dateien.lesen("D:\\kvt\\ÄNDERN.DAT"), "CD");
    EXPECT_EQ(dateien.lesen("D:\\KVT\\ändern.dat"), "CD") << "Umlaute ohne Rücksicht auf Groß und Klein";
}

}  // namespace
}  // namespace lexim
