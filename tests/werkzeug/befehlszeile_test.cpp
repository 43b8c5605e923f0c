// lexim-daten as a command-line program: every write that fails is a German message and an exit code that is not
// 0 (a full disk, `>/dev/full`, the size limit of `ulimit -f`), no scratch file stays behind, "-" is standard input
// or output, and the help fits 80 columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "testhilfe/fragenbau.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/werkzeugtest.hpp"
#include "text/text.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

// A GIFT file of n questions.
std::string gift(std::size_t n) {
    std::string text;
    for (std::size_t i = 1; i <= n; ++i) {
        text += "::F" + std::to_string(i) + "::Frage " + std::to_string(i) + "?{=richtig ~falsch ~auch falsch}\n\n";
    }
    return text;
}

// A stream whose every write fails, as standard output on a full disk.
class VollerPuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

class Befehlszeile : public testhilfe::Werkzeugtest {
protected:
    testhilfe::Programmlauf lauf(const std::vector<std::string>& argumente, const testhilfe::Laufangaben& angaben = {}) {
        return testhilfe::programm_ausfuehren(testhilfe::gebautes_programm("lexim-daten"), argumente, ordner.pfad(),
                                              angaben);
    }
    void keine_hilfsdatei() {
        for (const auto& eintrag : fs::directory_iterator(ordner.pfad())) {
            EXPECT_EQ(eintrag.path().filename().string().find('~'), std::string::npos) << eintrag.path();
        }
    }
};

TEST_F(Befehlszeile, HilfeInAchtzigSpalten) {
    ASSERT_EQ(aufrufen({"--help"}), 0);
    std::istringstream zeilen(aus);
    std::size_t anzahl = 0;
    for (std::string zeile; std::getline(zeilen, zeile); ++anzahl) {
        EXPECT_LE(zeichenzahl(zeile), 80u) << zeile;
    }
    EXPECT_GT(anzahl, 20u);
    for (const char* stelle : {"Standardeingabe", "64 MB", "100.000 Fragen", "aiken"}) {
        EXPECT_NE(aus.find(stelle), std::string::npos) << stelle;
    }
}

// The man page describes every command of the table, every option the help names, and "-".
TEST_F(Befehlszeile, DieHandbuchseiteBeschreibtJedenBefehl) {
    const std::string seite = datei_lesen(testhilfe::quellordner() / "paket" / "lexim-daten.1.in");
    for (const auto& befehl : datenbefehle()) {
        const std::string name(befehl.name);
        EXPECT_TRUE(seite.find(".TP\n.BI \"" + name + " \"") != std::string::npos ||
                    seite.find(".TP\n\\fB" + name + "\\fR") != std::string::npos)
            << "kein Abschnitt für " << name;
        const std::string angaben(befehl.angaben);
        for (std::size_t stelle = angaben.find("--"); stelle != std::string::npos; stelle = angaben.find("--", stelle + 2)) {
            const std::string option = angaben.substr(stelle + 2, angaben.find_first_of(" ]", stelle) - stelle - 2);
            EXPECT_NE(seite.find("\\-\\-" + option), std::string::npos) << befehl.name << " --" << option;
        }
    }
    for (const char* stelle : {"Standardeingabe", "64 MB", "100.000 Fragen", "Aiken", "ulimit"}) {
        EXPECT_NE(seite.find(stelle), std::string::npos) << stelle;
    }
}

// Every command that writes to standard output says so when that fails, and its exit code is not 0.
TEST_F(Befehlszeile, EineAusgabeDieNichtGeschriebenWerdenKann) {
    testhilfe::katalog_schreiben(ordner / "K.DAT", testhilfe::nummerierte_fragen(3));
    datei_schreiben(ordner / "f.gift", gift(3));
    for (const std::vector<std::string>& aufruf :
         {std::vector<std::string>{"zeigen", "K.DAT"}, std::vector<std::string>{"pruefen", "K.DAT"},
          std::vector<std::string>{"--help"}, std::vector<std::string>{"einlesen", "f.gift", "-"},
          std::vector<std::string>{"ausgeben", "--format", "gift", "K.DAT", "-"}}) {
        VollerPuffer voll;
        std::ostream aus_voll(&voll);
        std::ostringstream f;
        EXPECT_EQ(datenwerkzeug(aufruf, aus_voll, f, ordner.pfad()), 1) << aufruf[0];
        const std::string meldung = f.str();
        EXPECT_NE(meldung.find("Standardausgabe kann nicht geschrieben werden: "), std::string::npos)
            << aufruf[0] << ": " << meldung;
        EXPECT_EQ(std::count(meldung.begin(), meldung.end(), '\n'), 1)
            << "einmal gemeldet: " << meldung;
    }
}

TEST_F(Befehlszeile, ZeigenNachDevFull) {
    LEXIM_NUR_POSIX("/dev/full");
    testhilfe::katalog_schreiben(ordner / "K.DAT", testhilfe::nummerierte_fragen(3));
    const auto ergebnis = lauf({"zeigen", "K.DAT"}, {{}, "/dev/full", 0});
    EXPECT_EQ(ergebnis.rueckgabe, 1);
    EXPECT_EQ(ergebnis.fehler,
              "lexim-daten: Die Standardausgabe kann nicht geschrieben werden: Der Datenträger ist voll.\n");
}

