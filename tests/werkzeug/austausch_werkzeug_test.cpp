// lexim-daten einlesen and ausgeben: the commands as a catalogue maker runs them, on small hand-written files of
// each format, and the round trip of every demo catalogue.

#include <gtest/gtest.h>

#include <sstream>

#include "katalog/themen.hpp"
#include "katalog/rdoleser.hpp"
#include "katalog/satzpruefung.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/werkzeugtest.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

const std::string lehrer_gift =
    "// Fragen zur Umsatzsteuer für die Klasse StFA 11b\n"
    "$CATEGORY: $course$/Umsatzsteuer\n"
    "\n"
    "::Steuersatz::Wie hoch ist der allgemeine Steuersatz?{\n"
    "=19 %\n"
    "~7 %\n"
    "~16 %\n"
    "}\n"
    "\n"
    "::Steuerbar::[html]<p>Welche Umsätze sind <b>steuerbar</b>?</p><p><img src=\"a.png\"></p>{\n"
    "~%50%Lieferung im Inland gegen Entgelt\n"
    "~%50%Einfuhr aus dem Drittland\n"
    "~%-100%Schenkung unter Privatleuten\n"
    "}\n"
    "\n"
    "::WahrFalsch::Die Umsatzsteuer ist eine Verkehrsteuer.{T}\n"
    "\n"
    "::Viele::Welche Zahl?{=1 ~2 ~3 ~4 ~5 ~6 ~7}\n";

const std::string moodle_xml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<quiz>\n"
    "  <question type=\"category\"><category><text>$course$/Lohnsteuer</text></category></question>\n"
    "  <question type=\"multichoice\">\n"
    "    <name><text>Freibetrag</text></name>\n"
    "    <questiontext format=\"html\"><text><![CDATA[<p>Wie hoch ist der Arbeitnehmer-Pauschbetrag&nbsp;2026?</p>]]>"
    "</text></questiontext>\n"
    "    <single>true</single>\n"
    "    <answer fraction=\"0\" format=\"html\"><text>1.000 &amp;euro;</text></answer>\n"
    "    <answer fraction=\"100\" format=\"html\"><text>1.230 &amp;euro;</text></answer>\n"
    "    <answer fraction=\"0\" format=\"html\"><text>1.200 &amp;euro;</text></answer>\n"
    "  </question>\n"
    "  <question type=\"shortanswer\"><name><text>Kurz</text></name></question>\n"
    "</quiz>\n";

const std::string aiken =
    "Wer ist Schuldner der Lohnsteuer?\n"
    "A. Der Arbeitgeber\n"
    "B. Der Arbeitnehmer\n"
    "C. Das Finanzamt\n"
    "ANSWER: B\n";

class Austausch : public testhilfe::Werkzeugtest {
protected:
    std::vector<Aufgabensatz> saetze(const std::string& name) { return testhilfe::saetze_lesen(ordner / name); }

    // No file is left beside the target by the scratch file.
    void keine_hilfsdatei() {
        for (const auto& eintrag : fs::directory_iterator(ordner.pfad())) {
            EXPECT_EQ(eintrag.path().string().find("~"), std::string::npos) << eintrag.path();
        }
    }
};

// ---- einlesen ----

TEST_F(Austausch, GiftWieEineLehrerinSieSchreibt) {
    datei_schreiben(ordner / "u.gift", lehrer_gift);
    EXPECT_EQ(aufrufen({"einlesen", "u.gift", "U.DAT"}), 0);
    EXPECT_EQ(fehler,
              "lexim-daten: u.gift, Frage 2 „Steuerbar“ (Zeile 10) geändert: Bild entfernt.\n"
              "lexim-daten: u.gift, Frage 3 „WahrFalsch“ (Zeile 16) übergangen: Fragetyp truefalse wird nicht "
              "übernommen.\n"
              "lexim-daten: u.gift, Frage 4 „Viele“ (Zeile 18) übergangen: 7 Antworten, höchstens 6.\n");
    EXPECT_EQ(aus, "u.gift (GIFT) -> U.DAT: 2 Fragen übernommen, davon 1 geändert; 2 übergangen.\n");
    const auto s = saetze("U.DAT");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(datei_lesen(ordner / "U.DAT").size(), 2u * Aufgabensatz::laenge);
    EXPECT_EQ(s[0].feld(Aufgabensatz::fragetext), "Wie hoch ist der allgemeine Steuersatz?");
    EXPECT_EQ(s[0].feld(Aufgabensatz::richtig), "A");
    EXPECT_EQ(s[1].feld(Aufgabensatz::fragetext), "Welche Umsätze sind steuerbar?");
    EXPECT_EQ(s[1].antwort(2), "Schenkung unter Privatleuten");
    EXPECT_EQ(s[1].feld(Aufgabensatz::richtig), "AB");
    for (const auto& satz : s) {
        EXPECT_EQ(satz.feld(Aufgabensatz::ohnehinweis), "X");
        EXPECT_EQ(satz.feld(Aufgabensatz::hilfenr), "");
        EXPECT_EQ(satz.feld(Aufgabensatz::status), "");
    }
    EXPECT_EQ(aufrufen({"pruefen", "U.DAT"}), 0) << aus;
    keine_hilfsdatei();
}

