// The deferred questions of test I and the rewrite of the open questions at the end of a test, on a small
// "ZUFALL.TMP" built in the test; the texts of the early-end warning of test II.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "antworten/fragendatei.hpp"
#include "kern/aufgabensatz.hpp"
#include "pruefung/pruefungsdatei.hpp"
#include "pruefung/pruefungstexte.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

class Pruefungsdateitest : public ::testing::Test {
protected:
    void zufallsdatei(const std::vector<std::string>& stati) {
        std::string bytes;
        for (std::size_t i = 0; i < stati.size(); ++i) bytes += satz(i + 1, stati[i]).bytes();
        testhilfe::datei_schreiben(ordner / "ZUFALL.TMP", bytes);
    }
    static Aufgabensatz satz(std::size_t nummer, const std::string& status) {
        Aufgabensatz s;
        s.setzen(Aufgabensatz::fragetext, "Frage " + std::to_string(nummer));
        s.setzen(Aufgabensatz::antworta, "  mit Blanks  ");
        s.setzen(Aufgabensatz::richtig, "AC");
        s.setzen(Aufgabensatz::status, status);
        return s;
    }
    std::vector<std::string> stati() const {
        const std::string bytes = testhilfe::datei_lesen(ordner / "ZUFALL.TMP");
        std::vector<std::string> s;
        for (std::size_t i = 0; i + Aufgabensatz::laenge <= bytes.size(); i += Aufgabensatz::laenge) {
            s.push_back(Aufgabensatz::aus_bytes(std::string_view(bytes).substr(i, Aufgabensatz::laenge))
                            .feld(Aufgabensatz::status));
        }
        return s;
    }

    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

TEST_F(Pruefungsdateitest, ZurueckgestellteMitDerErsten) {
    zufallsdatei({"B", "#", "Z", "", "Z", "*", "Z"});
    const Zurueckgestellte z = zurueckgestellte_zaehlen(dateien);
    EXPECT_EQ(z.anzahl, 3);
    EXPECT_EQ(z.erste, 3);
    zufallsdatei({"B", "", "-"});
    EXPECT_EQ(zurueckgestellte_zaehlen(dateien).anzahl, 0);
    EXPECT_EQ(zurueckgestellte_zaehlen(dateien).erste, 0);
}

TEST_F(Pruefungsdateitest, ErsetztNurDieGenanntenStatiUndLaesstDenRestDesSatzes) {
    zufallsdatei({"", "Z", "AC", "#", "*", "", "-"});
    const std::string vorher = testhilfe::datei_lesen(ordner / "ZUFALL.TMP");
    stati_ersetzen(dateien, {"", "Z"}, "-");
    EXPECT_EQ(stati(), (std::vector<std::string>{"-", "-", "AC", "#", "*", "-", "-"}));
    const std::string nachher = testhilfe::datei_lesen(ordner / "ZUFALL.TMP");
    ASSERT_EQ(nachher.size(), vorher.size());
    Aufgabensatz erwartet = satz(1, "-");
    EXPECT_EQ(nachher.substr(0, Aufgabensatz::laenge), erwartet.bytes()) << "die Blanks der Felder bleiben";
    EXPECT_EQ(nachher.substr(2 * Aufgabensatz::laenge, Aufgabensatz::laenge),
              vorher.substr(2 * Aufgabensatz::laenge, Aufgabensatz::laenge));

    zufallsdatei({"", "AC", ""});
    stati_ersetzen(dateien, {""}, "*");
    EXPECT_EQ(stati(), (std::vector<std::string>{"*", "AC", "*"}));
}

TEST_F(Pruefungsdateitest, NurDieFragenDerPruefungZaehlen) {
    // Records after the test's questions (a file that grew since the draw) are not part of the test.
    zufallsdatei({"", "AC", "Z", "Z", ""});
    EXPECT_EQ(zurueckgestellte_zaehlen(dateien, 3).anzahl, 1);
    stati_ersetzen(dateien, {"", "Z"}, "-", 3);
    EXPECT_EQ(stati(), (std::vector<std::string>{"-", "AC", "-", "Z", ""}));
    // A file cut short since the draw cannot pass for the test.
    for (const auto& tat : std::vector<std::function<void()>>{[&] { zurueckgestellte_zaehlen(dateien, 6); },
                                                              [&] { stati_ersetzen(dateien, {""}, "*", 6); }}) {
        try {
            tat();
            ADD_FAILURE() << "kein Fehler gemeldet";
        } catch (const Dateifehler& fehler) {
            EXPECT_EQ(fehler.nummer(), 62);
        }
    }
    EXPECT_EQ(stati(), (std::vector<std::string>{"-", "AC", "-", "Z", ""})) << "nichts geändert";
}

TEST_F(Pruefungsdateitest, FehlendeDateiWirdNichtNeuAngelegt) {
    try {
        stati_ersetzen(dateien, {""}, "*");
        FAIL() << "kein Fehler gemeldet";
    } catch (const Dateifehler& fehler) {
        EXPECT_EQ(fehler.nummer(), 53);
    }
    EXPECT_FALSE(testhilfe::existiert(ordner / "ZUFALL.TMP"));
    EXPECT_THROW(zurueckgestellte_zaehlen(dateien), Dateifehler);
}

TEST_F(Pruefungsdateitest, SchreibfehlerWirdGemeldet) {
    zufallsdatei({"", ""});
    dateien.fehlerplan().schreibfehler_nach = 0;
    EXPECT_THROW(stati_ersetzen(dateien, {""}, "*"), Dateifehler);
}

TEST(Fertigwarnung, EinzahlUndMehrzahl) {
    const std::string nl = "\r\n";
    EXPECT_EQ(fertig_warnung(4, 3, nl), "Obwohl Sie noch 4 Minuten Zeit haben," + nl +
                                            "sind 3 Fragen noch nicht beantwortet!" + nl + nl +
                                            "Wollen Sie Ihre Prüfung trotzdem beenden?");
    EXPECT_EQ(fertig_warnung(1, 1, nl), "Obwohl Sie noch 1 Minute Zeit haben," + nl +
                                            "sind 1 Frage noch nicht beantwortet!" + nl + nl +
                                            "Wollen Sie Ihre Prüfung trotzdem beenden?");
    EXPECT_EQ(fertig_warnung(0, 2, nl).substr(0, 33), "Obwohl Sie noch 0 Minuten Zeit ha");
}

}  // namespace
}  // namespace lexim
