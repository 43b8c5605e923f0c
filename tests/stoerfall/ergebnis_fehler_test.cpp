// Faults while a test result is saved: the disk full or a write refused at every single file operation of the
// save, a read that fails, a read-only program folder, a read-only list and a scratch file that cannot be made.
// Each ends in the "FEHLER" message that names "LISTE.DBF", the window stays in state 4, the list is byte for
// byte what it was, no scratch file is left, and the next try after the cause is gone saves. A read-only list
// is not replaced; a link under the scratch file's name is never written through.

#include <gtest/gtest.h>

#include <string>

#include "pruefung/ergebnis_speichern.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

const std::string frage = "Wollen Sie Ihr Prüfungsergebnis speichern?";
const std::string namensfrage = "Geben Sie bitte Ihren Namen ein!";
const std::string namenstitel = "Prüfungsergebnis speichern";
const std::string vorgabe = "  =LEXIM=  ";

std::string meldung(int nummer, const std::string& ursache) {
    return "Fehler " + std::to_string(nummer) + " bei der Datei „LISTE.DBF“:\r\n" + ursache +
           "\r\n\r\nIhr Prüfungsergebnis wurde nicht gespeichert; die Ergebnisliste ist unverändert.";
}

// A list of `n` results "R1" ... "Rn".
std::string liste_mit(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) {
        const std::string name = std::string("R") + std::to_string(i);
        Ergebnissatz satz =
            ergebnissatz_bilden(Pruefungsform::eins, name, "01.02.97", Ergebniswerte{10, 12, i % 12, 3, "Lohnsteuer"});
        satz.nummer = static_cast<std::int16_t>(i - 1);
        bytes += satz.bytes();
    }
    return bytes;
}

struct Liste {
    const char* name;
    int saetze;  // -1: no list yet
};

class Speicherfehler : public ::testing::TestWithParam<Liste> {
protected:
    void SetUp() override { ausgangslage(); }

    // The list of the case (or none), and no scratch file.
    void ausgangslage() {
        std::error_code egal;
        fs::remove(ordner / "LISTE.DBF.neu~", egal);
        fs::remove(ordner / "LISTE.DBF", egal);
        if (GetParam().saetze >= 0) {
            alt = liste_mit(GetParam().saetze);
            datei_schreiben(ordner / "LISTE.DBF", alt);
        }
    }

    void speichern() { ergebnis_speichern(Pruefungsform::eins, zustand, werte, dialoge, dateien, kalender); }
    void bis_zum_namen() {
        dialoge.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
            .erwarte_eingabe(namensfrage, namenstitel, "Kandidat", vorgabe);
    }

    // Nothing changed: the list as it was (or still none), no scratch file, the window still in state 4.
    void unveraendert() {
        EXPECT_EQ(zustand, Fensterzustand::speichern_offen);
        if (GetParam().saetze >= 0) {
            EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), alt);
        } else {
            EXPECT_FALSE(existiert(ordner / "LISTE.DBF"));
        }
        EXPECT_FALSE(existiert(ordner / "LISTE.DBF.neu~"));
    }

    // The next try saves: the old records (the last 19 of a full list) and the new one at the end.
    void zweiter_versuch_speichert() {
        dateien.fehlerplan() = Fehlerplan{};
        bis_zum_namen();
        speichern();
        EXPECT_EQ(zustand, Fensterzustand::schliesst);
        const auto liste = ergebnisliste_lesen(dateien);
        const std::size_t vorher = static_cast<std::size_t>(std::max(0, GetParam().saetze));
        ASSERT_EQ(liste.size(), std::min<std::size_t>(vorher + 1, 20));
        EXPECT_EQ(liste.back().werte()[0], "Kandidat");
        if (vorher > 0) {
            EXPECT_EQ(liste.front().werte()[0], vorher >= 20 ? "R2" : "R1");
        }
        EXPECT_TRUE(dialoge.erledigt());
        zustand = Fensterzustand::speichern_offen;
    }

    // How many write (or read) operations a save without faults makes, on a copy of the folder.
    int vorgaenge(bool schreiben) {
        testhilfe::TempOrdner o;
        testhilfe::ordner_kopieren(ordner.pfad(), o.pfad());
        Dateidienste d(o.pfad(), o / "keine-mounts");
        (schreiben ? d.fehlerplan().schreibfehler_nach : d.fehlerplan().lesefehler_nach) = 1000;
        testhilfe::TestDialoge box;
        box.erwarte_meldung(frage, "Prüfen I", 36, antwort::ja)
            .erwarte_eingabe(namensfrage, namenstitel, "Kandidat", vorgabe);
        Fensterzustand z = Fensterzustand::speichern_offen;
        ergebnis_speichern(Pruefungsform::eins, z, werte, box, d, kalender);
        EXPECT_EQ(z, Fensterzustand::schliesst);
        return 1000 - (schreiben ? d.fehlerplan().schreibfehler_nach : d.fehlerplan().lesefehler_nach);
    }

    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    testhilfe::TestDialoge dialoge;
    testhilfe::TestKalender kalender;
    Ergebniswerte werte{20, 31, 25, 2, "Umsatzsteuer I"};
    Fensterzustand zustand = Fensterzustand::speichern_offen;
    std::string alt;
};