TEST_F(Austausch, JedesFormatAmInhaltErkannt) {
    struct Fall {
        const char* datei;
        std::string text;
        std::string zusammenfassung;
        std::string frage;
        std::string richtig;
    };
    const std::vector<Fall> faelle = {
        {"lst.xml", moodle_xml, "lst.xml (Moodle XML) -> Z.DAT: 1 Frage übernommen, davon 0 geändert; 1 übergangen.\n",
         "Wie hoch ist der Arbeitnehmer-Pauschbetrag 2026?", "B"},
        {"lst.txt", aiken, "lst.txt (Aiken) -> Z.DAT: 1 Frage übernommen, davon 0 geändert; 0 übergangen.\n",
         "Wer ist Schuldner der Lohnsteuer?", "B"},
        {"ust.txt", lehrer_gift, "ust.txt (GIFT) -> Z.DAT: 2 Fragen übernommen, davon 1 geändert; 2 übergangen.\n",
         "Wie hoch ist der allgemeine Steuersatz?", "A"},
    };
    for (const Fall& fall : faelle) {
        datei_schreiben(ordner / fall.datei, fall.text);
        EXPECT_EQ(aufrufen({"einlesen", fall.datei, "Z.DAT"}), 0) << fall.datei << ": " << fehler;
        EXPECT_EQ(aus, fall.zusammenfassung);
        const auto s = saetze("Z.DAT");
        ASSERT_FALSE(s.empty()) << fall.datei;
        EXPECT_EQ(s[0].feld(Aufgabensatz::fragetext), fall.frage) << fall.datei;
        EXPECT_EQ(s[0].feld(Aufgabensatz::richtig), fall.richtig) << fall.datei;
    }
    EXPECT_EQ(saetze("Z.DAT").size(), 2u) << "jedes Einlesen ersetzt das Ziel";
    aufrufen({"einlesen", "lst.xml", "Z.DAT"});
    EXPECT_EQ(saetze("Z.DAT").size(), 1u);
    EXPECT_EQ(saetze("Z.DAT")[0].antwort(1), "1.230 €") << "die HTML-Entität im XML-Text";
}

TEST_F(Austausch, FormatVorgegeben) {
    datei_schreiben(ordner / "u.gift", lehrer_gift);
    EXPECT_EQ(aufrufen({"einlesen", "--format", "aiken", "u.gift", "U.DAT"}), 1);
    EXPECT_EQ(fehler,
              "lexim-daten: u.gift, Frage 1 (Zeile 1) übergangen: keine Zeile „ANSWER:“ (die Datei endet vorher).\n"
              "lexim-daten: u.gift: Keine Frage übernommen. U.DAT wurde nicht geschrieben.\n");
    EXPECT_FALSE(existiert(ordner / "U.DAT"));
    EXPECT_EQ(aufrufen({"einlesen", "u.gift", "--format=gift", "U.DAT"}), 0) << fehler;
    EXPECT_EQ(saetze("U.DAT").size(), 2u);
}

