// What the progress chart shows, from sessions and figures of the history: its series, its table and the text
// for screen readers.

#include <gtest/gtest.h>

#include "extras/fortschritt.hpp"

namespace lexim {
namespace {

Sitzungszeile sitzung(const std::string& datei, const std::string& art, const std::string& ende, int erreicht,
                      int moeglich, int note, const std::string& ausgang = "beendet") {
    Sitzungszeile s;
    s.datei = datei;
    s.art = art;
    s.thema = "Thema von " + datei;
    s.ende = ende;
    s.erreicht = erreicht;
    s.moeglich = moeglich;
    s.note = note;
    s.ausgang = ausgang;
    return s;
}

Themenzahlen zahlen(const std::string& datei, int sitzungen, const std::string& zuletzt, double anteil, int beste,
                    int letzte, int falsch) {
    return {datei, "Thema von " + datei, sitzungen, zuletzt, anteil, beste, letzte, falsch};
}

TEST(Fortschritt, ZahlenUndDatumAufDeutsch) {
    EXPECT_EQ(datum_text("1997-03-05T10:10:59"), "05.03.1997 10:10");
    EXPECT_EQ(datum_text(""), "");
    EXPECT_EQ(prozent_text(62.5), "62,5 %");
    EXPECT_EQ(prozent_text(100), "100,0 %");
    EXPECT_EQ(prozent_text(2.0 / 3 * 100), "66,7 %");
    EXPECT_EQ(prozent_text(0.04), "0,0 %");
    EXPECT_EQ(notentext(2), "2 (gut)");
    EXPECT_EQ(notentext(6), "6 (ungenügend)");
    EXPECT_EQ(notentext(0), "");
}

TEST(Fortschritt, ReihenInDerReihenfolgeDerMenuesUndNurBeendeteSitzungen) {
    const std::vector<Sitzungszeile> sitzungen = {
        sitzung("BUCH1.DAT", "uebung", "1997-03-06T09:00:00", 10, 10, 1),
        sitzung("UST1.DAT", "pruefung1", "1997-03-05T11:00:00", 15, 30, 4),
        sitzung("UST1.DAT", "uebung", "1997-03-05T10:00:00", 24, 30, 3),
        sitzung("UST1.DAT", "uebung", "1997-03-05T12:00:00", 0, 30, 6, "abgebrochen"),
        sitzung("UST1.DAT", "uebung", "1997-03-05T13:00:00", 0, 0, 6),  // nothing to reach
        sitzung("EIGEN.DAT", "pruefung2", "1997-03-07T09:00:00", 1, 4, 6),
    };
    const Fortschritt f = fortschritt_aus(sitzungen, {zahlen("BUCH1.DAT", 1, "1997-03-06T09:00:00", 100, 1, 1, 0),
                                                      zahlen("EIGEN.DAT", 1, "1997-03-07T09:00:00", 25, 6, 6, 3),
                                                      zahlen("UST1.DAT", 3, "1997-03-05T13:00:00", 65, 3, 6, 2)});
    ASSERT_EQ(f.reihen.size(), 3u);
    EXPECT_EQ(f.reihen[0].name, "Umsatzsteuer I");
    EXPECT_EQ(f.reihen[1].name, "Buchführung I");
    EXPECT_EQ(f.reihen[2].name, "Thema von EIGEN.DAT") << "ein Katalog ohne Menüeintrag zuletzt, mit seinem Thema";
    const auto& ust = f.reihen[0].punkte;
    ASSERT_EQ(ust.size(), 2u) << "abgebrochen und ohne erreichbare Punkte zählen nicht";
    EXPECT_EQ(ust[0].zeit, "1997-03-05T10:00:00");
    EXPECT_DOUBLE_EQ(ust[0].anteil, 80.0);
    EXPECT_FALSE(ust[0].pruefung);
    EXPECT_DOUBLE_EQ(ust[1].anteil, 50.0);
    EXPECT_TRUE(ust[1].pruefung);
    EXPECT_EQ(ust[1].note, 4);
    EXPECT_TRUE(f.reihen[2].punkte[0].pruefung) << "Prüfen 2 ist eine Prüfung";

    ASSERT_EQ(f.tabelle.size(), 3u);
    EXPECT_EQ(f.tabelle[0], (Tabellenzeile{"Umsatzsteuer I", "3", "05.03.1997 13:00", "65,0 %", "3 (befriedigend)",
                                           "6 (ungenügend)", "2"}));
    EXPECT_EQ(f.tabelle[1][0], "Buchführung I");
}

TEST(Fortschritt, DerTextFuerDenVorleserSagtWasDasDiagrammZeigt) {
    const Fortschritt f = fortschritt_aus({sitzung("UST1.DAT", "uebung", "1997-03-05T10:00:00", 24, 30, 3),
                                           sitzung("UST1.DAT", "pruefung2", "1997-03-05T11:00:00", 15, 30, 4)},
                                          {zahlen("UST1.DAT", 2, "1997-03-05T11:00:00", 65, 3, 4, 2)});
    EXPECT_EQ(diagrammtext(f),
              "Anteil der erreichten Punkte je beendeter Sitzung. Umsatzsteuer I: Übung am 05.03.1997 10:00 80,0 %, "
              "Note 3 (befriedigend); Prüfung am 05.03.1997 11:00 50,0 %, Note 4 (ausreichend).");
}

TEST(Fortschritt, OhneBeendeteSitzungLeer) {
    EXPECT_TRUE(fortschritt_aus({sitzung("UST1.DAT", "uebung", "", 0, 30, 6, "abgebrochen")}, {}).leer());
}

}  // namespace
}  // namespace lexim
