#include <gtest/gtest.h>

#include "antworten/bewertung.hpp"

namespace lexim {
namespace {

TEST(Punkte, EinPunktJeRichtigemBuchstabenImStatus) {
    struct Fall {
        const char* richtig;
        const char* status;
        int punkte;
    };
    for (const Fall& f : {Fall{"B", "B", 1}, Fall{"B", "D", 0}, Fall{"AC", "CB", 1}, Fall{"AC", "CA", 2},
                          Fall{"ABD", "DAB", 3}, Fall{"ABD", "CEF", 0}, Fall{"AC", "ac", 0}}) {
        EXPECT_EQ(punkte_zaehlen(f.richtig, f.status), f.punkte) << f.richtig << " / " << f.status;
    }
}

TEST(Punkte, NurEinStatusMitBuchstabenIstEineAntwort) {
    for (const char* kein : {"", "#", "*", "-", "Z"}) EXPECT_FALSE(ist_antwort(kein)) << kein;
    for (const char* antwort : {"A", "CB", "DAB"}) EXPECT_TRUE(ist_antwort(antwort)) << antwort;
}

TEST(Note, TabelleBeiZwanzigMoeglichenPunkten) {
    struct Fall {
        int punkte;
        int note;
        const char* name;
    };
    for (const Fall& f :
         {Fall{20, 1, "sehr gut"}, Fall{19, 1, "sehr gut"}, Fall{18, 2, "gut"}, Fall{16, 3, "befriedigend"},
          Fall{10, 4, "ausreichend"}, Fall{6, 5, "mangelhaft"}, Fall{5, 6, "ungenügend"}, Fall{0, 6, "ungenügend"}}) {
        const Note n = note_bestimmen(f.punkte, 20);
        EXPECT_EQ(n.note, f.note) << f.punkte;
        EXPECT_EQ(n.name, f.name) << f.punkte;
    }
}

TEST(Note, EinProzentsatzAufDerGrenzeGehoertZurNoteDarunter) {
    EXPECT_EQ(note_bestimmen(91, 100).note, 2);  // exactly 91 %
    EXPECT_EQ(note_bestimmen(92, 100).note, 1);
    EXPECT_EQ(note_bestimmen(182, 200).note, 2);  // 91 % again
    EXPECT_EQ(note_bestimmen(80, 100).note, 3);
    EXPECT_EQ(note_bestimmen(66, 100).note, 4);
    EXPECT_EQ(note_bestimmen(49, 100).note, 5);
    EXPECT_EQ(note_bestimmen(29, 100).note, 6);  // exactly 29 %
    EXPECT_EQ(note_bestimmen(30, 100).note, 5);
}

TEST(Note, ErgebnisseDerUebungMitDreissigPunkten) {
    EXPECT_EQ(note_bestimmen(27, 30).note, 2);  // 90 %
    EXPECT_EQ(note_bestimmen(28, 30).note, 1);  // 93.3 %
    EXPECT_EQ(note_bestimmen(24, 30).note, 3);  // 80 %
}

TEST(Note, JederPunktErreichtIstImmerSehrGut) {
    for (int moeglich : {1, 11, 22, 39, 44, 78, 83, 88, 91, 100, 120}) {
        EXPECT_EQ(note_bestimmen(moeglich, moeglich).note, 1) << moeglich;
    }
}

TEST(Note, OhneMoeglichePunkteNoteSechsOhneDivision) {
    const Note n = note_bestimmen(0, 0);
    EXPECT_EQ(n.note, 6);
    EXPECT_EQ(n.name, "ungenügend");
}

}  // namespace
}  // namespace lexim