TEST_F(Austausch, FalscheAngabenGebenRueckgabewertZwei) {
    const std::vector<std::vector<std::string>> faelle = {
        {"einlesen", "a.gift"},
        {"einlesen", "a.gift", "B.DAT", "C.DAT"},
        {"einlesen", "--format", "csv", "a.gift", "B.DAT"},
        {"einlesen", "a.gift", "B.DAT", "--format"},
        {"einlesen", "a.gift", "B.TXT"},
        {"einlesen", "a.gift", "DAT"},
        {"ausgeben", "A.DAT"},
        {"ausgeben", "A.DAT", "b.doc"},
        {"ausgeben", "A.DAT", "-"},
        {"ausgeben", "--format", "csv", "A.DAT", "b.xml"},
        {"ausgeben", "A.DAT", "b.xml", "c"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(aufrufen(fall), 2) << fall[1] << " " << fall.back();
        EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 1) << fehler;
        EXPECT_EQ(aus, "");
    }
    aufrufen({"einlesen", "--format", "csv", "a.gift", "B.DAT"});
    EXPECT_EQ(fehler, "lexim-daten: Unbekanntes Format „csv“; es gibt moodle, gift und aiken.\n");
    aufrufen({"einlesen", "a.gift", "B.TXT"});
    EXPECT_EQ(fehler,
              "lexim-daten: Das Ziel „B.TXT“ muss auf .DAT (Katalog) oder .RDO (Textdatei der "
              "Diskettenausgabe) enden.\n");
    aufrufen({"ausgeben", "A.DAT", "b.doc"});
    EXPECT_EQ(fehler,
              "lexim-daten: Das Ziel „b.doc“ muss auf .xml (Moodle XML), .gift (GIFT) oder .txt (Aiken) enden, oder "
              "--format nennt das Format.\n");
}

TEST_F(Austausch, FehlerhafteDateienMitOrtUndOhneZiel) {
    struct Fall {
        const char* name;
        std::string text;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"kein Format", "Liebe Klasse,\nhier sind die Fragen.\n",
         "q: Das Format ist nicht zu erkennen, die Datei ist weder Moodle XML noch GIFT noch Aiken (--format "
         "moodle|gift|aiken gibt es vor)."},
        {"leer", "", "q: Die Datei ist leer."},
        {"nur Leerraum", "\xEF\xBB\xBF  \r\n\r\n", "q: Die Datei ist leer."},
        {"XML nicht wohlgeformt", "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\">\n</quiz>\n",
         "q, Zeile 4, Spalte 3: Die Datei ist kein wohlgeformtes XML: End-Tag passt nicht zum offenen Element, oder "
         "ein Element wird nicht geschlossen."},
        {"GIFT Klammer offen", "::A::Frage a{=x ~y ~z}\n\n::B::Frage b{=x\n~y ~z\n",
         "q, Zeile 3, Spalte 13: Die geschweifte Klammer { wird nicht geschlossen (eine Frage endet an der nächsten "
         "Leerzeile)."},
        {"keine Frage übernommen", "::WF::Rund?{T}\n\n::K::Wer?{=ich}\n",
         "q, Frage 1 „WF“ (Zeile 1) übergangen: Fragetyp truefalse wird nicht übernommen.\n"
         "lexim-daten: q, Frage 2 „K“ (Zeile 3) übergangen: Fragetyp shortanswer wird nicht übernommen.\n"
         "lexim-daten: q: Keine Frage übernommen."},
        {"nur ein Titel", "// Fragen folgen\n::T::{=a ~b ~c}\n",
         "q, Frage 1 „T“ (Zeile 2) übergangen: Fragetext ist leer.\nlexim-daten: q: Keine Frage übernommen."},
        {"nur Kommentare und Kategorien", "// Fragen folgen\n$CATEGORY: x\n\n// bald\n", "q: Keine Frage übernommen."},
    };
    for (const Fall& fall : faelle) {
        datei_schreiben(ordner / "q", fall.text);
        datei_schreiben(ordner / "Z.DAT", "bleibt");
        EXPECT_EQ(aufrufen({"einlesen", "q", "Z.DAT"}), 1) << fall.name;
        EXPECT_EQ(fehler, "lexim-daten: " + fall.meldung + " Z.DAT wurde nicht geschrieben.\n") << fall.name;
        EXPECT_EQ(aus, "") << fall.name;
        EXPECT_EQ(datei_lesen(ordner / "Z.DAT"), "bleibt") << fall.name;
        EXPECT_FALSE(existiert(ordner / "N.RDO"));
        EXPECT_EQ(aufrufen({"einlesen", "q", "N.RDO"}), 1) << fall.name;
        EXPECT_FALSE(existiert(ordner / "N.RDO")) << fall.name;
        keine_hilfsdatei();
    }
    EXPECT_EQ(aufrufen({"einlesen", "fehlt.gift", "Z.DAT"}), 1);
    EXPECT_EQ(fehler,
              "lexim-daten: fehlt.gift kann nicht gelesen werden: Die Datei wurde nicht gefunden. Z.DAT wurde "
              "nicht geschrieben.\n");
}

