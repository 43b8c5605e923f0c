// The exam date and the greatest interval, the outlook on the exam day, and an answer booked into the plan.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "plan/planen.hpp"
#include "plan/pruefungstermin.hpp"

namespace lexim {
namespace {

const Tag pruefung = tag_aus(2026, 6, 15).value();

TEST(Pruefungstermin, KeinIntervallUeberDenTagVorDerPruefung) {
    struct Fall {
        int intervall;
        int vorher;  // days from today to the exam; negative: the exam is past
        bool mit_termin;
        int erwartet;
    };
    const Fall faelle[] = {
        {100, 30, true, 29},  // due the day before the exam
        {10, 30, true, 10},   {29, 30, true, 29},  {30, 30, true, 29},
        {5, 2, true, 1},      // two days before: due the day before
        {5, 1, true, 1},      // the day before: only the exam day is left
        {100, 0, true, 100},  // on the exam day and after it the greatest interval holds
        {500, -10, true, 365},
        {500, 30, false, 365}, {40, 30, false, 40}, {0, 30, false, 1},
    };
    for (const Fall& fall : faelle) {
        const Planregel regel{fall.mit_termin ? std::optional<Tag>(pruefung) : std::nullopt};
        EXPECT_EQ(intervall_begrenzen(fall.intervall, pruefung - fall.vorher, regel), fall.erwartet)
            << fall.intervall << " Tage, " << fall.vorher << " Tage vor der Prüfung";
    }
    EXPECT_EQ(intervall_begrenzen(100, pruefung, Planregel{std::nullopt, 30}), 30);
}

TEST(Pruefungstermin, ErwarteterAnteilAmPruefungstag) {
    const Fsrs modell;
    const std::vector<Kartenstand> gelernt = {
        {{10.0, 5.0}, pruefung - 10, pruefung},     // its stability is the time to the exam: 90 %
        {{5.0, 5.0}, pruefung, pruefung + 5},       // reviewed on the exam day
        {{5.0, 5.0}, pruefung + 3, pruefung + 8},   // reviewed after it
    };
    EXPECT_DOUBLE_EQ(erwarteter_anteil(modell, gelernt, 0, pruefung), (0.9 + 1 + 1) / 3);
    EXPECT_DOUBLE_EQ(erwarteter_anteil(modell, gelernt, 3, pruefung), (0.9 + 1 + 1) / 6);  // never answered: 0
    EXPECT_EQ(erwarteter_anteil(modell, {}, 0, pruefung), 0.0);
    EXPECT_DOUBLE_EQ(abruf_am(modell, gelernt[0], pruefung - 10), 1.0);
    EXPECT_LT(abruf_am(modell, gelernt[0], pruefung + 20), 0.9);
}

TEST(Pruefungstermin, WiederholungenBisZurPruefung) {
    const Fsrs modell;
    const Tag heute = pruefung - 30;
    // Recall on the exam day is already above 90 %: nothing to do.
    const Kartenstand sicher{{400.0, 3.0}, heute - 1, heute + 399};
    EXPECT_EQ(wiederholungsbedarf(modell, {&sicher, 1}, 0, heute, pruefung).wiederholungen, 0);
    // Overdue, the exam tomorrow: one review today is all there is room for.
    const Kartenstand vergessen{{1.0, 8.0}, heute - 10, heute - 9};
    const auto morgen = wiederholungsbedarf(modell, {&vergessen, 1}, 0, pruefung - 1, pruefung);
    EXPECT_EQ(morgen.wiederholungen, 1);
    EXPECT_EQ(morgen.tage, 1);
    // No day left.
    EXPECT_EQ(wiederholungsbedarf(modell, {&vergessen, 1}, 5, pruefung, pruefung).wiederholungen, 0);
    EXPECT_EQ(wiederholungsbedarf(modell, {&vergessen, 1}, 5, pruefung, pruefung).je_tag(), 0.0);

    // Questions never answered: each one is learnt today and then followed like the others.
    const auto einer = wiederholungsbedarf(modell, {}, 1, heute, pruefung);
    EXPECT_GE(einer.wiederholungen, 2);
    EXPECT_EQ(wiederholungsbedarf(modell, {}, 40, heute, pruefung).wiederholungen, 40 * einer.wiederholungen);
    EXPECT_DOUBLE_EQ(wiederholungsbedarf(modell, {}, 40, heute, pruefung).je_tag(), 40.0 * einer.wiederholungen / 30);
    // A later exam needs more reviews in all, but fewer a day.
    const auto spaeter = wiederholungsbedarf(modell, {}, 1, heute, pruefung + 300);
    EXPECT_GT(spaeter.wiederholungen, einer.wiederholungen);
    EXPECT_LT(spaeter.je_tag(), einer.je_tag());
    // A stricter retention needs more.
    EXPECT_GT(wiederholungsbedarf(Fsrs(0.97), {}, 1, heute, pruefung).wiederholungen, einer.wiederholungen);
}

TEST(Planen, DasGestreuteIntervallHaeltDieRegel) {
    const Fsrs modell;
    const Tag heute = pruefung - 20;
    const Planregel mit_termin{pruefung};
    const Planregel ohne_termin{};
    const Kartenstand bisher{{300.0, 4.0}, heute - 200, heute};
    for (int frage = 0; frage < 200; ++frage) {
        const std::string schluessel = "frage" + std::to_string(frage);
        const Kartenstand stand = planen(modell, bisher, heute, Note::leicht, schluessel, mit_termin);
        EXPECT_EQ(stand.gedaechtnis, wiederholen(modell, bisher, heute, Note::leicht).gedaechtnis);
        EXPECT_EQ(stand.faellig, pruefung - 1);
        const Kartenstand frei = planen(modell, bisher, heute, Note::gut, schluessel, ohne_termin);
        EXPECT_LE(frei.intervall(), standard_hoechstintervall);
        EXPECT_EQ(frei, planen(modell, bisher, heute, Note::gut, schluessel, ohne_termin));  // no chance, no clock
    }
    // The clock set back: the answer counts on the day of the last review, a same-day repeat.
    const Kartenstand heute_gelernt = planen(modell, bisher, heute, Note::gut, "x", ohne_termin);
    const Kartenstand zurueck = planen(modell, heute_gelernt, heute - 3, Note::gut, "x", ohne_termin);
    EXPECT_EQ(zurueck.letzte, heute);
    EXPECT_EQ(zurueck.gedaechtnis, wiederholen(modell, heute_gelernt, heute, Note::gut).gedaechtnis);
    // Without the limits the fuzz moves the model's interval inside its range, not beyond.
    const Planregel weit{std::nullopt, groesstes_intervall};
    const int modellintervall = wiederholen(modell, bisher, heute, Note::gut).intervall();
    std::set<int> intervalle;
    for (int frage = 0; frage < 200; ++frage) {
        intervalle.insert(planen(modell, bisher, heute, Note::gut, "frage" + std::to_string(frage), weit).intervall());
    }
    EXPECT_GT(intervalle.size(), 1u);
    EXPECT_GE(*intervalle.begin(), modellintervall * 0.9);
    EXPECT_LE(*intervalle.rbegin(), modellintervall * 1.1);
}

}  // namespace
}  // namespace lexim
