#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dateien/dateien.hpp"
#include "text/text.hpp"
#include "testhilfe/dateifehler.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::fehler_von;
using testhilfe::TempOrdner;

class Dateitest : public ::testing::Test {
protected:
    TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

TEST_F(Dateitest, PfadteileOhneRuecksichtAufGrossUndKlein) {
    datei_schreiben(ordner / "laufwerke/D/Kvt/ust1.dat", "x");
#ifdef _WIN32  // the system finds every spelling itself, and a name keeps the spelling asked for
    EXPECT_EQ(grossbuchstaben(dateien.aufloesen("D:\\kvt\\UST1.DAT").lexically_normal().string()),
              grossbuchstaben((ordner / "laufwerke/D/Kvt/ust1.dat").lexically_normal().string()));
#else
    EXPECT_EQ(dateien.aufloesen("D:\\kvt\\UST1.DAT"), ordner / "laufwerke/D/Kvt/ust1.dat");
#endif
    EXPECT_TRUE(dateien.vorhanden("d:\\KVT\\Ust1.Dat"));
    EXPECT_EQ(dateien.lesen("D:\\kvt\\UST1.DAT"), "x");
}

TEST_F(Dateitest, NamenOhneLaufwerkImProgrammordner) {
    datei_schreiben(ordner / "ZUFALL.TMP", "abc");
    EXPECT_EQ(dateien.aufloesen("ZUFALL.TMP"), ordner / "ZUFALL.TMP");
    EXPECT_TRUE(dateien.vorhanden("ZUFALL.TMP"));
    EXPECT_EQ(dateien.groesse("ZUFALL.TMP"), 3u);
}

TEST_F(Dateitest, KlassischeFehlernummern) {
    fs::create_directories(ordner / "laufwerke/D/kvt");
    EXPECT_EQ(fehler_von([&] { dateien.lesen("D:\\kvt\\FEHLT.DAT"); }), 53);
    EXPECT_EQ(fehler_von([&] { dateien.lesen("D:\\anders\\UST1.DAT"); }), 76);
    EXPECT_EQ(fehler_von([&] { dateien.lesen("E:\\kvt\\UST1.DAT"); }), 71);
    EXPECT_EQ(fehler_von([&] { dateien.lesen("FEHLT.TXT"); }), 53);
    EXPECT_EQ(fehler_von([&] { dateien.kopieren("D:\\kvt\\FEHLT.DAT", "FEHLT.DAT"); }), 53);
    EXPECT_FALSE(dateien.vorhanden("E:\\system\\xxx.xxx"));
    EXPECT_FALSE(dateien.vorhanden("D:\\kvt"));  // a folder is no file
}

TEST_F(Dateitest, KopierenErsetztDasZiel) {
    datei_schreiben(ordner / "laufwerke/D/kvt/UST1.DAT", "neu");
    datei_schreiben(ordner / "UST1.DAT", "alter Inhalt, länger");
    dateien.kopieren("D:\\kvt\\UST1.DAT", "UST1.DAT");
    EXPECT_EQ(datei_lesen(ordner / "UST1.DAT"), "neu");
}

TEST_F(Dateitest, LoeschenUndUmbenennen) {
    datei_schreiben(ordner / "LISTE.NEU", "n");
    datei_schreiben(ordner / "LISTE.DBF", "a");
    dateien.umbenennen("LISTE.NEU", "LISTE.DBF");
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "n");
    EXPECT_FALSE(existiert(ordner / "LISTE.NEU"));
    dateien.loeschen("LISTE.DBF");
    EXPECT_FALSE(existiert(ordner / "LISTE.DBF"));
    EXPECT_EQ(fehler_von([&] { dateien.loeschen("LISTE.DBF"); }), 53);
    EXPECT_NO_THROW(dateien.loeschen_falls_vorhanden("LISTE.DBF"));
}