// One broken Aiken question is passed over with its line; the others are taken, as the platforms do.
TEST_F(Austausch, EineKaputteAikenFrageWirdUebergangen) {
    datei_schreiben(ordner / "q.txt",
                    "F1\nA) a\nB)b\nC.c\nANSWER: A\n\nF2\nA. a\nB. b\nC. c\n\nF3\nA. a\nB. b\nC. c\nANSWER: C\n");
    EXPECT_EQ(aufrufen({"einlesen", "q.txt", "Z.DAT"}), 0);
    EXPECT_EQ(fehler,
              "lexim-daten: q.txt, Frage 2 (Zeile 7) übergangen: keine Zeile „ANSWER:“ (in Zeile 12 beginnt schon die "
              "nächste Frage).\n");
    EXPECT_EQ(aus, "q.txt (Aiken) -> Z.DAT: 2 Fragen übernommen, davon 0 geändert; 1 übergangen.\n");
    const auto s = saetze("Z.DAT");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].antwort(1), "b") << "B)b ohne Leerzeichen";
    EXPECT_EQ(s[0].antwort(2), "c");
    EXPECT_EQ(s[1].feld(Aufgabensatz::fragetext), "F3");
    EXPECT_EQ(s[1].feld(Aufgabensatz::richtig), "C");
}

TEST_F(Austausch, EinSchreibfehlerLaesstDasZielUnberuehrt) {
    datei_schreiben(ordner / "u.gift", lehrer_gift);
    testhilfe::katalog_schreiben(ordner / "U.DAT", testhilfe::nummerierte_fragen(5));
    const std::string vorher = datei_lesen(ordner / "U.DAT");
    for (const int nach : {0, 1}) {
        Dateidienste dateien(ordner.pfad(), ordner / "keine-mounts");
        dateien.fehlerplan().schreibfehler_nach = nach;
        std::ostringstream a, f;
        Werkzeugaufruf aufruf{{"u.gift", "U.DAT"}, a, f, dateien, {}};
        EXPECT_EQ(befehl_einlesen(aufruf), 1) << nach;
        EXPECT_NE(f.str().find("U.DAT kann nicht geschrieben werden: Der Datenträger ist voll."), std::string::npos)
            << f.str();
        EXPECT_EQ(datei_lesen(ordner / "U.DAT"), vorher) << nach;
        keine_hilfsdatei();
    }
    Dateidienste dateien(ordner.pfad(), ordner / "keine-mounts");
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    std::ostringstream a, f;
    Werkzeugaufruf aufruf{{"u.gift", "U.DAT"}, a, f, dateien, {}};
    EXPECT_EQ(befehl_einlesen(aufruf), 1);
    EXPECT_EQ(datei_lesen(ordner / "U.DAT"), vorher);
}

