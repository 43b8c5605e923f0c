#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "pruefung/ergebnisliste.hpp"
#include "pruefung/listenausgabe.hpp"
#include "testhilfe/tempordner.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {
namespace {

class Listenausgabetest : public ::testing::Test {
protected:
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    std::ostringstream aus;
    std::ostringstream fehler;
};

TEST_F(Listenausgabetest, SiebenFelderJeZeileAeltesteZuerst) {
    ergebnis_anfuegen(
        dateien, ergebnissatz_bilden(Pruefungsform::eins, "Kandidat", "05.03.97", {20, 31, 25, 2, "Umsatzsteuer I"}));
    ergebnis_anfuegen(
        dateien, ergebnissatz_bilden(Pruefungsform::zwei, "  Jürgen", "06.03.97", {10, 14, 5, 5, "Buchführung III"}));
    EXPECT_EQ(ergebnisliste_ausgeben(dateien, "LISTE.DBF", aus, fehler), 0);
    EXPECT_EQ(aus.str(),
              "Kandidat\t05.03.97\tUmsatzsteuer I\t20\t31\t25\t2\n"
              "Jürgen\t06.03.97\tBuchführung III\t10\t14\t5\t5\n");
    EXPECT_EQ(fehler.str(), "");
}

// The statistics view shows the last 20; the tool shows every record a file holds.
TEST_F(Listenausgabetest, GibtAuchMehrAlsZwanzigSaetzeAlleAus) {
    std::string bytes;
    for (int i = 1; i <= 25; ++i) {
        bytes +=
            ergebnissatz_bilden(Pruefungsform::eins, "K" + std::to_string(i), "05.03.97", {10, 10, 5, 5, "Lohnsteuer"})
                .bytes();
    }
    testhilfe::datei_schreiben(ordner / "LISTE.DBF", bytes);
    EXPECT_EQ(ergebnisliste_ausgeben(dateien, "LISTE.DBF", aus, fehler), 0);
    const std::string text = aus.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    EXPECT_EQ(text.rfind("K1\t", 0), 0u);
    EXPECT_NE(text.find("\nK25\t"), std::string::npos);
}

TEST_F(Listenausgabetest, FehlendeDateiWirdGemeldet) {
    EXPECT_EQ(ergebnisliste_ausgeben(ordner / "LISTE.DBF", aus, fehler), 1);
    EXPECT_EQ(aus.str(), "");
    EXPECT_EQ(fehler.str(), "lexim-daten: " + (ordner / "LISTE.DBF").string() +
                                " kann nicht gelesen werden: Die Datei wurde nicht gefunden. (Fehler 53)\n");
    EXPECT_FALSE(testhilfe::existiert(ordner / "LISTE.DBF"));
}

TEST_F(Listenausgabetest, DateiUeberIhrenPfad) {
    ergebnis_anfuegen(dateien,
                      ergebnissatz_bilden(Pruefungsform::eins, "Kandidat", "05.03.97", {40, 99, 100, 1, "Lohnsteuer"}));
    testhilfe::datei_schreiben(ordner / "unter" / "ALT.DBF", testhilfe::datei_lesen(ordner / "LISTE.DBF") + "Rest");
    EXPECT_EQ(ergebnisliste_ausgeben(ordner / "unter" / "ALT.DBF", aus, fehler), 0);
    EXPECT_EQ(aus.str(), "Kandidat\t05.03.97\tLohnsteuer\t40\t99\t100\t1\n");
}

TEST_F(Listenausgabetest, SteuerzeichenImNamenZerbrechenDieZeileNicht) {
    Ergebnissatz satz = ergebnissatz_bilden(Pruefungsform::zwei, "A\tB\nC", "05.03.97", {10, 10, 10, 1, "Lohnsteuer"});
    ergebnis_anfuegen(dateien, satz);
    EXPECT_EQ(ergebnisliste_ausgeben(dateien, "LISTE.DBF", aus, fehler), 0);
    EXPECT_EQ(aus.str(), "A B C\t05.03.97\tLohnsteuer\t10\t10\t10\t1\n");
}

TEST_F(Listenausgabetest, LesefehlerGibtEinsUndEineMeldung) {
    ergebnis_anfuegen(
        dateien, ergebnissatz_bilden(Pruefungsform::eins, "Kandidat", "05.03.97", {20, 31, 25, 2, "Umsatzsteuer I"}));
    dateien.fehlerplan().lesefehler_nach = 0;
    EXPECT_EQ(ergebnisliste_ausgeben(dateien, "LISTE.DBF", aus, fehler), 1);
    EXPECT_EQ(aus.str(), "");
    EXPECT_NE(fehler.str().find("LISTE.DBF"), std::string::npos);
    EXPECT_NE(fehler.str().find("Fehler 57"), std::string::npos);
}

TEST_F(Listenausgabetest, BefehlListeDesDatenwerkzeugs) {
    ergebnis_anfuegen(
        dateien, ergebnissatz_bilden(Pruefungsform::zwei, "Kandidat", "05.03.97", {20, 31, 25, 2, "Umsatzsteuer I"}));
    EXPECT_EQ(datenwerkzeug({"liste", "LISTE.DBF"}, aus, fehler, ordner.pfad()), 0);
    EXPECT_EQ(aus.str(), "Kandidat\t05.03.97\tUmsatzsteuer I\t20\t31\t25\t2\n");
    EXPECT_EQ(fehler.str(), "");

    aus.str("");
    fehler.str("");
    EXPECT_EQ(datenwerkzeug({"liste", "FEHLT.DBF"}, aus, fehler, ordner.pfad()), 1)
        << "eine fehlende Datei ist ein Befund";
    EXPECT_EQ(aus.str(), "");
    EXPECT_EQ(fehler.str(),
              "lexim-daten: FEHLT.DBF kann nicht gelesen werden: Die Datei wurde nicht gefunden. (Fehler 53)\n");
    fehler.str("");
    std::filesystem::create_directories(ordner / "ORDNER.DBF");
    EXPECT_EQ(datenwerkzeug({"liste", "ORDNER.DBF"}, aus, fehler, ordner.pfad()), 1);
    EXPECT_NE(fehler.str().find("ORDNER.DBF kann nicht gelesen werden"), std::string::npos) << fehler.str();
    EXPECT_EQ(datenwerkzeug({"liste"}, aus, fehler, ordner.pfad()), 2) << "die Datei muss genannt sein";
}

}  // namespace
}  // namespace lexim
