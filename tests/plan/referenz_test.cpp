// The model against the published scheduler: every review of the logs in referenz/wiederholungen.csv gives the
// stability, difficulty and interval that ts-fsrs computed for it, to the last printed decimal, at three desired
// retentions; through the model directly and through `lexim-daten plan`.

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>

#include "plan/wiederholung.hpp"
#include "text/pfadtext.hpp"
#include "referenzdaten.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/werkzeugtest.hpp"

namespace lexim {
namespace {

using testhilfe::felder;
using testhilfe::referenzdatei;
using testhilfe::referenzordner;
using testhilfe::referenzzeilen;

struct Vorgabe {
    double behalten;
    const char* angabe;
    const char* datei;
};

const Vorgabe vorgaben[] = {{0.9, "0.9", "erwartet_090.csv"}, {0.8, "0.8", "erwartet_080.csv"},
                            {0.97, "0.97", "erwartet_097.csv"}};

std::string acht_stellen(double wert) {
    char text[64];
    const auto ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 8).ptr;
    return std::string(text, ende);
}

// The logs through `wiederholen`, printed as the vectors print them.
std::vector<std::string> nachrechnen(double behalten) {
    const Fsrs modell(behalten);
    std::map<std::string, std::pair<std::optional<Kartenstand>, int>> karten;
    std::vector<std::string> zeilen;
    for (const std::string& zeile : referenzzeilen("wiederholungen.csv")) {
        const auto teile = felder(zeile);
        auto& [stand, schritt] = karten[teile[0]];
        stand = wiederholen(modell, stand, tag_aus_iso(teile[1]).value(), static_cast<Note>(std::stoi(teile[2])));
        zeilen.push_back(teile[0] + "," + std::to_string(++schritt) + "," +
                         acht_stellen(stand->gedaechtnis.stabilitaet) + "," +
                         acht_stellen(stand->gedaechtnis.schwierigkeit) + "," + std::to_string(stand->intervall()));
    }
    return zeilen;
}

TEST(Referenz, DieVektorenDeckenAllesAbWasDasModellUnterscheidet) {
    // A weaker set of logs would let faults through unseen: every note, same-day repeats, both stability limits.
    const auto eingabe = referenzzeilen("wiederholungen.csv");
    const auto erwartet = referenzzeilen("erwartet_090.csv");
    ASSERT_EQ(eingabe.size(), erwartet.size());
    std::map<std::string, int> noten;
    int selber_tag = 0, groesste = 0, kleinste = 0;
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        const auto teile = felder(eingabe[i]);
        ++noten[teile[2]];
        if (i > 0 && felder(eingabe[i - 1])[0] == teile[0] && felder(eingabe[i - 1])[1] == teile[1]) ++selber_tag;
        const std::string stabilitaet = felder(erwartet[i])[2];
        groesste += stabilitaet == "36500.00000000";
        kleinste += stabilitaet == "0.00100000";
    }
    EXPECT_GT(eingabe.size(), 5000u);
    for (const char* note : {"1", "2", "3", "4"}) EXPECT_GT(noten[note], 300) << note;
    EXPECT_GT(selber_tag, 500);
    EXPECT_GT(groesste, 50);
    EXPECT_GT(kleinste, 10);
}

TEST(Referenz, DasModellTrifftJedeWiederholung) {
    for (const Vorgabe& vorgabe : vorgaben) {
        SCOPED_TRACE(vorgabe.datei);
        const auto erwartet = referenzzeilen(vorgabe.datei);
        const auto gerechnet = nachrechnen(vorgabe.behalten);
        ASSERT_EQ(gerechnet.size(), erwartet.size());
        int abweichungen = 0;
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            if (gerechnet[i] == erwartet[i]) continue;
            if (++abweichungen <= 5) ADD_FAILURE() << "Zeile " << i + 2 << ": " << gerechnet[i] << " statt " << erwartet[i];
        }
        EXPECT_EQ(abweichungen, 0);
    }
}

class ReferenzWerkzeug : public testhilfe::Werkzeugtest {};

TEST_F(ReferenzWerkzeug, PlanGibtDieErwartetenDateienAus) {
    const std::string logs = utf8_aus_pfad(referenzordner() / "wiederholungen.csv");
    for (const Vorgabe& vorgabe : vorgaben) {
        SCOPED_TRACE(vorgabe.datei);
        std::vector<std::string> argumente = {"plan", "--behalten", vorgabe.angabe, logs};
        if (vorgabe.behalten == 0.9) argumente = {"plan", logs};  // the default retention
        ASSERT_EQ(aufrufen(argumente), 0) << fehler;
        EXPECT_EQ(fehler, "");
        EXPECT_TRUE(aus == referenzdatei(vorgabe.datei)) << "die Ausgabe weicht von " << vorgabe.datei << " ab";
    }
}

TEST_F(ReferenzWerkzeug, DasGebauteProgrammRechnetEbenso) {
    const auto lauf = testhilfe::programm_ausfuehren(
        testhilfe::gebautes_programm("lexim-daten"),
        {"plan", "--behalten=0,8", utf8_aus_pfad(referenzordner() / "wiederholungen.csv")}, ordner.pfad());
    EXPECT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    // Standard output on Windows ends its lines with CR LF.
    std::string aus;
    for (const char c : lauf.aus) {
        if (c != '\r') aus += c;
    }
    EXPECT_TRUE(aus == referenzdatei("erwartet_080.csv"));
}

}  // namespace
}  // namespace lexim
