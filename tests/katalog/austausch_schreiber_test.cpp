#include <gtest/gtest.h>

#include <functional>

#include "katalog/austausch/aiken_leser.hpp"
#include "katalog/austausch/aiken_schreiber.hpp"
#include "katalog/austausch/ausgabefrage.hpp"
#include "katalog/austausch/fremdformat.hpp"
#include "katalog/austausch/gift_leser.hpp"
#include "katalog/austausch/gift_schreiber.hpp"
#include "katalog/austausch/moodlexml_leser.hpp"
#include "katalog/austausch/moodlexml_schreiber.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "katalog/rdoleser.hpp"
#include "katalog/rdoschreiber.hpp"
#include "testhilfe/fragenbau.hpp"

namespace lexim {
namespace {

Aufgabensatz mit_hinweis(Aufgabensatz satz, const std::string& hilfenr) {
    satz.setzen(Aufgabensatz::hilfenr, hilfenr);
    return satz;
}

std::vector<Fremdfrage> ausgabefragen(const std::vector<Aufgabensatz>& saetze) {
    std::vector<Fremdfrage> fragen;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        Ausgabe ausgabe = ausgabefrage(saetze[i], i + 1, "K Frage " + std::to_string(i + 1));
        EXPECT_TRUE(ausgabe.frage) << i + 1 << ": " << ausgabe.grund;
        if (ausgabe.frage) fragen.push_back(*ausgabe.frage);
    }
    return fragen;
}

std::vector<Aufgabensatz> wieder_eingelesen(const std::vector<Fremdfrage>& fragen) {
    std::vector<Aufgabensatz> saetze;
    for (const Fremdfrage& frage : fragen) {
        const Uebernahme u = uebernehmen(frage);
        EXPECT_TRUE(u.satz) << frage.nummer << ": " << u.grund;
        EXPECT_TRUE(u.aenderungen.empty()) << frage.nummer << ": " << u.aenderungen[0];
        if (u.satz) saetze.push_back(*u.satz);
    }
    return saetze;
}

// Records that test the escapes of both formats.
std::vector<Aufgabensatz> schwierige_saetze() {
    Aufgabensatz zeichen = testhilfe::frage("GIFT: ~ = # { } : \\ \\n \\: und XML: ]]> <![CDATA[ -- & < \" '", "AC",
                                            {"%50% beginnt mit Prozent", "=gleich", "~Tilde", "#Raute", "{}"});
    zeichen.setzen(Aufgabensatz::zusatz1, "--\"x");
    zeichen.setzen(Aufgabensatz::ohnehinweis, "X");
    Aufgabensatz umbruch =
        testhilfe::frage("Zeile eins\r\nZeile  zwei\r\n\r\nnach Leerzeile", "B", {"a\r\nb", "Größe „ß“ – 5 € ‰", "c"});
    Aufgabensatz sechs = testhilfe::frage("Sechs Antworten, drei richtig", "BDF", {"1", "2", "3", "4", "5", "6"});
    sechs.setzen(Aufgabensatz::zusatz3, "Z 3");
    return {mit_hinweis(zeichen, "7"), mit_hinweis(umbruch, "  12"), mit_hinweis(sechs, "99999")};
}

TEST(Austauschschreiber, GiftTextEinerFrage) {
    const auto fragen = ausgabefragen({mit_hinweis(testhilfe::frage("Was gilt: 1 + 1 = 2?", "B"), "12"),
                                       testhilfe::frage("Zwei {richtige}", "AC", {"a", "b", "c", "d"})});
    EXPECT_EQ(gift_schreiben(fragen),
              "// LEXIM zusatz1= hilfenr=12 ohnehinweis= zusatz2= zusatz3=\n"
              "::K Frage 1::[plain]Was gilt\\: 1 + 1 \\= 2?{\n"
              "~eins\n"
              "=zwei\n"
              "~drei\n"
              "}\n"
              "\n"
              "// LEXIM zusatz1= hilfenr= ohnehinweis= zusatz2= zusatz3=\n"
              "::K Frage 2::[plain]Zwei \\{richtige\\}{\n"
              "~%50%a\n"
              "~%-50%b\n"
              "~%50%c\n"
              "~%-50%d\n"
              "}\n"
              "\n");
}

TEST(Austauschschreiber, MoodleXmlEinerFrage) {
    const auto fragen = ausgabefragen({testhilfe::frage("Drei <richtige>", "ABD", {"a", "b", "c", "d"})});
    const std::string xml = moodlexml_schreiben(fragen);
    for (const char* teil :
         {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<question type=\"multichoice\">",
          "<!-- LEXIM zusatz1= hilfenr= ohnehinweis= zusatz2= zusatz3= -->",
          "<name>\n      <text><![CDATA[K Frage 1]]></text>",
          "<questiontext format=\"plain_text\">\n      <text><![CDATA[Drei <richtige>]]></text>",
          "<defaultgrade>3</defaultgrade>", "<single>false</single>", "<shuffleanswers>false</shuffleanswers>",
          "<answernumbering>ABCD</answernumbering>", "<answer fraction=\"33.33333\" format=\"plain_text\">",
          "<answer fraction=\"-33.33333\""}) {
        EXPECT_NE(xml.find(teil), std::string::npos) << teil << "\n" << xml;
    }
    const auto einfach = moodlexml_schreiben(ausgabefragen({testhilfe::frage("F", "C")}));
    EXPECT_NE(einfach.find("<single>true</single>"), std::string::npos);
    EXPECT_NE(einfach.find("<answer fraction=\"100\""), std::string::npos);
    EXPECT_NE(einfach.find("<answer fraction=\"0\""), std::string::npos);
    EXPECT_EQ(einfach.find("fraction=\"-"), std::string::npos);
}

TEST(Austauschschreiber, BruchteileErgebenHundertProzent) {
    for (const std::string richtig : {"A", "AB", "ABC"}) {
        const auto fragen = ausgabefragen({testhilfe::frage("F", richtig, {"a", "b", "c", "d", "e", "f"})});
        double richtige = 0.0;
        double alle = 0.0;
        for (const Fremdantwort& antwort : fragen[0].antworten) {
            const double wert = bruchteil(fragen[0], antwort);
            alle += wert;
            if (antwort.richtig) richtige += wert;
            if (!antwort.richtig && richtig.size() == 1) {
                EXPECT_EQ(wert, 0.0);
            }
        }
        EXPECT_NEAR(richtige, 100.0, 1e-9) << richtig;
        if (richtig.size() > 1) {
            EXPECT_LE(alle, 1e-9) << richtig << ": alles ankreuzen bringt nichts";
        }
    }
    EXPECT_EQ(bruchteil_text(100.0), "100");
    EXPECT_EQ(bruchteil_text(-50.0), "-50");
    EXPECT_EQ(bruchteil_text(100.0 / 3.0), "33.33333");
    EXPECT_EQ(bruchteil_text(-0.0), "0");
}

TEST(Austauschschreiber, BeideFormateGebenDieSaetzeUnveraendertZurueck) {
    const auto saetze = schwierige_saetze();
    const auto fragen = ausgabefragen(saetze);
    const std::vector<std::pair<const char*, std::function<std::vector<Fremdfrage>()>>> wege = {
        {"GIFT", [&] { return gift_lesen(gift_schreiben(fragen)); }},
        {"Moodle XML", [&] { return moodlexml_lesen(moodlexml_schreiben(fragen)); }},
    };
    for (const auto& [name, weg] : wege) {
        const auto zurueck = wieder_eingelesen(weg());
        ASSERT_EQ(zurueck.size(), saetze.size()) << name;
        for (std::size_t i = 0; i < saetze.size(); ++i) {
            EXPECT_EQ(zurueck[i].bytes(), saetze[i].bytes()) << name << ", Satz " << i + 1;
        }
    }
}

TEST(Austauschschreiber, AikenTextEinerFrage) {
    const auto fragen = ausgabefragen({testhilfe::frage("Was gilt: 1 + 1 = 2?", "B")});
    EXPECT_EQ(aiken_schreiben(fragen), "Was gilt: 1 + 1 = 2?\nA. eins\nB. zwei\nC. drei\nANSWER: B\n\n");
}

// What Aiken cannot hold is reported, never changed to fit; a line break becomes a blank, and says so.
TEST(Austauschschreiber, AikenMeldetWasEsNichtFassenKann) {
    const auto fragen = ausgabefragen({testhilfe::frage("Zwei richtige", "AC"),
                                       testhilfe::frage("A. Müller kauft ein. Was gilt?", "A"),
                                       testhilfe::frage("ANSWER: ist das Wort", "A"),
                                       testhilfe::frage("Zeile eins\r\nZeile zwei", "A", {"a\r\nb", "c", "d"})});
    EXPECT_EQ(aiken_hindernis(fragen[0]), "2 richtige Antworten; Aiken kennt nur eine");
    EXPECT_EQ(aiken_hindernis(fragen[1]), "der Fragetext beginnt wie eine Zeile der Antworten (\xE2\x80\x9E" "A.\xE2\x80\x9C)");
    EXPECT_TRUE(aiken_hindernis(fragen[2]));
    EXPECT_FALSE(aiken_hindernis(fragen[3]));
    EXPECT_EQ(aiken_aenderungen(fragen[3]),
              std::vector<std::string>{"Zeilenumbruch durch Leerzeichen ersetzt (Aiken kennt keinen)"});
    EXPECT_EQ(aiken_schreiben({fragen[3]}), "Zeile eins Zeile zwei\nA. a b\nB. c\nC. d\nANSWER: A\n\n");
}

// Written as Aiken and read in again, a record with one correct answer comes back but for its hint fields, which
// Aiken has no place for.
TEST(Austauschschreiber, AikenKommtZurueck) {
    std::vector<Aufgabensatz> saetze;
    for (const auto& satz : testhilfe::nummerierte_fragen(5)) saetze.push_back(satz);
    const auto fragen = ausgabefragen(saetze);
    const auto zurueck = aiken_lesen(aiken_schreiben(fragen));
    ASSERT_EQ(zurueck.size(), saetze.size());
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const Uebernahme u = uebernehmen(zurueck[i]);
        ASSERT_TRUE(u.satz) << u.grund;
        for (const auto feld : {Aufgabensatz::fragetext, Aufgabensatz::richtig, Aufgabensatz::antworta,
                                Aufgabensatz::antwortc}) {
            EXPECT_EQ(u.satz->feld(feld), saetze[i].feld(feld)) << i + 1 << " " << feldname(feld);
        }
    }
}

