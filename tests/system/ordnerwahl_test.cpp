// The folder rule: one folder when the trainer runs from a writable folder of its own; the data folder from
// XDG_DATA_HOME (else ~/.local/share) when it is installed or its folder is read-only; LEXIM_DATEN above all;
// a missing data folder is created; every folder that cannot serve is named in one message.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "system/ordnerwahl.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::TempOrdner;

class Ordnerwahltest : public ::testing::Test {
protected:
    TempOrdner wurzel;
    fs::path eigener = wurzel / "programm";  // a folder of its own: executable and files together
    fs::path prefix = wurzel / "prefix";     // an installed layout
    fs::path heim = wurzel / "heim";         // HOME
    fs::path xdg = wurzel / "xdg";           // XDG_DATA_HOME
    Umgebung umgebung{"", "", (wurzel / "heim").string()};

    void SetUp() override {
        for (const fs::path& o : {eigener, prefix / "bin", prefix / "share/lexim", heim, xdg})
            fs::create_directories(o);
    }

    // The folders of the test, open for the ordinary user who runs a check (writable where `beschreibbar`).
    void oeffnen(std::initializer_list<fs::path> beschreibbar) {
        testhilfe::fuer_alle_oeffnen(wurzel.pfad());
        for (const fs::path& o : {eigener, prefix, prefix / "bin", prefix / "share", prefix / "share/lexim"}) {
            testhilfe::fuer_alle_oeffnen(o);
        }
        for (const fs::path& o : beschreibbar) testhilfe::fuer_alle_oeffnen(o, true);
    }

    // The choice as an ordinary user makes it: "daten|fehler".
    static testhilfe::Kindergebnis als_nutzer(const fs::path& programmdatei_ordner, const Umgebung& umgebung) {
        return testhilfe::als_gewoehnlicher_nutzer([&](std::string& bericht) {
            const Ordnerwahl wahl = ordner_waehlen(programmdatei_ordner, umgebung);
            bericht = wahl.ordner.programm.string() + "|" + wahl.ordner.daten.string() + "|" + wahl.fehler;
            return wahl.fehler.empty() ? 0 : 1;
        });
    }
};

TEST_F(Ordnerwahltest, EigenerBeschreibbarerOrdnerIstBeides) {
    umgebung.xdg_data_home = xdg.string();
    const Ordnerwahl wahl = ordner_waehlen(eigener, umgebung);
    EXPECT_EQ(wahl.fehler, "");
    EXPECT_EQ(wahl.ordner.programm, eigener);
    EXPECT_EQ(wahl.ordner.daten, eigener);
    EXPECT_FALSE(existiert(xdg / "lexim"));
    EXPECT_FALSE(existiert(heim / ".local"));
}

TEST_F(Ordnerwahltest, InstalliertNimmtXdgDataHome) {
    umgebung.xdg_data_home = xdg.string();
    const Ordnerwahl wahl = ordner_waehlen(prefix / "bin", umgebung);
    EXPECT_EQ(wahl.fehler, "");
    EXPECT_EQ(wahl.ordner.programm, prefix / "share/lexim");
    EXPECT_EQ(wahl.ordner.daten, xdg / "lexim");
    ASSERT_TRUE(fs::is_directory(xdg / "lexim")) << "beim ersten Start angelegt";
    EXPECT_EQ(fs::status(xdg / "lexim").permissions() & fs::perms::all, fs::perms::owner_all);
    // A bin folder without share/lexim beside it is a folder of its own.
    fs::remove(prefix / "share/lexim");
    EXPECT_EQ(ordner_waehlen(prefix / "bin", umgebung).ordner.daten, prefix / "bin");
}

TEST_F(Ordnerwahltest, OhneXdgDataHomeImHeimatordner) {
    for (const std::string& xdg_wert : {std::string(), std::string("relativ/ist/ungueltig")}) {
        SCOPED_TRACE(xdg_wert);
        umgebung.xdg_data_home = xdg_wert;
        const Ordnerwahl wahl = ordner_waehlen(prefix / "bin", umgebung);
        EXPECT_EQ(wahl.fehler, "");
        EXPECT_EQ(wahl.ordner.daten, heim / ".local/share/lexim");
        EXPECT_TRUE(fs::is_directory(heim / ".local/share/lexim"));
    }
}

TEST_F(Ordnerwahltest, LeximDatenGehtVorUndWirdAngelegt) {
    umgebung.xdg_data_home = xdg.string();
    umgebung.lexim_daten = (wurzel / "eigene/daten/tief").string();
    for (const fs::path& programmdatei_ordner : {eigener, prefix / "bin"}) {
        SCOPED_TRACE(programmdatei_ordner.string());
        const Ordnerwahl wahl = ordner_waehlen(programmdatei_ordner, umgebung);
        EXPECT_EQ(wahl.fehler, "");
        EXPECT_EQ(wahl.ordner.daten, wurzel / "eigene/daten/tief");
        EXPECT_TRUE(fs::is_directory(wurzel / "eigene/daten/tief"));
    }
    EXPECT_FALSE(existiert(xdg / "lexim"));
}