TEST_P(Speicherfehler, VollerDatentraegerBeiJedemSchreibvorgang) {
    const int schreibvorgaenge = vorgaenge(true);
    ASSERT_GE(schreibvorgaenge, 2);  // the new list, and putting it in place
    for (int k = 0; k < schreibvorgaenge; ++k) {
        SCOPED_TRACE("Schreibvorgang " + std::to_string(k + 1));
        dateien.fehlerplan().schreibfehler_nach = k;
        bis_zum_namen();
        dialoge.erwarte_meldung(meldung(61, "Der Datenträger ist voll."), "FEHLER", 48);
        speichern();
        unveraendert();
        zweiter_versuch_speichert();
        ausgangslage();
    }
}

TEST_P(Speicherfehler, LesefehlerBeimLesenDerListe) {
    const int lesevorgaenge = vorgaenge(false);
    for (int k = 0; k < lesevorgaenge; ++k) {
        SCOPED_TRACE("Lesevorgang " + std::to_string(k + 1));
        dateien.fehlerplan().lesefehler_nach = k;
        bis_zum_namen();
        dialoge.erwarte_meldung(meldung(57, "Beim Lesen oder Schreiben ist ein Gerätefehler aufgetreten."), "FEHLER",
                                48);
        speichern();
        unveraendert();
        dateien.fehlerplan() = Fehlerplan{};
    }
}

TEST_P(Speicherfehler, SchreibgeschuetzterProgrammordner) {
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    for (int versuch = 0; versuch < 2; ++versuch) {
        bis_zum_namen();
        dialoge.erwarte_meldung(meldung(70, "Der Zugriff wurde verweigert (schreibgeschützt?)."), "FEHLER", 48);
        speichern();
        unveraendert();
    }
    zweiter_versuch_speichert();
}

// A link planted under the scratch file's name (to a device that is always full, or to a file outside the
// data folder) is not written through: the save replaces the link and succeeds, the link's target stays.
TEST_P(Speicherfehler, VerweisUnterDemNamenDerHilfsdateiWirdNichtBeschrieben) {
    LEXIM_NUR_POSIX("symbolische Verweise");
    testhilfe::TempOrdner draussen;
    for (const fs::path& ziel : {fs::path("/dev/full"), draussen / "fremd.txt"}) {
        SCOPED_TRACE(ziel.string());
        datei_schreiben(draussen / "fremd.txt", "fremd");
        fs::create_symlink(ziel, ordner / "LISTE.DBF.neu~");
        bis_zum_namen();
        speichern();
        EXPECT_EQ(zustand, Fensterzustand::schliesst);
        EXPECT_TRUE(dialoge.erledigt());
        const auto liste = ergebnisliste_lesen(dateien);
        ASSERT_FALSE(liste.empty());
        EXPECT_EQ(liste.back().werte()[0], "Kandidat");
        EXPECT_FALSE(existiert(ordner / "LISTE.DBF.neu~"));
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(ordner / "LISTE.DBF.neu~")));
        EXPECT_EQ(datei_lesen(draussen / "fremd.txt"), "fremd");
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
        ausgangslage();
        zustand = Fensterzustand::speichern_offen;
    }
}

// A list the user made read-only is not replaced (the rename would only need the folder's write access): the
// save fails with 70 and the usual message, the list keeps its bytes and its mode. A writable list keeps its
// mode across the save.
TEST_P(Speicherfehler, SchreibgeschuetzteListeBleibtWieSieIst) {
    LEXIM_NUR_POSIX("Dateimodi (dateien_windows_test: Attribute)");
    if (GetParam().saetze < 0) GTEST_SKIP() << "ohne Liste gibt es nichts zu schützen";
    fs::permissions(ordner / "LISTE.DBF", fs::perms(0444));
    bis_zum_namen();
    dialoge.erwarte_meldung(meldung(70, "Der Zugriff wurde verweigert (schreibgeschützt?)."), "FEHLER", 48);
    speichern();
    unveraendert();
    EXPECT_EQ(fs::status(ordner / "LISTE.DBF").permissions(), fs::perms(0444));

    fs::permissions(ordner / "LISTE.DBF", fs::perms(0640));
    zweiter_versuch_speichert();
    EXPECT_EQ(fs::status(ordner / "LISTE.DBF").permissions(), fs::perms(0640));
}

// The real system: the scratch file's name is taken by a folder, so it cannot be created.
TEST_P(Speicherfehler, HilfsdateiKannNichtAngelegtWerden) {
    fs::create_directories(ordner / "LISTE.DBF.neu~" / "belegt");
    bis_zum_namen();
    dialoge.erwarte_meldung(meldung(75, "Auf die Datei kann nicht zugegriffen werden."), "FEHLER", 48);
    speichern();
    EXPECT_EQ(zustand, Fensterzustand::speichern_offen);
    if (GetParam().saetze >= 0) {
        EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), alt);
    }
    fs::remove_all(ordner / "LISTE.DBF.neu~");
    zweiter_versuch_speichert();
}

INSTANTIATE_TEST_SUITE_P(Listen, Speicherfehler,
                         ::testing::Values(Liste{"OhneListe", -1}, Liste{"MitDreiErgebnissen", 3},
                                           Liste{"VolleListe", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexim
