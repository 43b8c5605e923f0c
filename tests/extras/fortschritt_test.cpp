// What the progress chart shows, from sessions and figures of the history: its series, its table and the text
// for screen readers.

#include <gtest/gtest.h>

#include "extras/fortschritt.hpp"
#include "extras/planansicht.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/verlaufsbau.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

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
    EXPECT_EQ(ust[0].art, Punktart::uebung);
    EXPECT_DOUBLE_EQ(ust[1].anteil, 50.0);
    EXPECT_EQ(ust[1].art, Punktart::pruefung);
    EXPECT_EQ(ust[1].note, 4);
    EXPECT_EQ(f.reihen[2].punkte[0].art, Punktart::pruefung) << "Prüfen 2 ist eine Prüfung";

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

// ---- combined per day, week, month or year ----

TEST(Fortschritt, DieFeinsteStufeDieInDieBreitePasst) {
    struct Fall {
        const char* von;
        const char* bis;
        int punkte;
        Zeitstufe stufe;
    };
    for (const Fall& f : {Fall{"1997-03-05", "1997-03-14", 10, Zeitstufe::tag},
                          Fall{"1997-03-05", "1997-03-15", 10, Zeitstufe::woche},
                          Fall{"1997-03-03", "1997-05-11", 10, Zeitstufe::woche},  // ten weeks, Monday to Sunday
                          Fall{"1997-03-03", "1997-05-12", 10, Zeitstufe::monat},
                          Fall{"1990-01-01", "1999-12-31", 120, Zeitstufe::monat},
                          Fall{"1990-01-01", "2000-01-01", 120, Zeitstufe::jahr},
                          Fall{"1950-01-01", "2020-01-01", 10, Zeitstufe::jahr}}) {
        EXPECT_EQ(stufe_fuer(f.von, f.bis, f.punkte), f.stufe) << f.von << " bis " << f.bis;
    }
}

Fortschrittspunkt tagespunkt(const std::string& tag, double anteil, int sitzungen, Punktart art = Punktart::uebung) {
    Fortschrittspunkt p;
    p.zeit = tag + "T12:00:00";
    p.von = tag;
    p.anteil = anteil;
    p.sitzungen = sitzungen;
    p.art = art;
    return p;
}

TEST(Fortschritt, GebuendeltJeSpanneUndArtMitDemMittelNachSitzungen) {
    // Sunday 9 and Monday 10 March 1997 lie in two weeks; a test in the first week is a point of its own.
    const auto wochen = buendeln({tagespunkt("1997-03-03", 50, 1), tagespunkt("1997-03-09", 80, 3),
                                  tagespunkt("1997-03-05", 40, 2, Punktart::pruefung), tagespunkt("1997-03-10", 100, 1)},
                                 Zeitstufe::woche);
    ASSERT_EQ(wochen.size(), 3u);
    EXPECT_EQ(wochen[0].von, "1997-03-03");
    EXPECT_EQ(wochen[0].zeit, "1997-03-06T12:00:00") << "in der Mitte der Woche";
    EXPECT_EQ(wochen[0].art, Punktart::uebung);
    EXPECT_DOUBLE_EQ(wochen[0].anteil, 72.5);
    EXPECT_EQ(wochen[0].sitzungen, 4);
    EXPECT_EQ(wochen[1].art, Punktart::pruefung);
    EXPECT_EQ(wochen[1].von, "1997-03-03");
    EXPECT_EQ(wochen[2].von, "1997-03-10");

    const auto monate = buendeln(wochen, Zeitstufe::monat);
    ASSERT_EQ(monate.size(), 2u);
    EXPECT_EQ(monate[0].von, "1997-03-01");
    EXPECT_EQ(monate[0].zeit, "1997-03-15T12:00:00");
    EXPECT_DOUBLE_EQ(monate[0].anteil, (50 + 240 + 100) / 5.0);
    const auto jahre = buendeln({tagespunkt("1996-12-31", 10, 1), tagespunkt("1997-01-01", 20, 1)}, Zeitstufe::jahr);
    ASSERT_EQ(jahre.size(), 2u);
    EXPECT_EQ(jahre[1].von, "1997-01-01");
}

