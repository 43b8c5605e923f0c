#include <gtest/gtest.h>

#include "antworten/fragendatei.hpp"
#include "ueben/uebungsstand.hpp"
#include "kern/arbeitsdateien.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::Testfrage;

class Uebungsstandtest : public ::testing::Test {
protected:
    void schreiben(const std::vector<std::pair<std::string, std::string>>& richtig_status) {
        std::vector<Testfrage> fragen;
        for (const auto& [richtig, status] : richtig_status) {
            Testfrage f;
            f.richtig = richtig;
            f.status = status;
            fragen.push_back(f);
        }
        testhilfe::saetze_schreiben(ordner / zufallsdatei, fragen);
    }
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner.pfad() / "keine-mounts"};
};

TEST_F(Uebungsstandtest, JedeFrageInGenauEinerKlasse) {
    schreiben({{"B", "*"}, {"B", "#"}, {"B", ""}, {"B", "-"}, {"AC", "CB"}, {"AC", "CA"}, {"B", "D"}, {"B", "#"}});
    const Auswertung s = auswertungslauf(dateien, Pruefungsform::uebung);
    EXPECT_EQ(s.zeitueber, 1);
    EXPECT_EQ(s.abgewaehlt, 2);
    EXPECT_EQ(s.offen, 1);
    EXPECT_EQ(s.unbeantwortet, 1);
    EXPECT_EQ(s.bearbeitet, 3);
    EXPECT_EQ(s.punkte, 3);
}

TEST_F(Uebungsstandtest, OffeneFragenWerdenAusgelassen) {
    schreiben({{"B", ""}, {"AC", "CA"}, {"B", ""}, {"B", "#"}});
    const std::string vorher = testhilfe::datei_lesen(ordner / zufallsdatei);
    stati_ersetzen(dateien, {""}, "-");
    const std::string nachher = testhilfe::datei_lesen(ordner / zufallsdatei);
    std::string erwartet = vorher;
    erwartet.replace(3730, 5, "-    ");
    erwartet.replace(2 * Aufgabensatz::laenge + 3730, 5, "-    ");
    EXPECT_EQ(nachher, erwartet) << "nur der Status der offenen Fragen ändert sich";
}

TEST_F(Uebungsstandtest, FehlendeFragendateiIstEinFehler) {
    EXPECT_THROW(auswertungslauf(dateien, Pruefungsform::uebung), Dateifehler);
    EXPECT_THROW(stati_ersetzen(dateien, {""}, "-"), Dateifehler);
    EXPECT_FALSE(testhilfe::existiert(ordner / zufallsdatei)) << "nicht leer angelegt";
}

const std::string nl = "\r\n";
const std::string einzug(36, ' ');

TEST(Uebungstexte, StandZuBeginn) {
    Auswertung s;
    s.offen = 20;
    EXPECT_EQ(standtext(s, 20, 1, 30, nl),
              "Es sind  20 Aufgaben in der Übung." + nl + "Davon wurden bisher   1 angezeigt," + nl + einzug +
                  " 0 von Ihnen abgewählt," + nl + einzug + " 0 wegen Zeitüberschreitung abgewählt," + nl + einzug +
                  " 0 bearbeitet." + nl + nl + "Sie können 30 Punkte erreichen." + nl +
                  "Bisher haben Sie  0 Punkte erreicht." + nl + nl + "Sie haben noch  20 Fragen zu beantworten");
}

TEST(Uebungstexte, EinzahlNurBeiGenauEinemPunkt) {
    Auswertung s;
    for (auto [punkte, ende] :
         {std::pair{0, " Punkte erreicht."}, std::pair{1, " Punkt erreicht."}, std::pair{2, " Punkte erreicht."}}) {
        s.punkte = punkte;
        const std::string stand = standtext(s, 20, 3, 30, nl);
        EXPECT_NE(stand.find("Bisher haben Sie " + std::string(" ") + std::to_string(punkte) + ende + nl),
                  std::string::npos)
            << stand;
        const std::string ergebnis = ergebnistext(s, 20, 3, 30, note_bestimmen(punkte, 30), nl);
        EXPECT_NE(ergebnis.find(nl + "Sie haben  " + std::to_string(punkte) + ende + nl), std::string::npos)
            << ergebnis;
    }
}

TEST(Uebungstexte, ErgebnisMitNote) {
    Auswertung s;
    s.zeitueber = 1;
    s.abgewaehlt = 2;
    s.bearbeitet = 14;
    s.unbeantwortet = 3;
    s.punkte = 27;
    EXPECT_EQ(ergebnistext(s, 20, 17, 30, note_bestimmen(27, 30), nl),
              "Es waren  20 Aufgaben in der Übung." + nl + "Davon wurden:   " + nl + " 17 angezeigt," + nl +
                  "     2 von Ihnen abgewählt," + nl + "     1 wegen Zeitüberschreitung abgewählt," + nl +
                  "     14 bearbeitet." + nl + nl + "     3 nicht beantwortet." + nl + nl +
                  "Sie konnten  30 Punkte erreichen." + nl + "Sie haben  27 Punkte erreicht." + nl + nl +
                  "Erreichte Note:  2 (-gut-) " + nl + nl + "Wollen Sie alle Fragen noch einmal ansehen?");
}

TEST(Uebungstexte, OhneMoeglichePunkteNoteSechs) {
    Auswertung s;
    const std::string text = ergebnistext(s, 20, 20, 0, note_bestimmen(0, 0), nl);
    EXPECT_NE(text.find("Erreichte Note:  6 (-ungenügend-) "), std::string::npos);
}

}  // namespace
}  // namespace lexim
