// The command line of the built programs: --help and --version in German without a display, and a start
// without a display that ends with one German line and exit code 1 instead of Qt's abort.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "anwendung/befehlszeile.hpp"
#include "text/text.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;

TEST(Befehlszeile, HilfeUndVersionBeendenSofort) {
    const auto hilfe = befehlszeile_auswerten({"--help"});
    EXPECT_TRUE(hilfe.beenden);
    EXPECT_EQ(hilfe.rueckgabe, 0);
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: lexim [--help | --version] [QT-OPTIONEN] [DATEI]\n", 0), 0u);
    for (const char* teil : {"--version", "-platform NAME", "LEXIM_DATEN=ORDNER", "$XDG_DATA_HOME/lexim",
                             "verlauf.sqlite", "einstellungen.ini", "2 falscher Aufruf", "DATEI"}) {
        EXPECT_NE(hilfe.ausgabe.find(teil), std::string::npos) << teil;
    }
    std::size_t zeilenanfang = 0;
    for (std::size_t ende; (ende = hilfe.ausgabe.find('\n', zeilenanfang)) != std::string::npos;
         zeilenanfang = ende + 1) {
        const std::string zeile = hilfe.ausgabe.substr(zeilenanfang, ende - zeilenanfang);
        EXPECT_LE(zeichenzahl(zeile), 80u) << zeile;
    }
    EXPECT_EQ(befehlszeile_auswerten({"-h"}).ausgabe, hilfe.ausgabe);
    const auto version = befehlszeile_auswerten({"--version"});
    EXPECT_TRUE(version.beenden);
    EXPECT_EQ(version.ausgabe, "lexim (=LEXIM=) 2.01\n");
}

// Qt's own options (with their values) start the program; anything else that looks like an option ends it
// with a German message and exit code 2.
TEST(Befehlszeile, QtOptionenGehenDurchUnbekannteNicht) {
    const std::vector<std::vector<std::string>> starten = {
        {},
        {"-platform", "offscreen"},
        {"--platform", "offscreen"},
        {"-style=fusion"},
        {"-reverse", "-style", "windows"},
        {"-style", "--bogus"},  // the value of -style, whatever it looks like
    };
    for (const auto& argumente : starten) {
        const auto wahl = befehlszeile_auswerten(argumente);
        EXPECT_FALSE(wahl.beenden) << (argumente.empty() ? "" : argumente[0]);
    }
    struct Fall {
        std::vector<std::string> argumente;
        std::string fehler;
    };
    const std::vector<Fall> falsch = {
        {{"--bogus"}, "lexim: Unbekannte Angabe „--bogus“; lexim --help zeigt, was es gibt.\n"},
        {{"-x"}, "lexim: Unbekannte Angabe „-x“; lexim --help zeigt, was es gibt.\n"},
        {{"-platform", "offscreen", "--versio"},
         "lexim: Unbekannte Angabe „--versio“; lexim --help zeigt, was es gibt.\n"},
        {{"-style"}, "lexim: Zu „-style“ fehlt der Wert; lexim --help zeigt, was es gibt.\n"},
        {{"--\x1b[2J"}, "lexim: Unbekannte Angabe „--\xEF\xBF\xBD[2J“; lexim --help zeigt, was es gibt.\n"},
    };
    for (const Fall& fall : falsch) {
        const auto wahl = befehlszeile_auswerten(fall.argumente);
        EXPECT_TRUE(wahl.beenden) << fall.fehler;
        EXPECT_EQ(wahl.rueckgabe, 2) << fall.fehler;
        EXPECT_EQ(wahl.fehler, fall.fehler);
        EXPECT_EQ(wahl.ausgabe, "");
    }
}

struct Lauf {
    int rueckgabe = -1;
    std::string aus;
    std::string fehler;
};

