// The grade of a test: the bands of the percentage, compared exactly with whole numbers.

#include <gtest/gtest.h>

#include "antworten/bewertung.hpp"

namespace lexim {
namespace {

struct Fall {
    int punkte;
    int maxpunkte;
    int note;
    const char* name;
};

TEST(Pruefungsnote, TabelleMitZwanzigPunkten) {
    const Fall faelle[] = {
        {20, 20, 1, "sehr gut"},    {19, 20, 1, "sehr gut"},     {18, 20, 2, "gut"},
        {17, 20, 2, "gut"},         {16, 20, 3, "befriedigend"}, {14, 20, 3, "befriedigend"},
        {13, 20, 4, "ausreichend"}, {10, 20, 4, "ausreichend"},  {9, 20, 5, "mangelhaft"},
        {6, 20, 5, "mangelhaft"},   {5, 20, 6, "ungenügend"},    {0, 20, 6, "ungenügend"},
    };
    for (const Fall& f : faelle) {
        const Note n = note_bestimmen(f.punkte, f.maxpunkte);
        EXPECT_EQ(n.note, f.note) << f.punkte << " von " << f.maxpunkte;
        EXPECT_EQ(n.name, f.name) << f.punkte << " von " << f.maxpunkte;
    }
}

TEST(Pruefungsnote, GrenzeGehoertZumUnterenBand) {
    // Exactly on a limit is the band below; one point more is the band above.
    const Fall faelle[] = {
        {91, 100, 2, "gut"},        {92, 100, 1, "sehr gut"},    {80, 100, 3, "befriedigend"},
        {81, 100, 2, "gut"},        {66, 100, 4, "ausreichend"}, {67, 100, 3, "befriedigend"},
        {49, 100, 5, "mangelhaft"}, {50, 100, 4, "ausreichend"}, {29, 100, 6, "ungenügend"},
        {30, 100, 5, "mangelhaft"}, {0, 100, 6, "ungenügend"},
    };
    for (const Fall& f : faelle) {
        const Note n = note_bestimmen(f.punkte, f.maxpunkte);
        EXPECT_EQ(n.note, f.note) << f.punkte << " von " << f.maxpunkte;
        EXPECT_EQ(n.name, f.name) << f.punkte << " von " << f.maxpunkte;
    }
}

TEST(Pruefungsnote, JederPunktIstImmerSehrGut) {
    for (int maxpunkte : {11, 22, 39, 44, 78, 83, 88, 91}) {
        EXPECT_EQ(note_bestimmen(maxpunkte, maxpunkte).note, 1) << maxpunkte;
        EXPECT_EQ(note_bestimmen(maxpunkte, maxpunkte).name, "sehr gut") << maxpunkte;
    }
}

TEST(Pruefungsnote, BeispielDerErgebnisliste) {
    // 25 of 31 points are 80.6 %.
    EXPECT_EQ(note_bestimmen(25, 31).note, 2);
}

TEST(Pruefungsnote, NameJeNote) {
    const char* namen[] = {"sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend"};
    for (int note = 1; note <= 6; ++note) EXPECT_EQ(notenname(note), namen[note - 1]) << note;
    EXPECT_EQ(notenname(0), "");
    EXPECT_EQ(notenname(7), "");
}

}  // namespace
}  // namespace lexim