TEST(Fortschritt, AusDenTageszahlenEineLinieUeberAlleArten) {
    const std::vector<Tageszahl> tage = {{"UST1.DAT", "1997-03-03", "uebung", 2, 150},
                                         {"UST1.DAT", "1997-03-04", "pruefung1", 1, 40},
                                         {"UST1.DAT", "1997-03-04", "pruefung2", 1, 60},
                                         {"UST1.DAT", "1997-03-12", "fehlertraining", 2, 100},
                                         {"BUCH1.DAT", "1997-03-04", "plan", 1, 90}};
    const Fortschritt f = fortschritt_aus(tage, {zahlen("UST1.DAT", 6, "1997-03-12T09:00:00", 58, 2, 3, 1),
                                                 zahlen("BUCH1.DAT", 1, "1997-03-04T09:00:00", 90, 1, 1, 0)},
                          Zeitstufe::woche);
    EXPECT_EQ(f.stufe, Zeitstufe::woche);
    EXPECT_EQ(f.titel, "Anteil der erreichten Punkte im Mittel je Woche");
    ASSERT_EQ(f.reihen.size(), 2u);
    const Fortschrittsreihe& ust = f.reihen[0];
    ASSERT_EQ(ust.punkte.size(), 3u) << "Übung und Prüfung der ersten Woche, Fehlertraining der zweiten";
    EXPECT_DOUBLE_EQ(ust.punkte[1].anteil, 50) << "Prüfen 1 und Prüfen 2 sind beide Prüfungen";
    EXPECT_EQ(ust.punkte[1].sitzungen, 2);
    EXPECT_EQ(ust.punkte[2].art, Punktart::fehlertraining);
    ASSERT_EQ(ust.linie.size(), 2u) << "eine Stelle je Woche";
    EXPECT_DOUBLE_EQ(ust.linie[0].anteil, 62.5);
    EXPECT_DOUBLE_EQ(ust.linie[1].anteil, 50);
    EXPECT_GT(ust.linie[1].ms, ust.linie[0].ms);
    EXPECT_EQ(f.reihen[1].punkte[0].art, Punktart::plan);
    EXPECT_EQ(diagrammtext(f),
              "Anteil der erreichten Punkte im Mittel je Woche. Umsatzsteuer I: Übung in der Woche ab 03.03.1997 "
              "75,0 % (2 Sitzungen); Prüfung in der Woche ab 03.03.1997 50,0 % (2 Sitzungen); Fehlertraining in der "
              "Woche ab 10.03.1997 50,0 % (2 Sitzungen). Buchführung I: Wiederholen nach Plan in der Woche ab "
              "03.03.1997 90,0 % (1 Sitzung).");
}

TEST(Fortschritt, MehrAlsVierzigStellenGebenGroebereZeichen) {
    std::vector<Tageszahl> tage;
    for (int tag = 1; tag <= 28; ++tag) {
        for (const char* monat : {"01", "02"}) {
            tage.push_back({"UST1.DAT", std::string("1997-") + monat + (tag < 10 ? "-0" : "-") + std::to_string(tag),
                            "uebung", 1, 50.0 + tag});
        }
    }
    const Fortschritt f = fortschritt_aus(tage, {zahlen("UST1.DAT", 56, "1997-02-28T09:00:00", 64.5, 1, 1, 0)},
                                          Zeitstufe::tag);
    ASSERT_EQ(f.reihen.size(), 1u);
    EXPECT_EQ(f.reihen[0].linie.size(), 56u);
    EXPECT_EQ(f.markenstufe, Zeitstufe::woche) << "59 Tage, neun Wochen";
    EXPECT_EQ(f.reihen[0].marken.size(), 9u);
    EXPECT_NE(zeichenerklaerung(f).find("Zeichen: im Mittel je Woche."), std::string::npos);
    EXPECT_EQ(diagrammtext(f).rfind("Anteil der erreichten Punkte im Mittel je Woche. Umsatzsteuer I: Übung in der "
                                    "Woche ab 30.12.1996 53,0 % (5 Sitzungen); ",
                                    0),
              0u)
        << diagrammtext(f);
}

// ---- read from a history ----

// What a chart shows, for comparing two readings.
std::string gezeigt(const Fortschritt& f) {
    std::string text = stufentext(f.stufe) + " / " + stufentext(f.markenstufe) + "\n";
    for (std::size_t i = 0; i < f.reihen.size(); ++i) {
        for (const std::string& zelle : f.tabelle[i]) text += zelle + "|";
        for (const Fortschrittspunkt& p : f.reihen[i].punkte) {
            text += " " + p.zeit + " " + prozent_text(p.anteil) + " " + punktartname(p.art) + " " +
                    std::to_string(p.sitzungen);
        }
        text += "\n";
    }
    return text;
}

