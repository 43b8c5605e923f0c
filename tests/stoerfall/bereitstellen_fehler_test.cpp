// Faults while a catalogue is staged: the disk full at every single write, a failed read at every single read,
// a read-only program folder, and a data medium that disappears in the middle and comes back. Every fault ends
// in the "FEHLER" box of the staging; OK after the cause is gone finishes the staging with the right working
// copy, Cancel leaves `abbruch` set; the results list is never touched. A full or read-only folder of the working
// files gets a box of its own that names the folder and the cause, never one that asks for the disc.

#include <gtest/gtest.h>

#include "katalog/bereitstellen.hpp"
#include "testhilfe/fragenbau.hpp"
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
const std::string schluss_cd = "Bitte legen Sie die CD in das Laufwerk \"D\" und" + NL + "klicken Sie danach auf OK!";
const std::string schluss_disk = "Bitte legen Sie die die Diskette mit der" + NL +
                                 "Aufschrift \"DATEN\" in das Laufwerk \"A\" und" + NL + "klicken Sie danach auf OK!";
const std::string sonstiges_cd = "Die Daten konnten nicht gefunden werden!" + NL + NL + schluss_cd;
const std::string sonstiges_disk = "Die Daten konnten nicht gefunden werden !" + NL + NL + schluss_disk;
constexpr int stil_fehler = stil::ok_abbrechen + stil::stopp;

class Bereitstellungsfehler : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        diskette = GetParam();
        zustand.datei = "UST1.DAT";
        zustand.laufwerk = diskette ? "A" : "D";
        std::string text;
        for (int i = 1; i <= 4; ++i)
            text += testhilfe::rdo_zeile("Frage " + std::to_string(i), "AC", std::to_string(i));
        datei_schreiben(ordner / "laufwerke/A/kvt/UST1.RDO", text);
        katalog = testhilfe::katalogbytes(testhilfe::nummerierte_fragen(4));
        datei_schreiben(ordner / "laufwerke/D/kvt/UST1.DAT", katalog);
        if (diskette) {
            // The working copy the conversion must give: the four questions of the text.
            Dateidienste probe(hilfsordner.pfad(), hilfsordner / "keine-mounts");
            datei_schreiben(hilfsordner / "laufwerke/A/kvt/UST1.RDO", text);
            Programmzustand z = zustand;
            testhilfe::TestDialoge still;
            katalog_bereitstellen(z, still, probe);
            katalog = datei_lesen(hilfsordner / "UST1.DAT");
        }
        datei_schreiben(ordner / "LISTE.DBF", liste);
    }

    void bereitstellen() {
        zustand.abbruch = false;
        katalog_bereitstellen(zustand, dialoge, dateien);
    }

    // The staging ended well: the whole working copy, no copy of the text left, the list untouched.
    void gelungen() {
        EXPECT_FALSE(zustand.abbruch);
        EXPECT_EQ(datei_lesen(ordner / "UST1.DAT"), katalog);
        EXPECT_FALSE(existiert(ordner / "UST1.RDO"));
        EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), liste);
        EXPECT_TRUE(dialoge.erledigt());
    }

    const std::string& sonstiges() const { return diskette ? sonstiges_disk : sonstiges_cd; }

    // The box of a working file that cannot be written: the file, the folder and the cause.
    std::string schreibfehler(const std::string& datei, int nummer) const {
        return testhilfe::schreibfehlermeldung(datei, ordner.pfad().string(), nummer);
    }

    // The file of the k-th write (from 0) of a staging: the diskette edition copies the text, writes the working
    // copy and deletes the copy again; the CD edition writes the working copy once.
    std::string geschriebene_datei(int k, int schreibvorgaenge) const {
        return diskette && (k == 0 || k == schreibvorgaenge - 1) ? "UST1.RDO" : "UST1.DAT";
    }

    // How many write (or read) operations a staging without faults makes.
    int vorgaenge(bool schreiben) {
        testhilfe::TempOrdner o;
        testhilfe::ordner_kopieren(ordner.pfad(), o.pfad());
        Dateidienste d(o.pfad(), o / "keine-mounts");
        (schreiben ? d.fehlerplan().schreibfehler_nach : d.fehlerplan().lesefehler_nach) = 1000;
        Programmzustand z = zustand;
        testhilfe::TestDialoge still;
        katalog_bereitstellen(z, still, d);
        EXPECT_FALSE(z.abbruch);
        return 1000 - (schreiben ? d.fehlerplan().schreibfehler_nach : d.fehlerplan().lesefehler_nach);
    }

    bool diskette = false;
    testhilfe::TempOrdner ordner;
    testhilfe::TempOrdner hilfsordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    testhilfe::TestDialoge dialoge;
    Programmzustand zustand;
    std::string katalog;
    const std::string liste = std::string(63, 'L');
};

