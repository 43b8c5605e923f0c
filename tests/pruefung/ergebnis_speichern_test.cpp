#include <gtest/gtest.h>

#include <string>

#include "pruefung/ergebnis_speichern.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"

namespace lexim {
namespace {

using namespace std::string_literals;
using testhilfe::beliebig;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

const std::string frage = "Wollen Sie Ihr Prüfungsergebnis speichern?";
const std::string namensfrage = "Geben Sie bitte Ihren Namen ein!";
const std::string namenstitel = "Prüfungsergebnis speichern";
const std::string vorgabe = "  =LEXIM=  ";

class Speichertest : public ::testing::Test {
protected:
    void speichern(Pruefungsform form = Pruefungsform::eins) {
        ergebnis_speichern(form, zustand, werte, dialoge, dateien, kalender);
    }
    std::string liste() { return datei_lesen(ordner / "LISTE.DBF"); }

    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    testhilfe::TestDialoge dialoge;
    testhilfe::TestKalender kalender;
    Ergebniswerte werte{20, 31, 25, 2, "Umsatzsteuer I"};
    Fensterzustand zustand = Fensterzustand::speichern_offen;
};

TEST_F(Speichertest, PruefungEinsSpeichertDasBeispiel) {
    dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe(namensfrage, namenstitel, "Kandidat", vorgabe);
    speichern(Pruefungsform::eins);
    EXPECT_EQ(zustand, Fensterzustand::schliesst);
    EXPECT_EQ(liste(), "\0\0"s + "Kandidat    " + "05.03.97" + "Umsatzsteuer I" + std::string(16, ' ') + " 20" + " 31" +
                           " 25" + " 2");
}

TEST_F(Speichertest, PruefungZweiSpeichertDasBeispiel) {
    dialoge.erwarte_meldung(frage, "Prüfen II", 36, antwort::ja)
        .erwarte_eingabe(namensfrage, namenstitel, "Kandidat", vorgabe);
    speichern(Pruefungsform::zwei);
    EXPECT_EQ(zustand, Fensterzustand::schliesst);
    EXPECT_EQ(liste(), "\0\0"s + "Kandidat    " + "05.03.97" + "Umsatzsteuer I" + std::string(16, ' ') + "20 " + "31 " +
                           "25 " + "2 ");
}

TEST_F(Speichertest, DatumVomKalender) {
    kalender.datum = {24, 12, 2003};
    dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe(namensfrage, namenstitel, "Kandidat", vorgabe);
    speichern();
    EXPECT_EQ(liste().substr(14, 8), "24.12.03");
}

TEST_F(Speichertest, NeinSchliesstOhneZuSpeichern) {
    dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::nein);
    speichern();
    EXPECT_EQ(zustand, Fensterzustand::schliesst);
    EXPECT_FALSE(existiert(ordner / "LISTE.DBF"));
}

TEST_F(Speichertest, ImZustandFuenfGeschiehtNichts) {
    zustand = Fensterzustand::schliesst;
    speichern();
    EXPECT_EQ(zustand, Fensterzustand::schliesst);
    EXPECT_TRUE(dialoge.gezeigt().empty());
}

TEST_F(Speichertest, VorgabeOderLeereEingabeSpeichertNichts) {
    for (std::optional<std::string> antwort :
         {std::optional<std::string>(vorgabe), std::optional<std::string>(""), std::optional<std::string>()}) {
        dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
            .erwarte_eingabe(namensfrage, namenstitel, antwort, vorgabe);
        speichern();
        EXPECT_EQ(zustand, Fensterzustand::speichern_offen) << "das Fenster bleibt offen";
        EXPECT_FALSE(existiert(ordner / "LISTE.DBF"));
        EXPECT_TRUE(dialoge.erledigt());
    }
    // The next end asks again; No then closes.
    dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::nein);
    speichern();
    EXPECT_EQ(zustand, Fensterzustand::schliesst);
    EXPECT_FALSE(existiert(ordner / "LISTE.DBF"));
}