TEST_F(Dateitest, ErsetzenLaesstBeiFehlerDenAltenInhalt) {
    datei_schreiben(ordner / "LISTE.DBF", "alt");
    dateien.fehlerplan().schreibfehler_nach = 1;  // the scratch file is written, the rename fails
    EXPECT_EQ(fehler_von([&] { dateien.ersetzen("LISTE.DBF", "neu"); }), 61);
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "alt");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.pfad()), fs::directory_iterator()), 1)
        << "keine Schmierdatei bleibt liegen";
    dateien.fehlerplan() = {};
    dateien.ersetzen("LISTE.DBF", "neu");
    EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "neu");
}

// A link planted in the data folder under the name of a working file is never written through: every operation
// that creates a working file replaces the link by a file of its own, the link's target stays as it was.
TEST_F(Dateitest, VerweiseImOrdnerWerdenNieDurchschrieben) {
    LEXIM_NUR_POSIX("symbolische Verweise");
    TempOrdner draussen;
    datei_schreiben(ordner / "laufwerke/D/kvt/UST1.DAT", "Katalog");
    struct Fall {
        const char* name;
        std::function<void()> tat;
        std::string inhalt;  // of the file afterwards
    };
    const std::vector<Fall> faelle = {
        {"UST1.DAT", [&] { dateien.kopieren("D:\\kvt\\UST1.DAT", "UST1.DAT"); }, "Katalog"},
        {"LISTE.DBF.neu~", [&] { dateien.ersetzen("LISTE.DBF", "Liste"); }, ""},
        {"LISTE.DBF", [&] { dateien.ersetzen("LISTE.DBF", "Liste"); }, "Liste"},
        {"ZUFALL.TMP", [&] { schreibziel_anlegen(ordner / "ZUFALL.TMP", "ZUFALL.TMP", true); }, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        datei_schreiben(draussen / "ziel", "fremd");
        fs::create_symlink(draussen / "ziel", ordner / fall.name);
        fall.tat();
        EXPECT_EQ(datei_lesen(draussen / "ziel"), "fremd");
        if (std::string(fall.name) == "LISTE.DBF.neu~") {
            EXPECT_FALSE(fs::exists(fs::symlink_status(ordner / fall.name))) << "keine Schmierdatei bleibt liegen";
            EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "Liste");
        } else {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ordner / fall.name)));
            EXPECT_EQ(datei_lesen(ordner / fall.name), fall.inhalt);
        }
        std::error_code egal;
        fs::remove(ordner / fall.name, egal);
        fs::remove(ordner / "LISTE.DBF", egal);
    }
}

TEST_F(Dateitest, ArbeitsdateiNurAnStelleEinerDatei) {
    fs::create_directories(ordner / "ZUFALL.TMP");
    EXPECT_EQ(fehler_von([&] { schreibziel_anlegen(ordner / "ZUFALL.TMP", "ZUFALL.TMP", true); }), 75);
    datei_schreiben(ordner / "A.DAT", "abc");
    schreibziel_anlegen(ordner / "A.DAT", "A.DAT", false);
    EXPECT_EQ(datei_lesen(ordner / "A.DAT"), "abc");
    schreibziel_anlegen(ordner / "A.DAT", "A.DAT", true);
    EXPECT_EQ(datei_lesen(ordner / "A.DAT"), "");
    schreibziel_anlegen(ordner / "NEU.DAT", "NEU.DAT", false);
    EXPECT_TRUE(existiert(ordner / "NEU.DAT"));
}