TEST_P(Bereitstellungsfehler, VollerDatentraegerBeiJedemSchreibvorgang) {
    const int schreibvorgaenge = vorgaenge(true);
    ASSERT_GE(schreibvorgaenge, diskette ? 4 : 1);  // diskette: copy, new file, the records in one block, delete
    for (int k = 0; k < schreibvorgaenge; ++k) {
        SCOPED_TRACE("Schreibvorgang " + std::to_string(k + 1));
        fs::remove(ordner / "UST1.DAT");
        dateien.fehlerplan() = Fehlerplan{};
        dateien.fehlerplan().schreibfehler_nach = k;
        // The disk stays full: OK gives the box again, for the first write of the step, which starts anew (the
        // diskette's conversion with its copy); once space is freed, OK finishes the staging.
        const std::string erste = geschriebene_datei(k == schreibvorgaenge - 1 ? k : 0, schreibvorgaenge);
        dialoge
            .erwarte_meldung(schreibfehler(geschriebene_datei(k, schreibvorgaenge), 61), "FEHLER 61", stil_fehler,
                             antwort::ok)
            .erwarte_meldung(schreibfehler(erste, 61), "FEHLER 61", stil_fehler, antwort::ok,
                             [&] { dateien.fehlerplan().schreibfehler_nach = -1; });
        bereitstellen();
        gelungen();
    }
}

TEST_P(Bereitstellungsfehler, LesefehlerBeiJedemLesevorgang) {
    const int lesevorgaenge = vorgaenge(false);
    ASSERT_GE(lesevorgaenge, 1);
    for (int k = 0; k < lesevorgaenge; ++k) {
        SCOPED_TRACE("Lesevorgang " + std::to_string(k + 1));
        dateien.fehlerplan() = Fehlerplan{};
        dateien.fehlerplan().lesefehler_nach = k;
        dialoge.erwarte_meldung(sonstiges(), "FEHLER 57", stil_fehler, antwort::ok,
                                [&] { dateien.fehlerplan().lesefehler_nach = -1; });
        bereitstellen();
        gelungen();
    }
}

TEST_P(Bereitstellungsfehler, AbbrechenNachEinemSchreibfehlerBeendetOhneFenster) {
    const int schreibvorgaenge = vorgaenge(true);
    for (int k = 0; k < schreibvorgaenge; ++k) {
        SCOPED_TRACE("Schreibvorgang " + std::to_string(k + 1));
        dateien.fehlerplan() = Fehlerplan{};
        dateien.fehlerplan().schreibfehler_nach = k;
        dialoge.erwarte_meldung(schreibfehler(geschriebene_datei(k, schreibvorgaenge), 61), "FEHLER 61", stil_fehler,
                                antwort::abbrechen);
        bereitstellen();
        EXPECT_TRUE(zustand.abbruch);
        EXPECT_TRUE(dialoge.erledigt());
        EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), liste);
    }
}

TEST_P(Bereitstellungsfehler, SchreibgeschuetzterProgrammordner) {
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    const std::string geschuetzt = schreibfehler(geschriebene_datei(0, 0), 70);
    // Each OK tries again and meets the same protection; the user can always cancel.
    for (int i = 0; i < 3; ++i) dialoge.erwarte_meldung(geschuetzt, "FEHLER 70", stil_fehler, antwort::ok);
    dialoge.erwarte_meldung(geschuetzt, "FEHLER 70", stil_fehler, antwort::abbrechen);
    bereitstellen();
    EXPECT_TRUE(zustand.abbruch);
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
    EXPECT_FALSE(existiert(ordner / "UST1.RDO"));
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), liste);

    // Write access given back, OK succeeds.
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    dialoge.erwarte_meldung(geschuetzt, "FEHLER 70", stil_fehler, antwort::ok,
                            [&] { dateien.fehlerplan().schreibgeschuetzt.reset(); });
    bereitstellen();
    gelungen();
}