// Runs a built program of the program folder with the given environment changes ("-u NAME" removes one).
Lauf ausfuehren(const std::string& programm, const std::string& umgebung, const std::string& argumente) {
    testhilfe::TempOrdner ordner;
    const fs::path pfad = testhilfe::programmordner_des_builds() / programm;
    const std::string befehl = "env " + umgebung + " '" + pfad.string() + "' " + argumente + " >'" +
                               (ordner / "aus").string() + "' 2>'" + (ordner / "fehler").string() + "' </dev/null";
    const int status = std::system(befehl.c_str());
    Lauf lauf;
    lauf.rueckgabe = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lauf.aus = datei_lesen(ordner / "aus");
    lauf.fehler = datei_lesen(ordner / "fehler");
    return lauf;
}

const std::string ohne_anzeige = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";

TEST(Befehlszeile, EineDateiOeffnetDieVorschau) {
    EXPECT_EQ(einlesedatei({"fragen.gift"}), "fragen.gift");
    EXPECT_EQ(einlesedatei({"--irgendwas", "Klasse 11/ust.xml", "zweite.txt"}), "Klasse 11/ust.xml");
    EXPECT_EQ(einlesedatei({}), std::nullopt);
    EXPECT_EQ(einlesedatei({"-reverse"}), std::nullopt) << "Qt nimmt seine Angaben vorher heraus";
    EXPECT_FALSE(befehlszeile_auswerten({"fragen.gift"}).beenden);
}

TEST(Befehlszeile, GebautesProgrammOhneAnzeige) {
    const Lauf version = ausfuehren("lexim", ohne_anzeige, "--version");
    EXPECT_EQ(version.rueckgabe, 0);
    EXPECT_EQ(version.aus.rfind("lexim (=LEXIM=) ", 0), 0u) << version.aus;
    EXPECT_EQ(version.fehler, "");
    const Lauf hilfe = ausfuehren("lexim", ohne_anzeige, "--help");
    EXPECT_EQ(hilfe.rueckgabe, 0);
    EXPECT_EQ(hilfe.aus.rfind("Aufruf: lexim", 0), 0u) << hilfe.aus;

    const Lauf start = ausfuehren("lexim", ohne_anzeige, "");
    EXPECT_EQ(start.rueckgabe, 1);
    EXPECT_EQ(start.aus, "");
    EXPECT_EQ(start.fehler,
              "lexim: Keine grafische Anzeige – weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt; =LEXIM= braucht einen "
              "Bildschirm.\n");
}

TEST(Befehlszeile, GebautesProgrammMitUnbekannterAngabe) {
    const Lauf lauf = ausfuehren("lexim", ohne_anzeige, "--bogus");
    EXPECT_EQ(lauf.rueckgabe, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, "lexim: Unbekannte Angabe „--bogus“; lexim --help zeigt, was es gibt.\n")
        << "vor jeder Anzeige, ohne Meldungen von Qt";
}

TEST(Befehlszeile, GebautesProgrammMitUnerreichbarerAnzeige) {
    const Lauf start = ausfuehren("lexim", ohne_anzeige + " DISPLAY=:4711", "");
    EXPECT_EQ(start.rueckgabe, 1);
    EXPECT_EQ(start.fehler,
              "lexim: Die grafische Anzeige „:4711“ ist nicht erreichbar; =LEXIM= braucht einen "
              "Bildschirm.\n")
        << "eine Zeile, keine Meldungen von Qt";
}

TEST(Befehlszeile, DatenwerkzeugVersion) {
    const Lauf version = ausfuehren("lexim-daten", ohne_anzeige, "--version");
    EXPECT_EQ(version.rueckgabe, 0);
    EXPECT_EQ(version.aus.rfind("lexim-daten (=LEXIM=) ", 0), 0u) << version.aus;
    const Lauf fehlt = ausfuehren("lexim-daten", ohne_anzeige, "liste /nicht/vorhanden/LISTE.DBF");
    EXPECT_EQ(fehlt.rueckgabe, 1);
    EXPECT_EQ(fehlt.fehler,
              "lexim-daten: /nicht/vorhanden/LISTE.DBF kann nicht gelesen werden: Der Pfad wurde nicht "
              "gefunden. (Fehler 76)\n");
}

}  // namespace
}  // namespace lexim