// Replacing keeps the mode of the file; a file without write permission is not replaced (70), though the rename
// would only need the folder.
TEST_F(Dateitest, ErsetzenBehaeltDenModusUndLaesstSchreibgeschuetztesStehen) {
    LEXIM_NUR_POSIX("Dateimodi (dateien_windows_test: Attribute)");
    datei_schreiben(ordner / "LISTE.DBF", "alt");
    for (const auto modus : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        fs::permissions(ordner / "LISTE.DBF", modus);
        dateien.ersetzen("LISTE.DBF", "neu");
        EXPECT_EQ(fs::status(ordner / "LISTE.DBF").permissions(), modus);
    }
    for (const auto modus : {fs::perms(0444), fs::perms(0400), fs::perms(0)}) {
        datei_schreiben(ordner / "LISTE.DBF", "alt");
        fs::permissions(ordner / "LISTE.DBF", modus);
        EXPECT_EQ(fehler_von([&] { dateien.ersetzen("LISTE.DBF", "neu"); }), 70);
        fs::permissions(ordner / "LISTE.DBF", fs::perms(0600));
        EXPECT_EQ(datei_lesen(ordner / "LISTE.DBF"), "alt");
        EXPECT_FALSE(existiert(ordner / "LISTE.DBF.neu~"));
        fs::remove(ordner / "LISTE.DBF");
    }
}

TEST_F(Dateitest, SchreibgeschuetzterOrdnerVerweigertJedeAenderung) {
    datei_schreiben(ordner / "A.TXT", "a");
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    EXPECT_EQ(fehler_von([&] { dateien.loeschen("A.TXT"); }), 70);
    EXPECT_EQ(fehler_von([&] { dateien.ersetzen("A.TXT", "b"); }), 70);
    EXPECT_EQ(fehler_von([&] { dateien.umbenennen("A.TXT", "B.TXT"); }), 70);
    EXPECT_EQ(datei_lesen(ordner / "A.TXT"), "a");
    EXPECT_EQ(dateien.lesen("A.TXT"), "a");  // reading still works
}

TEST_F(Dateitest, GeplanterLesefehler) {
    datei_schreiben(ordner / "A.TXT", "a");
    dateien.fehlerplan().lesefehler_nach = 0;
    EXPECT_EQ(fehler_von([&] { dateien.lesen("A.TXT"); }), 57);
}

TEST_F(Dateitest, FehlertextNenntDieUrsache) {
    EXPECT_EQ(fehlertext(61), "Der Datenträger ist voll.");
    const Dateifehler fehler(53, "UST1.DAT");
    EXPECT_NE(std::string(fehler.what()).find("UST1.DAT"), std::string::npos);
}

// ---- two folders: the program folder is read, the data folder is read first and takes every write ----

class Zweiordnertest : public ::testing::Test {
protected:
    TempOrdner wurzel;
    fs::path programm = wurzel / "programm";
    fs::path daten = wurzel / "daten";
    Dateidienste dateien{Trainerordner{programm, daten}, wurzel / "keine-mounts"};

    void SetUp() override {
        fs::create_directories(programm);
        fs::create_directories(daten);
        // Any change in the program folder fails, as it does in an installed one.
        dateien.fehlerplan().schreibgeschuetzt = programm;
    }
};

TEST_F(Zweiordnertest, LesenErstImDatenordnerDannImProgrammordner) {
    datei_schreiben(programm / "LXKVTHLP.HLP", "programm");
    datei_schreiben(programm / "I_UST1.TXT", "programm");
    datei_schreiben(daten / "I_UST1.TXT", "daten");
    EXPECT_EQ(dateien.lesen("LXKVTHLP.HLP"), "programm");
    EXPECT_EQ(dateien.lesen("I_UST1.TXT"), "daten");
    EXPECT_EQ(dateien.aufloesen("LXKVTHLP.HLP"), programm / "LXKVTHLP.HLP");
    EXPECT_EQ(dateien.aufloesen("I_UST1.TXT"), daten / "I_UST1.TXT");
    EXPECT_EQ(dateien.groesse("LXKVTHLP.HLP"), 8u);
    EXPECT_TRUE(dateien.vorhanden("LXKVTHLP.HLP"));
    // A name in neither folder is the data folder's: reading it reports a missing file there.
    EXPECT_EQ(dateien.aufloesen("FEHLT.TXT"), daten / "FEHLT.TXT");
    int nummer = 0;
    try {
        dateien.lesen("FEHLT.TXT");
    } catch (const Dateifehler& f) {
        nummer = f.nummer();
    }
    EXPECT_EQ(nummer, 53);
}