TEST(Austauschschreiber, SaetzeDieNichtAusgegebenWerden) {
    struct Fall {
        const char* name;
        Aufgabensatz satz;
        std::string grund;
    };
    const std::vector<Fall> faelle = {
        {"richtig leer", testhilfe::frage("F", ""), "keine richtige Antwort"},
        {"richtig nennt leere Antwort", testhilfe::frage("F", "AD"),
         "Feld richtig „AD“ nennt nicht nur vorhandene Antworten"},
        {"richtig klein", testhilfe::frage("F", "a"), "Feld richtig „a“ nennt nicht nur vorhandene Antworten"},
        {"richtig doppelt", testhilfe::frage("F", "AA"), "Feld richtig „AA“ nennt nicht nur vorhandene Antworten"},
        {"zwei Antworten", testhilfe::frage("F", "A", {"a", "b"}), "2 Antworten, mindestens 3"},
        {"vier richtige", testhilfe::frage("F", "ABCD", {"a", "b", "c", "d"}), "4 richtige Antworten, höchstens 3"},
        {"ohne Fragetext", testhilfe::frage("", "A"), "Fragetext ist leer"},
    };
    for (const Fall& fall : faelle) {
        const Ausgabe ausgabe = ausgabefrage(fall.satz, 1, "T");
        EXPECT_FALSE(ausgabe.frage) << fall.name;
        EXPECT_EQ(ausgabe.grund, fall.grund) << fall.name;
    }
}