TEST_F(Austausch, RdoIstGenauWasUmsetzenZurueckliest) {
    datei_schreiben(ordner / "l.xml", moodle_xml);
    ASSERT_EQ(aufrufen({"einlesen", "l.xml", "L.RDO"}), 0) << fehler;
    ASSERT_EQ(aufrufen({"einlesen", "l.xml", "L.DAT"}), 0) << fehler;
    const std::string rdo = datei_lesen(ordner / "L.RDO");
    EXPECT_NE(rdo.find("\"1.230 \x80\""), std::string::npos) << "Codepage 1252";
    EXPECT_EQ(rdo.substr(rdo.size() - 2), "\r\n");
    ASSERT_EQ(aufrufen({"umsetzen", "L.RDO", "U.DAT"}), 0) << fehler;
    EXPECT_EQ(datei_lesen(ordner / "U.DAT"), datei_lesen(ordner / "L.DAT"));

    // What a text file cannot hold is changed, and said so.
    datei_schreiben(ordner / "z.gift", "::Z::Er sagt \"ja\".\\nNeue Zeile{=a ~b ~c}\n");
    ASSERT_EQ(aufrufen({"einlesen", "z.gift", "Z.RDO"}), 0);
    EXPECT_EQ(fehler,
              "lexim-daten: z.gift, Frage 1 „Z“ (Zeile 1) geändert: Zeilenumbruch durch Leerzeichen ersetzt (.RDO "
              "kennt keine); Anführungszeichen \" durch „ “ ersetzt (.RDO kennt keine).\n");
    ASSERT_EQ(aufrufen({"umsetzen", "Z.RDO", "Z.DAT"}), 0);
    EXPECT_EQ(saetze("Z.DAT")[0].feld(Aufgabensatz::fragetext), "Er sagt „ja“. Neue Zeile");
    ASSERT_EQ(aufrufen({"einlesen", "z.gift", "K.DAT"}), 0);
    EXPECT_EQ(fehler, "") << "ein Katalog hält beides";
    EXPECT_EQ(saetze("K.DAT")[0].feld(Aufgabensatz::fragetext), "Er sagt \"ja\".\r\nNeue Zeile");
    EXPECT_EQ(aufrufen({"pruefen", "K.DAT"}), 0) << aus;
}

TEST_F(Austausch, PruefenMeldetEinzelneZeilenendenWeiterhin) {
    Aufgabensatz satz = testhilfe::frage("eins\rzwei");
    satz.setzen_roh(Aufgabensatz::antworta, "a\nb");
    EXPECT_EQ(satz_befunde(satz),
              (std::vector<std::string>{"Feld fragetext enthält an Stelle 5 das Byte 0D (hex), ein Steuerzeichen.",
                                        "Feld antworta enthält an Stelle 2 das Byte 0A (hex), ein Steuerzeichen."}));
    satz.setzen_roh(Aufgabensatz::hilfenr, "1\r\n");
    satz.setzen_roh(Aufgabensatz::fragetext, "eins\r\nzwei");
    satz.setzen_roh(Aufgabensatz::antworta, "a\r\nb\r\n");
    EXPECT_EQ(satz_befunde(satz), (std::vector<std::string>{"Feld hilfenr \xE2\x80\x9E"
                                                            "1\r\n\xE2\x80\x9C ist keine Zahl.",
                                                            "Feld hilfenr enthält an Stelle 2 das Byte 0D (hex), ein "
                                                            "Steuerzeichen."}))
        << "nur Frage und Antworten sind mehrzeilig";
}

// ---- ausgeben ----

TEST_F(Austausch, AusgebenMeldetUebergangeneSaetze) {
    testhilfe::katalog_schreiben(ordner / "K.DAT", {testhilfe::frage("eins", "B"), testhilfe::frage("zwei", ""),
                                                    testhilfe::frage("drei\tmit Tab", "C")});
    EXPECT_EQ(aufrufen({"ausgeben", "K.DAT", "k.gift"}), 0);
    EXPECT_EQ(fehler,
              "lexim-daten: K.DAT, Datensatz 2 übergangen: keine richtige Antwort.\n"
              "lexim-daten: K.DAT, Datensatz 3 geändert: Steuerzeichen durch Leerzeichen ersetzt.\n");
    EXPECT_EQ(aus, "K.DAT -> k.gift (GIFT): 2 Fragen ausgegeben, davon 1 geändert; 1 übergangen.\n");
    const std::string gift = datei_lesen(ordner / "k.gift");
    EXPECT_NE(gift.find("::K Frage 1::[plain]eins{"), std::string::npos) << gift;
    EXPECT_NE(gift.find("::K Frage 3::[plain]drei mit Tab{"), std::string::npos) << gift;

    testhilfe::katalog_schreiben(ordner / "L.DAT", {testhilfe::frage("zwei", "")});
    datei_schreiben(ordner / "l.xml", "bleibt");
    EXPECT_EQ(aufrufen({"ausgeben", "L.DAT", "l.xml"}), 1);
    EXPECT_EQ(fehler,
              "lexim-daten: L.DAT, Datensatz 1 übergangen: keine richtige Antwort.\n"
              "lexim-daten: L.DAT: Keine Frage ausgegeben. l.xml wurde nicht geschrieben.\n");
    EXPECT_EQ(datei_lesen(ordner / "l.xml"), "bleibt");
    EXPECT_EQ(aufrufen({"ausgeben", "FEHLT.DAT", "l.xml"}), 1);
    EXPECT_EQ(fehler,
              "lexim-daten: FEHLT.DAT kann nicht gelesen werden: Die Datei wurde nicht gefunden. l.xml wurde "
              "nicht geschrieben.\n");
}