TEST_F(Zweiordnertest, SchreibenNurImDatenordner) {
    datei_schreiben(programm / "LISTE.DBF", "aus dem Programmordner");
    datei_schreiben(programm / "laufwerke/D/kvt/UST1.DAT", "katalog");
    EXPECT_EQ(dateien.aufloesen("LISTE.DBF", Zugriff::schreiben), daten / "LISTE.DBF");

    dateien.ersetzen("LISTE.DBF", "neu");
    dateien.kopieren("D:\\kvt\\UST1.DAT", "UST1.DAT");
    dateien.kopieren("LISTE.DBF", "LISTE.ALT");
    dateien.umbenennen("LISTE.ALT", "LISTE.NEU");
    EXPECT_EQ(datei_lesen(daten / "LISTE.DBF"), "neu");
    EXPECT_EQ(datei_lesen(daten / "UST1.DAT"), "katalog");
    EXPECT_EQ(datei_lesen(daten / "LISTE.NEU"), "neu");
    EXPECT_EQ(dateien.lesen("LISTE.DBF"), "neu") << "jetzt kommt die Datei des Datenordners zuerst";
    EXPECT_EQ(datei_lesen(programm / "LISTE.DBF"), "aus dem Programmordner");
    EXPECT_FALSE(existiert(programm / "UST1.DAT"));
}

TEST_F(Zweiordnertest, LoeschenTrifftNieDenProgrammordner) {
    datei_schreiben(programm / "ZUFALL.TMP", "im Programmordner");
    EXPECT_NO_THROW(dateien.loeschen_falls_vorhanden("ZUFALL.TMP"));
    EXPECT_TRUE(existiert(programm / "ZUFALL.TMP"));
    datei_schreiben(daten / "ZUFALL.TMP", "im Datenordner");
    dateien.loeschen_falls_vorhanden("ZUFALL.TMP");
    EXPECT_FALSE(existiert(daten / "ZUFALL.TMP"));
    EXPECT_TRUE(existiert(programm / "ZUFALL.TMP"));
}

TEST_F(Zweiordnertest, LaufwerkeDesDatenordnersVorDenenDesProgrammordners) {
    datei_schreiben(programm / "laufwerke/D/system/xxx.xxx", "");
    datei_schreiben(programm / "laufwerke/A/kvt/UST1.RDO", "demo");
    EXPECT_EQ(dateien.laufwerke().cdlaufwerk(), "D");
    EXPECT_EQ(dateien.lesen("A:\\kvt\\UST1.RDO"), "demo");
    // The user maps a real disc as E and a diskette of their own as A, without writing into the program folder.
    datei_schreiben(daten / "laufwerke/E/system/xxx.xxx", "");
    datei_schreiben(daten / "laufwerke/a/kvt/UST1.RDO", "eigene");
    EXPECT_EQ(dateien.lesen("A:\\kvt\\UST1.RDO"), "eigene");
    EXPECT_EQ(dateien.laufwerke().wurzel('E'), daten / "laufwerke/E");
    EXPECT_EQ(dateien.laufwerke().cdlaufwerk(), "D") << "D bis Z der Reihe nach, gleich welcher Ordner sie abbildet";
    EXPECT_EQ(dateien.datenordner(), daten);
    EXPECT_EQ(dateien.programmordner(), programm);
}

TEST_F(Dateitest, EinOrdnerIstProgrammUndDatenordner) {
    EXPECT_EQ(dateien.programmordner(), ordner.pfad());
    EXPECT_EQ(dateien.datenordner(), ordner.pfad());
    EXPECT_EQ(dateien.aufloesen("LISTE.DBF", Zugriff::schreiben), ordner / "LISTE.DBF");
    EXPECT_EQ(dateien.aufloesen("LISTE.DBF", Zugriff::lesen), ordner / "LISTE.DBF");
}

}  // namespace
}  // namespace lexim