TEST(Austauschschreiber, LueckenUndSteuerzeichen) {
    Aufgabensatz satz = testhilfe::frage("Mit\tTab", "C", {"a", "\x01\r\n\x02", "c", "d"});
    const Ausgabe ausgabe = ausgabefrage(satz, 1, "T");
    ASSERT_TRUE(ausgabe.frage);
    EXPECT_EQ(ausgabe.frage->text, "Mit Tab");
    ASSERT_EQ(ausgabe.frage->antworten.size(), 3u);
    EXPECT_EQ(ausgabe.frage->antworten[1].text, "c");
    EXPECT_TRUE(ausgabe.frage->antworten[1].richtig) << "die Antwort C bleibt richtig, auch wenn sie aufrückt";
    EXPECT_FALSE(ausgabe.frage->antworten[0].richtig);
    EXPECT_EQ(ausgabe.aenderungen, std::vector<std::string>{"Steuerzeichen durch Leerzeichen ersetzt"});
}

TEST(Rdoschreiber, UmsetzenLiestDieSaetzeZurueck) {
    std::vector<Aufgabensatz> saetze = schwierige_saetze();
    for (Aufgabensatz& satz : saetze) rdo_anpassen(satz);
    const std::string text = rdo_text(saetze);
    EXPECT_EQ(text.substr(text.size() - 5), ",\"\"\r\n");
    Rdoleser leser(text);
    Aufgabensatz satz;
    for (const Aufgabensatz& erwartet : saetze) {
        ASSERT_TRUE(leser.naechste_frage(satz));
        EXPECT_EQ(satz.bytes(), erwartet.bytes());
        EXPECT_TRUE(leser.hinweise().empty());
    }
    EXPECT_FALSE(leser.naechste_frage(satz));
    EXPECT_FALSE(leser.fehler());
}

