#include <gtest/gtest.h>

#include "katalog/themen.hpp"
#include "anwendung/themenstart.hpp"
#include "katalog/bereitstellen.hpp"
#include "system/standardstrom.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/meldungstexte.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

const std::string NL = "\r\n";
const std::string tail_cd_d = "Bitte legen Sie die CD in das Laufwerk \"D\" und\r\nklicken Sie danach auf OK!";
const std::string tail_disk =
    "Bitte legen Sie die die Diskette mit der\r\nAufschrift \"DATEN\" in das Laufwerk \"A\" und"
    "\r\nklicken Sie danach auf OK!";

using testhilfe::rdo_zeile;

class Bereitstellen : public ::testing::Test {
protected:
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    testhilfe::TestDialoge dialoge;
    Programmzustand zustand;

    void SetUp() override { zustand.datei = "UST1.DAT"; }

    fs::path cd_katalog() const { return ordner / "laufwerke/D/kvt/UST1.DAT"; }
    fs::path disk_katalog() const { return ordner / "laufwerke/A/kvt/UST1.RDO"; }

    void bereitstellen() {
        zustand.abbruch = false;
        katalog_bereitstellen(zustand, dialoge, dateien);
    }
};

// ---- CD edition ----

// A box that only remembers what it was shown and answers Cancel: usable in a child process, which must not use the
// test's assertions.
class MerkendeDialoge : public Dialoge {
public:
    int meldung(const std::string& text, const std::string& titel, int) override {
        gezeigt += titel + ": " + text + "\n";
        return antwort::abbrechen;
    }
    std::optional<std::string> eingabe(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::string gezeigt;
};

// `ulimit -f` below the catalogue's size: the copy fails (the trainer's start turns the signal off) and the box names
// the data folder's file and the cause, as it does for a full disk; nothing ends the trainer.
TEST_F(Bereitstellen, DieGrenzeDerDateigroesseWieEinVollerDatentraeger) {
    LEXIM_NUR_POSIX("ulimit -f");
#ifndef _WIN32
    zustand.laufwerk = "D";
    testhilfe::katalog_schreiben(cd_katalog(), testhilfe::nummerierte_fragen(60));  // 224 KB
    const auto ergebnis = testhilfe::im_kindprozess(
        [&](std::string& bericht) {
            dateigroessensignal_abschalten();
            MerkendeDialoge merkend;
            zustand.abbruch = false;
            katalog_bereitstellen(zustand, merkend, dateien);
            bericht = merkend.gezeigt;
            return zustand.abbruch ? 0 : 1;
        },
        100 * 1024);
    EXPECT_EQ(ergebnis.rueckgabe, 0) << "abgebrochen, nicht vom Signal beendet: " << ergebnis.bericht;
    EXPECT_EQ(ergebnis.bericht, "FEHLER 60: Die Arbeitsdatei „UST1.DAT“ kann nicht geschrieben werden!\r\n\r\nOrdner: " +
                                    ordner.pfad().string() +
                                    "\r\nUrsache: Die Datei würde größer, als das System einer Datei erlaubt.\r\n\r\n"
                                    "Bitte lassen Sie die Grenze der Dateigröße aufheben und\r\nklicken Sie danach auf "
                                    "OK!\n");
#endif
}

TEST_F(Bereitstellen, CdKopiertDenKatalogInDenProgrammordner) {
    zustand.laufwerk = "D";
    const std::string katalog = testhilfe::katalogbytes(testhilfe::nummerierte_fragen(5)) + "rest";
    datei_schreiben(cd_katalog(), katalog);
    datei_schreiben(ordner / "UST1.DAT", "alter Inhalt, länger als nichts");
    bereitstellen();
    EXPECT_FALSE(zustand.abbruch);
    EXPECT_EQ(datei_lesen(ordner / "UST1.DAT"), katalog);
    EXPECT_EQ(datei_lesen(cd_katalog()), katalog) << "der Datenträger wird nie verändert";
}

TEST_F(Bereitstellen, CdFindetOrdnerUndDateiOhneRuecksichtAufGrossschreibung) {
    zustand.laufwerk = "D";
    datei_schreiben(ordner / "laufwerke/D/KVT/ust1.dat", "x");
    bereitstellen();
    EXPECT_FALSE(zustand.abbruch);
    EXPECT_EQ(datei_lesen(ordner / "UST1.DAT"), "x");
}

// The box of a working file that the read-only folder refuses: the file, the folder and the cause, no disc.
std::string schreibgeschuetzt(const std::string& datei) { return testhilfe::schreibfehlermeldung(datei, "ORDNER", 70); }

struct Fehlerfall {
    const char* name;
    std::function<void(const fs::path& ordner, Dateidienste& dateien)> vorbereiten;
    std::string titel;
    std::string text_cd;
    std::string text_disk;
};

std::vector<Fehlerfall> fehlerfaelle() {
    return {
        {"kein Datenträger im Laufwerk", [](const fs::path&, Dateidienste&) {}, "FEHLER 71",
         "Die =LEXIM= CD ist nicht eingelegt!" + NL + NL + tail_cd_d,
         "Die =LEXIM= DATEN-Diskette ist nicht eingelegt !" + NL + NL + tail_disk},
        {"Ordner kvt fehlt",
         [](const fs::path& o, Dateidienste&) {
             fs::create_directories(o / "laufwerke/D/anderes");
             fs::create_directories(o / "laufwerke/A/anderes");
         },
         "FEHLER 76",
         "Der Pfad für die Arbeitsdateien wurde nicht gefunden!" + NL + NL +
             "Liegt die =LEXIM= CD-Rom im eingestellten Laufwerk?" + NL + NL + tail_cd_d,
         "Der Pfad für die Arbeitsdateien wurde nicht gefunden !" + NL + NL +
             "Liegt die =LEXIM= DATEN-Diskette im Laufwerk \"A\" ?" + NL + NL + tail_disk},
        {"Datei fehlt",
         [](const fs::path& o, Dateidienste&) {
             fs::create_directories(o / "laufwerke/D/kvt");
             fs::create_directories(o / "laufwerke/A/kvt");
         },
         "FEHLER 53", "Die gewünschte Datei wurde nicht gefunden!" + NL + NL + tail_cd_d,
         "Die gewünschte Datei wurde nicht gefunden !" + NL + NL + tail_disk},
        {"Lesefehler",
         [](const fs::path& o, Dateidienste& d) {
             datei_schreiben(o / "laufwerke/D/kvt/UST1.DAT", std::string(3735, ' '));
             datei_schreiben(o / "laufwerke/A/kvt/UST1.RDO", rdo_zeile("eins"));
             d.fehlerplan().lesefehler_nach = 0;
         },
         "FEHLER 57", "Die Daten konnten nicht gefunden werden!" + NL + NL + tail_cd_d,
         "Die Daten konnten nicht gefunden werden !" + NL + NL + tail_disk},
        {"Programmordner schreibgeschützt",
         [](const fs::path& o, Dateidienste& d) {
             datei_schreiben(o / "laufwerke/D/kvt/UST1.DAT", std::string(3735, ' '));
             datei_schreiben(o / "laufwerke/A/kvt/UST1.RDO", rdo_zeile("eins"));
             d.fehlerplan().schreibgeschuetzt = o;
         },
         "FEHLER 70", schreibgeschuetzt("UST1.DAT"), schreibgeschuetzt("UST1.RDO")},
    };
}

// The texts name the folder of the case as ORDNER.
std::string mit_ordner(std::string text, const fs::path& ordner) {
    const auto stelle = text.find("ORDNER");
    return stelle == std::string::npos ? text : text.replace(stelle, 6, ordner.string());
}

TEST_F(Bereitstellen, CdFehlermeldungenMitAbbrechen) {
    for (const auto& fall : fehlerfaelle()) {
        SCOPED_TRACE(fall.name);
        testhilfe::TempOrdner eigener;
        Dateidienste d(eigener.pfad(), eigener / "keine-mounts");
        testhilfe::TestDialoge box;
        fall.vorbereiten(eigener.pfad(), d);
        zustand.laufwerk = "D";
        zustand.abbruch = false;
        box.erwarte_meldung(mit_ordner(fall.text_cd, eigener.pfad()), fall.titel, 17, antwort::abbrechen);
        katalog_bereitstellen(zustand, box, d);
        EXPECT_TRUE(zustand.abbruch);
        EXPECT_EQ(zustand.datei, "UST1.DAT") << "den Namen leert erst der Aufrufer";
        EXPECT_FALSE(existiert(eigener / "UST1.DAT"));
    }
}

TEST_F(Bereitstellen, DisketteFehlermeldungenMitAbbrechen) {
    for (const auto& fall : fehlerfaelle()) {
        SCOPED_TRACE(fall.name);
        testhilfe::TempOrdner eigener;
        Dateidienste d(eigener.pfad(), eigener / "keine-mounts");
        testhilfe::TestDialoge box;
        fall.vorbereiten(eigener.pfad(), d);
        zustand.laufwerk = "A";
        zustand.abbruch = false;
        box.erwarte_meldung(mit_ordner(fall.text_disk, eigener.pfad()), fall.titel, 17, antwort::abbrechen);
        katalog_bereitstellen(zustand, box, d);
        EXPECT_TRUE(zustand.abbruch);
        EXPECT_FALSE(existiert(eigener / "UST1.DAT"));
    }
}

// OK repeats the failed step: once the cause is gone (the medium is there, the failure over), staging succeeds.
void beheben(const fs::path& o, Dateidienste& d) {
    datei_schreiben(o / "laufwerke/D/kvt/UST1.DAT", std::string(2 * 3735, 'k'));
    datei_schreiben(o / "laufwerke/A/kvt/UST1.RDO", rdo_zeile("eins") + rdo_zeile("zwei"));
    d.fehlerplan() = Fehlerplan{};
}

TEST_F(Bereitstellen, FehlermeldungenMitOkNachDemBehebenGelingen) {
    for (const bool diskette : {false, true}) {
        for (const auto& fall : fehlerfaelle()) {
            SCOPED_TRACE(std::string(fall.name) + (diskette ? " (Diskette)" : " (CD)"));
            testhilfe::TempOrdner eigener;
            Dateidienste d(eigener.pfad(), eigener / "keine-mounts");
            testhilfe::TestDialoge box;
            fall.vorbereiten(eigener.pfad(), d);
            zustand.laufwerk = diskette ? "A" : "D";
            zustand.abbruch = false;
            box.erwarte_meldung(mit_ordner(diskette ? fall.text_disk : fall.text_cd, eigener.pfad()), fall.titel, 17,
                                antwort::ok, [&] { beheben(eigener.pfad(), d); });
            katalog_bereitstellen(zustand, box, d);
            EXPECT_FALSE(zustand.abbruch);
            EXPECT_EQ(datei_lesen(eigener / "UST1.DAT").size(), 2u * 3735u);
            EXPECT_FALSE(existiert(eigener / "UST1.RDO"));
        }
    }
}

TEST_F(Bereitstellen, CdOkNachEinlegenDerCdGelingt) {
    zustand.laufwerk = "D";
    dialoge.erwarte_meldung("Die =LEXIM= CD ist nicht eingelegt!" + NL + NL + tail_cd_d, "FEHLER 71", 17, antwort::ok)
        .erwarte_meldung(testhilfe::beliebig, "FEHLER 71", 17, antwort::ok,
                         [&] { datei_schreiben(cd_katalog(), "Katalog"); });
    bereitstellen();
    EXPECT_FALSE(zustand.abbruch);
    EXPECT_EQ(datei_lesen(ordner / "UST1.DAT"), "Katalog");
    EXPECT_TRUE(dialoge.erledigt());
}

TEST_F(Bereitstellen, CdMitUnbekanntemLaufwerkIstKeinEingelegterDatentraeger) {
    LEXIM_NUR_POSIX("„?:\\kvt\\UST1.DAT“ als Dateiname");
    zustand.laufwerk = "?";
    datei_schreiben(ordner / "?:\\kvt\\UST1.DAT", "darf nicht gelesen werden");
    dialoge.erwarte_meldung("Die =LEXIM= CD ist nicht eingelegt!" + NL + NL +
                                "Bitte legen Sie die CD in das Laufwerk \"?\" und\r\nklicken Sie danach auf OK!",
                            "FEHLER 71", 17, antwort::abbrechen);
    bereitstellen();
    EXPECT_TRUE(zustand.abbruch);
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
}

TEST_F(Bereitstellen, AbbrechenLeertDateiUndOeffnetKeinFenster) {
    struct Oeffner : Modusoeffner {
        int geoeffnet = 0;
        void oeffnen(Modus) override { ++geoeffnet; }
        void fehlertraining_oeffnen(const std::vector<int>&) override { ++geoeffnet; }
        void plan_oeffnen(const std::vector<int>&) override { ++geoeffnet; }
    } oeffner;
    zustand.laufwerk = "E";
    const Thema* wirt = nullptr;
    for (const Thema& thema : themen) {
        if (std::string(thema.schluessel) == "wirt") wirt = &thema;
    }
    ASSERT_NE(wirt, nullptr);
    dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER 71", 17, antwort::abbrechen);
    Themenstart start(zustand, dialoge, dateien, oeffner);
    start.lernen(*wirt);
    EXPECT_TRUE(zustand.abbruch);
    EXPECT_EQ(zustand.datei, "");
    EXPECT_EQ(oeffner.geoeffnet, 0);
}

// ---- floppy edition ----

TEST_F(Bereitstellen, DisketteSetztDreiFragenInGenauDreiSaetzeUm) {
    zustand.laufwerk = "A";
    datei_schreiben(disk_katalog(), rdo_zeile("eins", "A") + rdo_zeile("zwei", "BC") + rdo_zeile("drei", "ABC"));
    testhilfe::katalog_schreiben(ordner / "UST1.DAT", testhilfe::nummerierte_fragen(40));
    bereitstellen();
    EXPECT_FALSE(zustand.abbruch);
    EXPECT_EQ(datei_lesen(ordner / "UST1.DAT").size(), 3u * 3735u);
    const auto saetze = testhilfe::saetze_lesen(ordner / "UST1.DAT");
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[1].feld(Aufgabensatz::fragetext), "zwei");
    EXPECT_EQ(saetze[2].feld(Aufgabensatz::richtig), "ABC");
    EXPECT_EQ(saetze[0].feld(Aufgabensatz::hilfenr), "10");
    EXPECT_FALSE(existiert(ordner / "UST1.RDO")) << "die Kopie der Textdatei wird gelöscht";
    EXPECT_TRUE(existiert(disk_katalog()));
}