// `ulimit -f`: the write fails and is reported like a full disk; the program is not ended by the signal, and no
// scratch file stays. The old target survives.
TEST_F(Befehlszeile, DieGrenzeDerDateigroesse) {
    LEXIM_NUR_POSIX("ulimit -f");
    datei_schreiben(ordner / "f.gift", gift(60));  // 60 records, 224 KB
    testhilfe::katalog_schreiben(ordner / "ALT.DAT", testhilfe::nummerierte_fragen(2));
    const std::string alt = datei_lesen(ordner / "ALT.DAT");
    const auto ergebnis = lauf({"einlesen", "f.gift", "ALT.DAT"}, {{}, {}, 100 * 1024});
    EXPECT_EQ(ergebnis.signal, 0) << "nicht vom Signal SIGXFSZ beendet";
    EXPECT_EQ(ergebnis.rueckgabe, 1);
    EXPECT_EQ(ergebnis.fehler,
              "lexim-daten: ALT.DAT kann nicht geschrieben werden: Die Datei würde größer, als das System einer Datei "
              "erlaubt.\n");
    EXPECT_EQ(datei_lesen(ordner / "ALT.DAT"), alt);
    keine_hilfsdatei();

    std::string rdo;
    for (int i = 0; i < 60; ++i) rdo += "\"\",\"10\",\"\",\"A\",\"\",\"\",\"Frage\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n";
    datei_schreiben(ordner / "g.RDO", rdo);
    const auto umgesetzt = lauf({"umsetzen", "g.RDO", "G.DAT"}, {{}, {}, 100 * 1024});
    EXPECT_EQ(umgesetzt.signal, 0);
    EXPECT_EQ(umgesetzt.rueckgabe, 1);
    EXPECT_NE(umgesetzt.fehler.find("G.DAT kann nicht geschrieben werden: Die Datei würde größer"), std::string::npos)
        << umgesetzt.fehler;
    EXPECT_FALSE(existiert(ordner / "G.DAT"));
    keine_hilfsdatei();
}

// "-" reads standard input and writes standard output, so that the tool stands in a pipe.
TEST_F(Befehlszeile, StrichIstStandardeingabeUndAusgabe) {
    datei_schreiben(ordner / "f.gift", gift(2));
    std::istringstream ein(gift(2));
    std::ostringstream a, f;
    ASSERT_EQ(datenwerkzeug({"einlesen", "-", "-"}, a, f, ordner.pfad(), {}, &ein), 0) << f.str();
    EXPECT_EQ(a.str().size(), 2 * Aufgabensatz::laenge) << "die Sätze auf der Standardausgabe";
    EXPECT_EQ(f.str(),
              "lexim-daten: Standardeingabe (GIFT) -> Standardausgabe: 2 Fragen übernommen, davon 0 geändert; 0 "
              "übergangen.\n")
        << "die Zusammenfassung geht zu den Meldungen";

    std::istringstream saetze(a.str());
    std::ostringstream gezeigt, f2;
    ASSERT_EQ(datenwerkzeug({"zeigen", "-"}, gezeigt, f2, ordner.pfad(), {}, &saetze), 0) << f2.str();
    EXPECT_NE(gezeigt.str().find("Frage 2 von 2"), std::string::npos) << gezeigt.str();
    EXPECT_NE(gezeigt.str().find("Frage:    Frage 2?"), std::string::npos) << gezeigt.str();

    for (const char* befehl : {"pruefen", "ausgeben"}) {
        std::istringstream wieder(a.str());
        std::ostringstream aus2, f3;
        std::vector<std::string> aufruf = {befehl, "-"};
        if (std::string(befehl) == "ausgeben") aufruf = {befehl, "--format", "aiken", "-", "-"};
        EXPECT_EQ(datenwerkzeug(aufruf, aus2, f3, ordner.pfad(), {}, &wieder), 0) << befehl << ": " << f3.str();
        EXPECT_NE(aus2.str().find(std::string(befehl) == "pruefen" ? "2 Datensätze geprüft, keine Befunde"
                                                                   : "Frage 2?\nA. richtig\nB. falsch\n"),
                  std::string::npos)
            << befehl << ": " << aus2.str();
    }
}

// umsetzen reads its text from standard input and writes the catalogue to standard output; verlauf reads a
// history from standard input.
TEST_F(Befehlszeile, UmsetzenUndVerlaufMitStrich) {
    std::istringstream rdo("\"\",\"10\",\"\",\"A\",\"\",\"\",\"Frage\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n");
    std::ostringstream a, f;
    ASSERT_EQ(datenwerkzeug({"umsetzen", "-", "-"}, a, f, ordner.pfad(), {}, &rdo), 0) << f.str();
    EXPECT_EQ(a.str().size(), Aufgabensatz::laenge);
    EXPECT_EQ(f.str(), "lexim-daten: Standardeingabe -> Standardausgabe: 1 Frage umgesetzt.\n");

    std::istringstream kaputt(std::string(5000, '\x33'));
    std::ostringstream a2, f2;
    EXPECT_EQ(datenwerkzeug({"verlauf", "-"}, a2, f2, ordner.pfad(), {}, &kaputt), 1);
    EXPECT_EQ(f2.str(), "lexim-daten: Standardeingabe ist kein Lernverlauf: Sie ist keine Datenbank.\n");
}

TEST_F(Befehlszeile, DasGebauteWerkzeugInEinerPipe) {
    LEXIM_NUR_POSIX("Standardeingabe aus einer Datei");
    datei_schreiben(ordner / "f.gift", gift(2));
    const auto eingelesen = lauf({"einlesen", "-", "-"}, {ordner / "f.gift", {}, 0});
    ASSERT_EQ(eingelesen.rueckgabe, 0) << eingelesen.fehler;
    EXPECT_EQ(eingelesen.aus.size(), 2 * Aufgabensatz::laenge);
}

}  // namespace
}  // namespace lexim