TEST(Rdoschreiber, AnpassenErsetztUmbruecheUndAnfuehrungszeichen) {
    Aufgabensatz satz = testhilfe::frage("Er sagt \"ja\" und \"nein\r\nzwei", "A", {"a\rb", "c\nd", "\"e"});
    EXPECT_FALSE(rdo_darstellbar(satz));
    EXPECT_THROW(rdo_text({satz}), std::invalid_argument);
    EXPECT_EQ(rdo_anpassen(satz),
              (std::vector<std::string>{"Zeilenumbruch durch Leerzeichen ersetzt (.RDO kennt keine)",
                                        "Anführungszeichen \" durch „ “ ersetzt (.RDO kennt keine)"}));
    EXPECT_TRUE(rdo_darstellbar(satz));
    EXPECT_EQ(satz.feld(Aufgabensatz::fragetext), "Er sagt „ja“ und „nein zwei");
    EXPECT_EQ(satz.antwort(0), "a b");
    EXPECT_EQ(satz.antwort(1), "c d");
    EXPECT_EQ(satz.antwort(2), "„e");
    EXPECT_TRUE(rdo_anpassen(satz).empty());
}

TEST(Formaterkennung, AmInhalt) {
    struct Fall {
        const char* name;
        std::string text;
        std::optional<Fremdformat> format;
    };
    const std::vector<Fall> faelle = {
        {"XML-Deklaration", "<?xml version=\"1.0\"?><quiz/>", Fremdformat::moodle},
        {"XML mit BOM und Leerraum", "\xEF\xBB\xBF\r\n  <quiz></quiz>", Fremdformat::moodle},
        {"kaputtes XML ist XML", "<quiz><question>", Fremdformat::moodle},
        {"GIFT", "// Kommentar\nFrage{=a ~b}", Fremdformat::gift},
        {"GIFT nur Titel", "::T:: Beschreibung", Fremdformat::gift},
        {"GIFT mit geschützter Klammer allein", "Text \\{ ohne Antworten", std::nullopt},
        {"Aiken", "Frage\nA. a\nB) b\nANSWER: A\n", Fremdformat::aiken},
        {"Aiken mit geschweifter Klammer im Text", "Menge {1,2}?\nA. a\nB. b\nANSWER: A", Fremdformat::aiken},
        {"ANSWER ohne Optionen", "Frage\nANSWER: A", std::nullopt},
        {"Text", "Das ist nur ein Brief.\nMit zwei Zeilen.", std::nullopt},
        {"CSV", "\"a\",\"b\",\"c\"\r\n", std::nullopt},
        {"leer", "", std::nullopt},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(format_erkennen(fall.text), fall.format) << fall.name;
    EXPECT_TRUE(ohne_inhalt(""));
    EXPECT_TRUE(ohne_inhalt("\xEF\xBB\xBF \r\n\t"));
    EXPECT_FALSE(ohne_inhalt("x"));
    EXPECT_EQ(format_aus_angabe("gift"), Fremdformat::gift);
    EXPECT_EQ(format_aus_angabe("GIFT"), std::nullopt);
}

TEST(Formaterkennung, GiftUndAikenInCodepage1252) {
    const Fremddatei datei = fremddatei_lesen(Fremdformat::gift,
                                              "Gr\xF6\xDF"
                                              "e?{=\x80 ~b ~c}");
    ASSERT_EQ(datei.fragen.size(), 1u);
    EXPECT_EQ(datei.fragen[0].text, "Größe?");
    EXPECT_EQ(datei.fragen[0].antworten[0].text, "€");
    EXPECT_EQ(datei.hinweise.size(), 1u);
    const Fremddatei utf8 = fremddatei_lesen(Fremdformat::aiken, "\xEF\xBB\xBFGröße?\nA. a\nB. b\nC. c\nANSWER: C");
    ASSERT_EQ(utf8.fragen.size(), 1u);
    EXPECT_EQ(utf8.fragen[0].text, "Größe?");
    EXPECT_TRUE(utf8.hinweise.empty());
}

}  // namespace
}  // namespace lexim
