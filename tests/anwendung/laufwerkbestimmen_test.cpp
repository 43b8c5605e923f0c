#include <gtest/gtest.h>

#include "anwendung/programmstart.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"

namespace lexim {
namespace {

using testhilfe::datei_schreiben;
using testhilfe::TempOrdner;
using testhilfe::TestDialoge;

const std::string titel = "CD-ROM-Laufwerk bestimmen...";
const std::string frage =
    "Ihr CD-ROM-Laufwerk wurde nicht korrekt erkannt.\r\n\r\nBitte legen Sie die =LEXIM= CD-ROM ein\r\n"
    "und geben den Buchstaben des Laufwerks ein!\r\n\r\nBitte nur einen Buchstaben eingeben!!";
const std::string abbruch_text =
    "Sie müssen die Bezeichnung Ihres CD-Laufwerks\r\nunbedingt eingeben, da Sie sonst nicht mit =LEXIM=\r\n"
    "arbeiten können !!";

std::string kein_cd(const std::string& buchstabe) {
    return "Laufwerk \"" + buchstabe +
           "\" ist entweder kein CD-Laufwerk, oder Sie\r\n"
           "haben die =LEXIM= CD-ROM noch nicht eingelegt!";
}

class Laufwerkdialogtest : public ::testing::Test {
protected:
    void SetUp() override { datei_schreiben(ordner / "laufwerke/F/SYSTEM/xxx.xxx", ""); }
    TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    Programmzustand zustand;
    TestDialoge dialoge;
};

TEST_F(Laufwerkdialogtest, GueltigerBuchstabeFragtNicht) {
    zustand.laufwerk = "E";
    laufwerkbestimmen(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.laufwerk, "E");
    EXPECT_TRUE(dialoge.gezeigt().empty());
}

TEST_F(Laufwerkdialogtest, KleinbuchstabeMitCdWirdAngenommen) {
    dialoge.erwarte_eingabe(frage, titel, "f")
        .erwarte_meldung("Laufwerk mit =LEXIM= CD vorhanden!", "Jetzt kann es los gehen...", 64);
    laufwerkbestimmen(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.laufwerk, "F");
}

TEST_F(Laufwerkdialogtest, AbisCWerdenAbgelehntUndDerDialogBeginntVonVorn) {
    for (const char* falsch : {"A", "B", "C"}) {
        dialoge.erwarte_eingabe(frage, titel, falsch).erwarte_meldung("Falsche Eingabe!", "FEHLER", 48);
    }
    dialoge.erwarte_eingabe(frage, titel, "F")
        .erwarte_meldung("Laufwerk mit =LEXIM= CD vorhanden!", "Jetzt kann es los gehen...", 64);
    laufwerkbestimmen(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.laufwerk, "F");
}

TEST_F(Laufwerkdialogtest, LeereAntwortBrichtMitHinweisAb) {
    dialoge.erwarte_eingabe(frage, titel, std::nullopt)
        .erwarte_meldung(abbruch_text, "ABBRUCH der Laufwerksbestimmung", 48);
    laufwerkbestimmen(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.laufwerk, "?");
}

TEST_F(Laufwerkdialogtest, LaufwerkOhneCdNenntDenBuchstaben) {
    dialoge.erwarte_eingabe(frage, titel, "E")
        .erwarte_meldung(kein_cd("E"), "FEHLER", 48)
        .erwarte_eingabe(frage, titel, std::nullopt)
        .erwarte_meldung(abbruch_text, "ABBRUCH der Laufwerksbestimmung", 48);
    laufwerkbestimmen(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.laufwerk, "?");
}

TEST_F(Laufwerkdialogtest, ZweiBuchstabenFragenEinmalNach) {
    dialoge.erwarte_eingabe(frage, titel, "fg")
        .erwarte_eingabe("Bitte nur einen Buchstaben eingeben!!", titel, "f")
        .erwarte_meldung("Laufwerk mit =LEXIM= CD vorhanden!", "Jetzt kann es los gehen...", 64);
    laufwerkbestimmen(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.laufwerk, "F");
}

TEST_F(Laufwerkdialogtest, LeereZweiteAntwortBestehtDenBuchstabentestUndNenntLeeresLaufwerk) {
    dialoge.erwarte_eingabe(frage, titel, "xy")
        .erwarte_eingabe("Bitte nur einen Buchstaben eingeben!!", titel, std::nullopt)
        .erwarte_meldung(kein_cd(""), "FEHLER", 48)
        .erwarte_eingabe(frage, titel, "F")
        .erwarte_meldung("Laufwerk mit =LEXIM= CD vorhanden!", "Jetzt kann es los gehen...", 64);
    laufwerkbestimmen(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.laufwerk, "F");
}

TEST_F(Laufwerkdialogtest, ZweiteAntwortWirdNichtMehrAufDieLaengeGeprueft) {
    // "DE" stands in the valid letters, so it passes the letter test and fails the disc test.
    dialoge.erwarte_eingabe(frage, titel, "de")
        .erwarte_eingabe("Bitte nur einen Buchstaben eingeben!!", titel, "de")
        .erwarte_meldung(kein_cd("DE"), "FEHLER", 48)
        .erwarte_eingabe(frage, titel, std::nullopt)
        .erwarte_meldung(abbruch_text, "ABBRUCH der Laufwerksbestimmung", 48);
    laufwerkbestimmen(zustand, dialoge, dateien);
    EXPECT_EQ(zustand.laufwerk, "?");
}

}  // namespace
}  // namespace lexim