TEST(Fortschrittlesen, VieleSitzungenGebuendeltUndNachEinerSitzungNurIhrThemaNeu) {
    testhilfe::TempOrdner ordner;
    testhilfe::TestKalender kalender;
    const std::filesystem::path datei = ordner / verlaufsdatei;
    Verlaufsdatenbank db(datei, kalender);
    for (int tag = 3; tag <= 5; ++tag) {
        kalender.datum.tag = tag;
        for (int i = 0; i < 4; ++i) {
            testhilfe::sitzung_eintragen(db, kalender, "UST1.DAT", 10 * i, {{"a", "A", i % 2 ? "A" : "B"}, {"b", "B", "B"}});
        }
        testhilfe::sitzung_eintragen(db, kalender, "BUCH1.DAT", 50, {{"c", "C", "C"}}, 1, Sitzungsart::pruefung1);
    }
    ASSERT_EQ(db.stoerung_abholen(), "");
    const auto lesen = [&](int punkte) {
        Verlaufsleser leser(datei);
        return fortschritt_lesen(leser, punkte);
    };
    const Fortschritt einzeln = lesen(100);
    EXPECT_EQ(einzeln.stufe, Zeitstufe::sitzung);
    ASSERT_EQ(einzeln.reihen.size(), 2u);
    EXPECT_EQ(einzeln.reihen[0].punkte.size(), 12u);
    const Fortschritt taeglich = lesen(5);
    EXPECT_EQ(taeglich.stufe, Zeitstufe::tag) << "zwölf Sitzungen sind mehr als fünf Stellen, drei Tage nicht";
    ASSERT_EQ(taeglich.reihen[0].punkte.size(), 3u);
    EXPECT_DOUBLE_EQ(taeglich.reihen[0].punkte[0].anteil, 75.0);
    EXPECT_EQ(taeglich.reihen[0].punkte[0].sitzungen, 4);
    EXPECT_EQ(taeglich.tabelle, einzeln.tabelle) << "die Tabelle hängt nicht an der Stufe";

    // One more session of a topic: read anew, that topic alone gives what a whole reading gives.
    testhilfe::sitzung_eintragen(db, kalender, "BUCH1.DAT", 55, {{"c", "C", "D"}}, 6);
    {
        Verlaufsleser leser(datei);
        EXPECT_EQ(gezeigt(fortschritt_nachlesen(leser, taeglich, "BUCH1.DAT", 5)), gezeigt(lesen(5)));
        EXPECT_EQ(gezeigt(fortschritt_nachlesen(leser, einzeln, "BUCH1.DAT", 100)), gezeigt(lesen(100)));
    }
    // A session eight days later outgrows the days: a whole reading in weeks.
    kalender.datum.tag = 13;
    testhilfe::sitzung_eintragen(db, kalender, "EIGEN.DAT", 0, {{"e", "A", "A"}});
    Verlaufsleser leser(datei);
    const Fortschritt woechentlich = fortschritt_nachlesen(leser, taeglich, "EIGEN.DAT", 5);
    EXPECT_EQ(woechentlich.stufe, Zeitstufe::woche);
    EXPECT_EQ(gezeigt(woechentlich), gezeigt(lesen(5)));
    EXPECT_EQ(woechentlich.reihen.back().name, "Umsatzsteuer, § 1 UStG") << "ein Katalog ohne Thema zuletzt";
}

TEST(Fortschritt, OhneBeendeteSitzungLeer) {
    EXPECT_TRUE(fortschritt_aus({sitzung("UST1.DAT", "uebung", "", 0, 30, 6, "abgebrochen")}, {}).leer());
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

TEST(Planansicht, DieZeilenDesPlansAufDeutsch) {
    Planlage lage;
    lage.im_plan = 120;
    lage.heute = 0;
    lage.morgen = 4;
    lage.sieben_tage = 17;
    lage.naechster = Tagesdatum{6, 3, 1997};
    lage.faellige_wiederholungen = 80;
    lage.davon_behalten = 70;
    lage.pruefung = Tagesdatum{16, 6, 1997};
    lage.erwartet_am_pruefungstag = 0.7825;
    lage.wiederholungen_je_tag = 12.34;
    lage.vorschau = {0, 4, 2};
    Planeinstellung einstellung;
    einstellung.behalten = 0.85;
    const Planansicht a = planansicht_aus(lage, {5, 3, 1997}, einstellung);
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{
                            "Im Plan: 120 Fragen. Heute fällig: 0, morgen: 4, in den nächsten sieben Tagen: 17.",
                            "Die nächste Frage ist am 06.03.1997 fällig.",
                            "Behalten gemessen: 87,5 % von 80 fälligen Wiederholungen gewusst (gewünscht: 85 %).",
                            "Prüfungstermin 16.06.1997: voraussichtlich gewusst 78,3 % der Fragen; um bis dahin 85 % "
                            "zu behalten, braucht es 12,3 Wiederholungen am Tag."}));
    ASSERT_EQ(a.vorschau.size(), 3u);
    EXPECT_EQ(a.vorschau[0].name, "05.03.");
    EXPECT_EQ(a.vorschau[2].name, "07.03.");
    EXPECT_EQ(a.vorschau[1].faellig, 4);
}

}  // namespace
}  // namespace lexim
