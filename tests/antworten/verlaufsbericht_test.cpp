// What the answering windows report to the learning history: the history stores no value a question cannot have,
// whatever a damaged catalogue holds.

#include <gtest/gtest.h>

#include "antworten/verlaufsbericht.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/testverlauf.hpp"

namespace lexim {
namespace {

using Meldung = testhilfe::Verlaufsmeldung;

TEST(Verlaufsbericht, KeinWertDenEineFrageNichtHabenKann) {
    Aufgabensatz kaputt = testhilfe::frage("Kaputt", "B");
    kaputt.setzen_roh(Aufgabensatz::richtig, std::string(99, 'A'));  // 99 points for one question
    kaputt.setzen_roh(Aufgabensatz::status, "A");
    Aufgabensatz fremd = testhilfe::frage("Fremd", "B");
    fremd.setzen_roh(Aufgabensatz::richtig, "B\x1B");
    fremd.setzen_roh(Aufgabensatz::status, "BB?");
    Aufgabensatz gut = testhilfe::frage("Gut", "AC");
    gut.setzen_roh(Aufgabensatz::status, "CA");

    testhilfe::TestVerlauf verlauf;
    Verlaufsbericht bericht(verlauf);
    Programmzustand programm;
    programm.anzfragen = 3;
    programm.maxpunkte = 99 + 2 + 2;  // as the draw counts a damaged key
    bericht.begonnen(Sitzungsart::pruefung1, programm);
    bericht.gespeichert(1, kaputt);
    Auswertung stand;
    stand.punkte = 99 + 2;
    bericht.ausgewertet(stand, 1, {kaputt, fremd, gut});

    ASSERT_EQ(verlauf.nur(Meldung::Art::begonnen).size(), 1u);
    EXPECT_EQ(verlauf.nur(Meldung::Art::begonnen)[0].beginn.moeglich, 9) << "höchstens drei Punkte je Frage";
    const Fragestand gespeichert = verlauf.nur(Meldung::Art::gespeichert).at(0).frage;
    EXPECT_EQ(gespeichert.richtig, "");
    EXPECT_EQ(gespeichert.punkte, 0);
    const Sitzungsergebnis ergebnis = verlauf.nur(Meldung::Art::ausgewertet).at(0).ergebnis;
    EXPECT_EQ(ergebnis.erreicht, 9) << "nie mehr als möglich";
    ASSERT_EQ(ergebnis.fragen.size(), 3u);
    EXPECT_EQ(ergebnis.fragen[1].richtig, "");
    EXPECT_EQ(ergebnis.fragen[1].status, "") << "kein Status, den ein Fenster schreibt";
    EXPECT_EQ(ergebnis.fragen[2].richtig, "AC") << "ein gesunder Satz bleibt, wie er ist";
    EXPECT_EQ(ergebnis.fragen[2].status, "CA");
    EXPECT_EQ(ergebnis.fragen[2].punkte, 2);
    for (const Fragestand& frage : ergebnis.fragen) EXPECT_LE(frage.punkte, 3);
}

TEST(Verlaufsbericht, MerkzeichenBleibenMerkzeichen) {
    testhilfe::TestVerlauf verlauf;
    Verlaufsbericht bericht(verlauf);
    Programmzustand programm;
    programm.anzfragen = 5;
    programm.maxpunkte = 5;
    bericht.begonnen(Sitzungsart::pruefung1, programm);
    int position = 0;
    for (const char* status : {"*", "#", "-", "Z", ""}) {
        Aufgabensatz satz = testhilfe::frage("F", "B");
        satz.setzen_roh(Aufgabensatz::status, status);
        bericht.gespeichert(++position, satz);
    }
    const auto gespeichert = verlauf.nur(Meldung::Art::gespeichert);
    ASSERT_EQ(gespeichert.size(), 5u);
    EXPECT_EQ(gespeichert[0].frage.status, "*");
    EXPECT_EQ(gespeichert[3].frage.status, "Z");
    EXPECT_EQ(verlauf.nur(Meldung::Art::begonnen)[0].beginn.moeglich, 5);
}

}  // namespace
}  // namespace lexim