// Many platforms take only Aiken: a catalogue as Aiken, a question with several correct answers reported and left
// out, not changed.
TEST_F(Austausch, AusgebenAlsAiken) {
    testhilfe::katalog_schreiben(ordner / "K.DAT", {testhilfe::frage("eins", "B"), testhilfe::frage("zwei", "AC"),
                                                    testhilfe::frage("drei", "C")});
    EXPECT_EQ(aufrufen({"ausgeben", "K.DAT", "k.txt"}), 0) << fehler;
    EXPECT_EQ(fehler,
              "lexim-daten: K.DAT, Datensatz 2 übergangen: 2 richtige Antworten; Aiken kennt nur eine.\n"
              "lexim-daten: K.DAT: Aiken kennt keine Kommentare; die Hinweisfelder der Fragen (hilfenr und die "
              "anderen) werden nicht mitgeschrieben.\n");
    EXPECT_EQ(aus, "K.DAT -> k.txt (Aiken): 2 Fragen ausgegeben, davon 0 geändert; 1 übergangen.\n");
    EXPECT_EQ(datei_lesen(ordner / "k.txt"),
              "eins\nA. eins\nB. zwei\nC. drei\nANSWER: B\n\ndrei\nA. eins\nB. zwei\nC. drei\nANSWER: C\n\n");
    ASSERT_EQ(aufrufen({"einlesen", "k.txt", "Z.DAT"}), 0) << fehler;
    EXPECT_EQ(saetze("Z.DAT").size(), 2u);
    EXPECT_EQ(aufrufen({"ausgeben", "--format", "aiken", "K.DAT", "k.aiken"}), 0) << "--format vor der Endung";
    EXPECT_EQ(datei_lesen(ordner / "k.aiken"), datei_lesen(ordner / "k.txt"));
}

// Every demo catalogue, written for a learning platform and read in again, gives its records byte for byte.
TEST_F(Austausch, JederDemokatalogKommtUnveraendertZurueck) {
    const fs::path kvt = testhilfe::programmordner_des_builds() / "laufwerke" / "D" / "kvt";
    for (const Thema& thema : themen) {
        const fs::path katalog = kvt / thema.datei;
        ASSERT_TRUE(existiert(katalog)) << katalog;
        const std::string original = datei_lesen(katalog);
        ASSERT_GT(original.size(), 0u);
        for (const char* endung : {".xml", ".gift"}) {
            const std::string austausch = std::string(thema.datei) + endung;
            SCOPED_TRACE(austausch);
            ASSERT_EQ(aufrufen({"ausgeben", katalog.string(), austausch}), 0) << fehler;
            EXPECT_EQ(fehler, "");
            ASSERT_EQ(aufrufen({"einlesen", austausch, "ZURUECK.DAT"}), 0) << fehler;
            EXPECT_EQ(fehler, "");
            EXPECT_EQ(aus.find(", davon 0 geändert; 0 übergangen."), aus.find(", davon")) << aus;
            EXPECT_TRUE(datei_lesen(ordner / "ZURUECK.DAT") == original) << "die Sätze unterscheiden sich";
        }
    }
}

TEST_F(Austausch, DasGebauteWerkzeugLiestUndSchreibt) {
    datei_schreiben(ordner / "u.gift", lehrer_gift);
    datei_schreiben(ordner / "kaputt.xml", "<quiz><question>");
    EXPECT_EQ(ausfuehren("einlesen u.gift U.DAT"), 0);
    EXPECT_EQ(ausfuehren("ausgeben U.DAT u.xml"), 0);
    EXPECT_EQ(ausfuehren("einlesen u.xml V.DAT"), 0);
    EXPECT_EQ(datei_lesen(ordner / "V.DAT"), datei_lesen(ordner / "U.DAT"));
    EXPECT_EQ(ausfuehren("einlesen kaputt.xml W.DAT"), 1);
    EXPECT_EQ(ausfuehren("einlesen u.gift W.TXT"), 2);
}

}  // namespace
}  // namespace lexim