TEST_F(Ordnerwahltest, SchreibgeschuetzterProgrammordnerNimmtXdgDataHome) {
    oeffnen({xdg});
    umgebung.xdg_data_home = xdg.string();
    const auto ergebnis = als_nutzer(eigener, umgebung);
    EXPECT_EQ(ergebnis.rueckgabe, 0) << ergebnis.bericht;
    EXPECT_EQ(ergebnis.bericht, eigener.string() + "|" + (xdg / "lexim").string() + "|");
    EXPECT_TRUE(fs::is_directory(xdg / "lexim"));
    EXPECT_FALSE(existiert(eigener / "LEXIM.LCK"));
}

// ---- bad input: one message that names the folder, nothing written elsewhere ----

TEST_F(Ordnerwahltest, FehlendesXdgDataHome) {
    umgebung.xdg_data_home = (wurzel / "gibt-es-nicht").string();
    const Ordnerwahl wahl = ordner_waehlen(prefix / "bin", umgebung);
    EXPECT_EQ(wahl.fehler, "Der Ordner aus XDG_DATA_HOME ist nicht vorhanden:\r\n" +
                               (wurzel / "gibt-es-nicht").string() +
                               "\r\n\r\nMit LEXIM_DATEN=ORDNER lässt sich ein anderer Datenordner wählen.");
    EXPECT_FALSE(existiert(wurzel / "gibt-es-nicht"));
    EXPECT_FALSE(existiert(heim / ".local")) << "kein Ausweichen in einen anderen Ordner";
}

TEST_F(Ordnerwahltest, UnbrauchbareOrdnerWerdenGenannt) {
    datei_schreiben(wurzel / "eine-datei", "x");
    datei_schreiben(xdg / "lexim", "x");
    struct Fall {
        const char* name;
        std::string lexim_daten;
        std::string xdg_data_home;
        std::string anfang;  // the message's first line
        fs::path genannt;    // the folder it names
    };
    const std::vector<Fall> faelle = {
        {"XDG_DATA_HOME ist eine Datei", "", (wurzel / "eine-datei").string(),
         "XDG_DATA_HOME nennt keinen Ordner, sondern eine Datei:", wurzel / "eine-datei"},
        {"Datenordner ist eine Datei", "", xdg.string(), "Der Datenordner ist eine Datei, kein Ordner:", xdg / "lexim"},
        {"LEXIM_DATEN ist eine Datei", (wurzel / "eine-datei").string(), "",
         "Der Datenordner aus LEXIM_DATEN ist eine Datei, kein Ordner:", wurzel / "eine-datei"},
        {"LEXIM_DATEN nicht anlegbar", (wurzel / "eine-datei/unter").string(), "",
         "Der Datenordner aus LEXIM_DATEN kann nicht angelegt werden:", wurzel / "eine-datei/unter"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        umgebung.lexim_daten = fall.lexim_daten;
        umgebung.xdg_data_home = fall.xdg_data_home;
        const Ordnerwahl wahl = ordner_waehlen(prefix / "bin", umgebung);
        EXPECT_EQ(wahl.fehler.rfind(fall.anfang + "\r\n" + fall.genannt.string() + "\r\n", 0), 0u) << wahl.fehler;
        EXPECT_FALSE(existiert(heim / ".local"));
    }
}

TEST_F(Ordnerwahltest, UnbeschreibbaresXdgDataHome) {
    oeffnen({});
    testhilfe::fuer_alle_oeffnen(xdg);  // to enter and read, not to write
    umgebung.xdg_data_home = xdg.string();
    const auto ergebnis = als_nutzer(prefix / "bin", umgebung);
    EXPECT_EQ(ergebnis.rueckgabe, 1);
    EXPECT_NE(ergebnis.bericht.find("|Der Datenordner kann nicht angelegt werden:\r\n" + (xdg / "lexim").string() +
                                    "\r\n\r\nDer Zugriff wurde verweigert (schreibgeschützt?)."),
              std::string::npos)
        << ergebnis.bericht;
    EXPECT_FALSE(existiert(xdg / "lexim"));
    EXPECT_FALSE(existiert(heim / ".local"));
}

TEST_F(Ordnerwahltest, UnbeschreibbarerDatenordner) {
    fs::create_directories(xdg / "lexim");
    oeffnen({});
    testhilfe::fuer_alle_oeffnen(xdg);
    testhilfe::fuer_alle_oeffnen(xdg / "lexim");
    umgebung.xdg_data_home = xdg.string();
    const auto ergebnis = als_nutzer(prefix / "bin", umgebung);
    EXPECT_EQ(ergebnis.rueckgabe, 1);
    EXPECT_NE(
        ergebnis.bericht.find("|In den Datenordner kann nicht geschrieben werden:\r\n" + (xdg / "lexim").string()),
        std::string::npos)
        << ergebnis.bericht;
}

}  // namespace
}  // namespace lexim
