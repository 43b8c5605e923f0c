#include <gtest/gtest.h>

#include "dateien/einstellungen.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;

class Einstellungstest : public ::testing::Test {
protected:
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

TEST_F(Einstellungstest, OhneDateiDieVorgaben) { EXPECT_FALSE(Einstellungen(dateien).hoher_kontrast()); }

TEST_F(Einstellungstest, DieWahlBleibtUeberDenNaechstenStart) {
    Einstellungen(dateien).hoher_kontrast_setzen(true);
    EXPECT_TRUE(Einstellungen(dateien).hoher_kontrast());
    EXPECT_EQ(datei_lesen(ordner / "einstellungen.ini"), "hoher_kontrast=ja\n");
    Einstellungen(dateien).hoher_kontrast_setzen(false);
    EXPECT_FALSE(Einstellungen(dateien).hoher_kontrast());
}

TEST_F(Einstellungstest, UnbekannteZeilenBleibenUndKaputtesGiltAlsNichtGesetzt) {
    datei_schreiben(ordner / "einstellungen.ini",
                    "ohne gleich\r\n=leer\r\nkuenftig=42\r\nhoher_kontrast=vielleicht\r\n");
    Einstellungen e(dateien);
    EXPECT_FALSE(e.hoher_kontrast());
    e.hoher_kontrast_setzen(true);
    EXPECT_EQ(datei_lesen(ordner / "einstellungen.ini"), "hoher_kontrast=ja\nkuenftig=42\n");
}

TEST_F(Einstellungstest, SchreibfehlerWirdGemeldetUndDieWahlGiltDennoch) {
    datei_schreiben(ordner / "einstellungen.ini", "hoher_kontrast=nein\n");
    Einstellungen e(dateien);
    dateien.fehlerplan().schreibfehler_nach = 0;
    EXPECT_THROW(e.hoher_kontrast_setzen(true), Dateifehler);
    EXPECT_TRUE(e.hoher_kontrast());
    EXPECT_EQ(datei_lesen(ordner / "einstellungen.ini"), "hoher_kontrast=nein\n") << "die Datei bleibt, wie sie war";
}

}  // namespace
}  // namespace lexim