TEST_F(Bereitstellen, DisketteOkNachEinlegenDerDisketteGelingt) {
    zustand.laufwerk = "A";
    dialoge.erwarte_meldung("Die =LEXIM= DATEN-Diskette ist nicht eingelegt !" + NL + NL + tail_disk, "FEHLER 71", 17,
                            antwort::ok, [&] { datei_schreiben(disk_katalog(), rdo_zeile("eins")); });
    bereitstellen();
    EXPECT_FALSE(zustand.abbruch);
    EXPECT_EQ(testhilfe::saetze_lesen(ordner / "UST1.DAT").size(), 1u);
}

TEST_F(Bereitstellen, DisketteMitZuKurzerLetzterFrageIstEinSonstigerFehler) {
    zustand.laufwerk = "A";
    datei_schreiben(disk_katalog(), rdo_zeile("eins") + rdo_zeile("zwei") + "\"\",\"10\",\"\",\"A\"\r\n");
    const std::string text = "Die Daten konnten nicht gefunden werden !" + NL + NL + tail_disk;
    dialoge
        .erwarte_meldung(text, "FEHLER 62", 17, antwort::ok)  // the same file fails again
        .erwarte_meldung(text, "FEHLER 62", 17, antwort::abbrechen);
    bereitstellen();
    EXPECT_TRUE(zustand.abbruch);
    // What was written stays until a later clean-up of the topic.
    EXPECT_EQ(testhilfe::saetze_lesen(ordner / "UST1.DAT").size(), 2u);
    EXPECT_TRUE(existiert(ordner / "UST1.RDO"));
}