// The name box takes the twelve characters the list keeps, so what the candidate sees is what is stored (and
// what the history records); leading blanks stay.
TEST_F(Speichertest, DieNamensboxNimmtZwoelfZeichenVorneBlanksBleiben) {
    dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe(namensfrage, namenstitel, "Jürgen Müller", vorgabe)
        .erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe(namensfrage, namenstitel, " Anna", vorgabe);
    const auto gespeichert = ergebnis_speichern(Pruefungsform::eins, zustand, werte, dialoge, dateien, kalender);
    EXPECT_EQ(dialoge.gezeigt().back().hoechstlaenge, 12u);
    EXPECT_EQ(gespeichert, "Jürgen Mülle") << "die Box nimmt das r nicht mehr an";
    zustand = Fensterzustand::speichern_offen;
    speichern();
    const std::string bytes = liste();
    ASSERT_EQ(bytes.size(), 126u);
    EXPECT_EQ(bytes.substr(2, 12), "J\xFCrgen M\xFClle");
    EXPECT_EQ(bytes.substr(63 + 2, 12), " Anna       ");
    EXPECT_EQ(bytes.substr(63, 2), "\x01\0"s);
}

TEST_F(Speichertest, NameAusserhalbDerCodepageMitFragezeichen) {
    dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe(namensfrage, namenstitel, "Dvořák", vorgabe);
    speichern();
    EXPECT_EQ(liste().substr(2, 12), "Dvo?\xE1k      ");
}

TEST_F(Speichertest, SchreibfehlerWirdGemeldetUndDieListeBleibt) {
    const std::string alt = std::string(3 * 63, 'a');
    datei_schreiben(ordner / "LISTE.DBF", alt);
    dateien.fehlerplan().schreibfehler_nach = 1;  // the new list is written, putting it in place fails
    dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
        .erwarte_eingabe(namensfrage, namenstitel, "Kandidat", vorgabe)
        .erwarte_meldung(
            "Fehler 61 bei der Datei „LISTE.DBF“:\r\nDer Datenträger ist voll.\r\n\r\n"
            "Ihr Prüfungsergebnis wurde nicht gespeichert; die Ergebnisliste ist unverändert.",
            "FEHLER", 48);
    speichern();
    EXPECT_EQ(zustand, Fensterzustand::speichern_offen)
        << "nichts verloren: der Kandidat kann es noch einmal versuchen";
    EXPECT_EQ(liste(), alt);
}

TEST_F(Speichertest, SchreibgeschuetzterOrdnerWirdGemeldet) {
    const std::string alt = std::string(20 * 63, 'b');
    datei_schreiben(ordner / "LISTE.DBF", alt);
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    dialoge.erwarte_meldung(frage, "Prüfen II", 36, antwort::ja)
        .erwarte_eingabe(namensfrage, namenstitel, "Kandidat", vorgabe)
        .erwarte_meldung(beliebig, "FEHLER", 48);
    speichern(Pruefungsform::zwei);
    EXPECT_EQ(zustand, Fensterzustand::speichern_offen);
    EXPECT_EQ(liste(), alt);
    EXPECT_NE(dialoge.gezeigt().back().text.find("„LISTE.DBF“"), std::string::npos);
    EXPECT_NE(dialoge.gezeigt().back().text.find("Fehler 70"), std::string::npos);

    // Declining at the next end closes the window.
    dialoge.erwarte_meldung(frage, "Prüfen II", 36, antwort::nein);
    speichern(Pruefungsform::zwei);
    EXPECT_EQ(zustand, Fensterzustand::schliesst);
    EXPECT_EQ(liste(), alt);
}

TEST_F(Speichertest, EinundzwanzigsteSpeicherungUeberDenDialog) {
    for (int i = 0; i < 21; ++i) {
        dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
            .erwarte_eingabe(namensfrage, namenstitel, "K" + std::to_string(i + 1), vorgabe);
        zustand = Fensterzustand::speichern_offen;
        speichern();
        EXPECT_EQ(zustand, Fensterzustand::schliesst);
    }
    const auto saetze = ergebnisliste_lesen(dateien);
    ASSERT_EQ(saetze.size(), 20u);
    EXPECT_EQ(saetze.front().werte()[0], "K2");
    EXPECT_EQ(saetze.back().werte()[0], "K21");
    EXPECT_FALSE(existiert(ordner / "LISTE.NEU"));
}

}  // namespace
}  // namespace lexim
