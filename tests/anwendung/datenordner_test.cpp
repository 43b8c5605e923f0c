// An installed trainer's program folder is only read: staging a catalogue (both editions), drawing the
// questions, storing an answer and saving a result write into the data folder alone.

#include <gtest/gtest.h>

#include <map>

#include "antworten/fragendatei.hpp"
#include "katalog/bereitstellen.hpp"
#include "katalog/mischen.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

// Every entry below a folder with its content ("" for a folder or link).
std::map<std::string, std::string> bestand(const fs::path& ordner) {
    std::map<std::string, std::string> eintraege;
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        const std::string name = fs::relative(eintrag.path(), ordner).string();
        eintraege[name] = eintrag.is_regular_file() && !eintrag.is_symlink() ? datei_lesen(eintrag.path()) : "";
    }
    return eintraege;
}

class Datenordnertest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        diskette = GetParam();
        // The program folder as it is installed: the demo disc and diskette, help and contents files.
        testhilfe::katalog_schreiben(programm / "laufwerke/D/kvt/UST1.DAT", testhilfe::nummerierte_fragen(12));
        datei_schreiben(programm / "laufwerke/D/system/xxx.xxx", "");
        std::string text;
        for (int i = 1; i <= 12; ++i) text += testhilfe::rdo_zeile("Frage " + std::to_string(i), "B");
        datei_schreiben(programm / "laufwerke/A/kvt/UST1.RDO", text);
        datei_schreiben(programm / "LXKVTHLP.HLP", "<html></html>");
        datei_schreiben(programm / "I_UST1.TXT", "Inhalt");
        fs::create_directories(daten);
        if (diskette) datei_schreiben(daten / "etteksid.sys", "");
        vorher = bestand(programm);
        // Any change inside the program folder fails, as under a read-only PREFIX.
        dateien.fehlerplan().schreibgeschuetzt = programm;
    }

    bool diskette = false;
    testhilfe::TempOrdner wurzel;
    fs::path programm = wurzel / "programm";
    fs::path daten = wurzel / "daten";
    Dateidienste dateien{Trainerordner{programm, daten}, wurzel / "keine-mounts"};
    testhilfe::TestDialoge dialoge;
    testhilfe::TestHilfe hilfe;
    testhilfe::TestZufall zufall{{0.3, 0.8, 0.1, 0.6, 0.9, 0.2, 0.5, 0.7, 0.4, 0.05}};
    testhilfe::TestKalender kalender;
    // The real learning history, in the data folder as the application opens it.
    Verlaufsdatenbank verlauf{daten / verlaufsdatei, kalender};
    Plattform plattform{dialoge, hilfe, dateien, zufall, kalender, verlauf};
    testhilfe::TestMischanzeige anzeige;
    std::map<std::string, std::string> vorher;
};

TEST_P(Datenordnertest, BereitstellenZiehenAntwortenSpeichernSchreibenNurInDenDatenordner) {
    Programmzustand zustand;
    zustand.datei = "UST1.DAT";
    zustand.laufwerk = diskette ? "A" : "D";
    katalog_bereitstellen(zustand, dialoge, dateien);
    ASSERT_FALSE(zustand.abbruch);
    EXPECT_EQ(testhilfe::saetze_lesen(daten / "UST1.DAT").size(), 12u);

    zustand.anzfragen = 10;
    ASSERT_TRUE(aufgaben_mischen(zustand, plattform, anzeige));
    ASSERT_EQ(testhilfe::saetze_lesen(daten / "ZUFALL.TMP").size(), 10u);

    Aufgabensatz satz = frage_lesen(dateien, 3);
    satz.setzen(Aufgabensatz::status, "B");
    frage_schreiben(dateien, 3, satz);
    EXPECT_EQ(testhilfe::status_von(daten / "ZUFALL.TMP", 3), "B");

    ergebnis_anfuegen(dateien,
                      ergebnissatz_bilden(Pruefungsform::eins, "Lerner", "01.02.26", {10, 10, 7, 3, "Umsatzsteuer I"}));
    EXPECT_EQ(ergebnisliste_lesen(dateien).size(), 1u);
    EXPECT_EQ(datei_lesen(daten / "LISTE.DBF").size(), 63u);

    arbeitsdateien_aufraeumen(zustand, dateien);
    EXPECT_FALSE(existiert(daten / "ZUFALL.TMP"));
    EXPECT_FALSE(existiert(daten / "UST1.DAT"));

    EXPECT_TRUE(dialoge.gezeigt().empty());
    EXPECT_EQ(bestand(programm), vorher) << "der Programmordner bleibt, wie er war";
}

INSTANTIATE_TEST_SUITE_P(Ausgaben, Datenordnertest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Diskette" : "CD"; });

}  // namespace
}  // namespace lexim