TEST_F(Bereitstellen, DisketteOkNachEinerKaputtenDateiLiestDieDisketteNeu) {
    zustand.laufwerk = "A";
    datei_schreiben(disk_katalog(), rdo_zeile("eins") + "\"\",\"10\",\"\",\"A\"\r\n");
    dialoge.erwarte_meldung(
        "Die Daten konnten nicht gefunden werden !" + NL + NL + tail_disk, "FEHLER 62", 17, antwort::ok, [&] {
            // The user puts in a sound diskette.
            datei_schreiben(disk_katalog(), rdo_zeile("eins") + rdo_zeile("zwei") + rdo_zeile("drei"));
        });
    bereitstellen();
    EXPECT_FALSE(zustand.abbruch);
    const auto saetze = testhilfe::saetze_lesen(ordner / "UST1.DAT");
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[2].feld(Aufgabensatz::fragetext), "drei");
    EXPECT_FALSE(existiert(ordner / "UST1.RDO"));
}

TEST_F(Bereitstellen, DisketteOkWiederholtDasUmsetzenNachEinemSchreibfehler) {
    zustand.laufwerk = "A";
    datei_schreiben(disk_katalog(), rdo_zeile("eins") + rdo_zeile("zwei"));
    dateien.fehlerplan().schreibfehler_nach = 2;  // the copy and the new working copy, then the first record
    dialoge.erwarte_meldung(testhilfe::schreibfehlermeldung("UST1.DAT", ordner.pfad().string(), 61), "FEHLER 61", 17,
                            antwort::ok, [&] { dateien.fehlerplan().schreibfehler_nach = -1; });
    bereitstellen();
    EXPECT_FALSE(zustand.abbruch);
    EXPECT_EQ(datei_lesen(ordner / "UST1.DAT").size(), 2u * 3735u);
    EXPECT_FALSE(existiert(ordner / "UST1.RDO"));
}