// The medium is pulled in the middle of reading (the system reports an I/O error), is missing when the user
// first presses OK, and is back at the second OK. An interrupted copy has left half a working copy behind.
TEST_P(Bereitstellungsfehler, DatentraegerVerschwindetUndKommtZurueck) {
    const fs::path laufwerk = ordner / (diskette ? "laufwerke/A" : "laufwerke/D");
    const fs::path beiseite = ordner / "herausgenommen";
    const std::string fehlt = diskette ? "Die =LEXIM= DATEN-Diskette ist nicht eingelegt !" + NL + NL + schluss_disk
                                       : "Die =LEXIM= CD ist nicht eingelegt!" + NL + NL + schluss_cd;
    dateien.fehlerplan().lesefehler_nach = 0;
    dateien.fehlerplan().lesefehler_nummer = fehlernummer::ein_ausgabe;
    dialoge
        .erwarte_meldung(sonstiges(), "FEHLER 57", stil_fehler, antwort::ok,
                         [&] {
                             dateien.fehlerplan() = Fehlerplan{};
                             datei_schreiben(ordner / "UST1.DAT", katalog.substr(0, 3735 + 100));
                             fs::rename(laufwerk, beiseite);
                         })
        .erwarte_meldung(fehlt, "FEHLER 71", stil_fehler, antwort::ok, [&] { fs::rename(beiseite, laufwerk); });
    bereitstellen();
    gelungen();
}

// The drive stays, but the disc in it is empty (a mount point without the medium): the path is missing.
TEST_P(Bereitstellungsfehler, LeeresLaufwerkNenntDenPfad) {
    const fs::path laufwerk = ordner / (diskette ? "laufwerke/A" : "laufwerke/D");
    const fs::path beiseite = ordner / "herausgenommen";
    fs::rename(laufwerk, beiseite);
    fs::create_directories(laufwerk);
    const std::string pfad = diskette
                                 ? "Der Pfad für die Arbeitsdateien wurde nicht gefunden !" + NL + NL +
                                       "Liegt die =LEXIM= DATEN-Diskette im Laufwerk \"A\" ?" + NL + NL + schluss_disk
                                 : "Der Pfad für die Arbeitsdateien wurde nicht gefunden!" + NL + NL +
                                       "Liegt die =LEXIM= CD-Rom im eingestellten Laufwerk?" + NL + NL + schluss_cd;
    dialoge.erwarte_meldung(pfad, "FEHLER 76", stil_fehler, antwort::ok, [&] {
        fs::remove(laufwerk);
        fs::rename(beiseite, laufwerk);
    });
    bereitstellen();
    gelungen();
}

// A link planted under the working copy's name (here to a device that is always full, or to a file outside the
// data folder) is not written through: it is replaced by the working copy, without a box, and its target stays
// as it was.
TEST_P(Bereitstellungsfehler, VerweisUnterDemNamenDerArbeitskopieWirdErsetzt) {
    LEXIM_NUR_POSIX("symbolische Verweise");
    for (const fs::path& ziel : {fs::path("/dev/full"), hilfsordner / "fremd.txt"}) {
        SCOPED_TRACE(ziel.string());
        datei_schreiben(hilfsordner / "fremd.txt", "fremd");
        fs::remove(ordner / "UST1.DAT");
        fs::create_symlink(ziel, ordner / "UST1.DAT");
        if (diskette) fs::create_symlink(hilfsordner / "fremd.txt", ordner / "UST1.RDO");
        bereitstellen();
        gelungen();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ordner / "UST1.DAT")));
        EXPECT_EQ(datei_lesen(hilfsordner / "fremd.txt"), "fremd");
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ausgaben, Bereitstellungsfehler, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Diskette" : "CD"; });

}  // namespace
}  // namespace lexim