TEST(Bereitstellungstext, AndereNummernSindSonstigeFehler) {
    Programmzustand zustand;
    zustand.laufwerk = "F";
    EXPECT_EQ(bereitstellungsfehler_text(false, 61, zustand),
              "Die Daten konnten nicht gefunden werden!\r\n\r\nBitte legen Sie die CD in das Laufwerk \"F\" und\r\n"
              "klicken Sie danach auf OK!");
    zustand.nl = "|";
    EXPECT_EQ(bereitstellungsfehler_text(false, 53, zustand),
              "Die gewünschte Datei wurde nicht gefunden!||Bitte legen Sie die CD in das Laufwerk \"F\" und|"
              "klicken Sie danach auf OK!")
        << "die Zeilen trennt `nl`";
}

// ---- clean-up of a mode window ----

TEST_F(Bereitstellen, AufraeumenLoeschtDieArbeitsdateien) {
    for (const char* name : {"ZUFALL.TMP", "UST1.DAT", "UST1.RDO", "UST2.DAT", "LISTE.DBF"}) {
        datei_schreiben(ordner / name, "x");
    }
    datei_schreiben(ordner / "laufwerke/D/kvt/UST1.DAT", "x");
    arbeitsdateien_aufraeumen(zustand, dateien);
    EXPECT_FALSE(existiert(ordner / "ZUFALL.TMP"));
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
    EXPECT_FALSE(existiert(ordner / "UST1.RDO"));
    EXPECT_TRUE(existiert(ordner / "UST2.DAT"));
    EXPECT_TRUE(existiert(ordner / "LISTE.DBF"));
    EXPECT_TRUE(existiert(ordner / "laufwerke/D/kvt/UST1.DAT"));
}

TEST_F(Bereitstellen, AufraeumenOhneDateienUndOhneKatalognamen) {
    EXPECT_NO_THROW(arbeitsdateien_aufraeumen(zustand, dateien));
    datei_schreiben(ordner / "ZUFALL.TMP", "x");
    datei_schreiben(ordner / ".RDO", "x");
    zustand.datei.clear();
    arbeitsdateien_aufraeumen(zustand, dateien);
    EXPECT_FALSE(existiert(ordner / "ZUFALL.TMP"));
    EXPECT_TRUE(existiert(ordner / ".RDO"));
}

TEST_F(Bereitstellen, AufraeumenImSchreibgeschuetztenOrdnerWirftNicht) {
    datei_schreiben(ordner / "ZUFALL.TMP", "x");
    datei_schreiben(ordner / "UST1.DAT", "x");
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    EXPECT_NO_THROW(arbeitsdateien_aufraeumen(zustand, dateien));
    EXPECT_TRUE(existiert(ordner / "UST1.DAT"));
}

}  // namespace
}  // namespace lexim
