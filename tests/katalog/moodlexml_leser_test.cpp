#include <gtest/gtest.h>

#include "katalog/austausch/klartext.hpp"
#include "katalog/austausch/moodlexml_leser.hpp"
#include "katalog/austausch/xmlzerlegung.hpp"
#include "einlesefehler_faelle.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

std::string antwort(const std::string& fraction, const std::string& text, const std::string& format = "html") {
    return "<answer fraction=\"" + fraction + "\" format=\"" + format + "\"><text>" + text + "</text></answer>\n";
}

std::string frage(const std::string& typ, const std::string& name, const std::string& inhalt) {
    return "<question type=\"" + typ + "\">\n<name><text>" + name + "</text></name>\n" + inhalt + "</question>\n";
}

std::string quiz(const std::string& fragen) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + fragen + "</quiz>\n";
}

TEST(MoodleXmlLeser, EinfachUndMehrfachauswahl) {
    const auto fragen = moodlexml_lesen(quiz(
        "<question type=\"category\"><category><text>$course$/USt</text></category></question>\n" +
        frage("multichoice", "Steuersatz",
              "<questiontext format=\"html\"><text><![CDATA[<p>Wie hoch ist der <b>Regelsteuersatz</b>?</p>]]></text>"
              "</questiontext>\n<single>true</single>\n" +
                  antwort("0", "7 %") + antwort("100", "19 %") + antwort("0", "16 %")) +
        frage("multichoice", "Steuerfrei",
              "<questiontext format=\"html\"><text>&lt;p&gt;Welche sind steuerfrei?&lt;/p&gt;</text></questiontext>\n"
              "<single>false</single>\n" +
                  antwort("50", "Ausfuhr") + antwort("-100", "Restaurant") + antwort("50", "Vermietung") +
                  antwort("33.33333", "Zinsen") + antwort("0", "Bücher"))));
    ASSERT_EQ(fragen.size(), 2u) << "die Kategorie ist keine Frage";
    EXPECT_EQ(fragen[0].nummer, 1u);
    EXPECT_EQ(fragen[0].zeile, 4u);
    EXPECT_EQ(fragen[0].titel, "Steuersatz");
    EXPECT_EQ(fragen[0].typ, "multichoice");
    EXPECT_EQ(fragen[0].text, "Wie hoch ist der Regelsteuersatz?");
    ASSERT_EQ(fragen[0].antworten.size(), 3u);
    EXPECT_EQ(fragen[0].antworten[1].text, "19 %");
    EXPECT_TRUE(fragen[0].antworten[1].richtig);
    EXPECT_FALSE(fragen[0].antworten[0].richtig);
    EXPECT_TRUE(fragen[0].aenderungen.empty());
    EXPECT_EQ(fragen[1].nummer, 2u);
    EXPECT_EQ(fragen[1].text, "Welche sind steuerfrei?");
    std::vector<bool> richtig;
    for (const auto& a : fragen[1].antworten) richtig.push_back(a.richtig);
    EXPECT_EQ(richtig, (std::vector<bool>{true, false, true, true, false})) << "richtig ist ein Bruchteil über 0";
    EXPECT_EQ(fragen[0].kategorie, "$course$/USt");
    EXPECT_EQ(fragen[1].kategorie, "$course$/USt");
}

TEST(MoodleXmlLeser, EinKategorieeintragGiltBisZumNaechsten) {
    const std::string eine = frage("multichoice", "F", "<questiontext><text>F?</text></questiontext>\n" +
                                                           antwort("100", "a") + antwort("0", "b") + antwort("0", "c"));
    const auto fragen = moodlexml_lesen(quiz(
        eine + "<question type=\"category\"><category><text>$course$/top/Lohnsteuer &amp; Soli</text></category>"
               "</question>\n" +
        eine + eine));
    ASSERT_EQ(fragen.size(), 3u);
    EXPECT_EQ(fragen[0].kategorie, "");
    EXPECT_EQ(fragen[1].kategorie, "$course$/top/Lohnsteuer & Soli");
    EXPECT_EQ(fragen[2].kategorie, "$course$/top/Lohnsteuer & Soli");
}

TEST(MoodleXmlLeser, JedesTextformat) {
    const auto fragen = moodlexml_lesen(quiz(
        frage("multichoice", "a",
              "<questiontext format=\"moodle_auto_format\"><text>eins\nzwei "
              "&lt;b&gt;drei&lt;/b&gt;</text></questiontext>" +
                  antwort("100", "x", "moodle_auto_format")) +
        frage("multichoice", "b",
              "<questiontext format=\"plain_text\"><text><![CDATA[<b>bleibt</b>  &amp;\nso]]></text></questiontext>" +
                  antwort("100", "&lt;x&gt;", "plain_text")) +
        frage("multichoice", "c", "<questiontext format=\"markdown\"><text>**fett**</text></questiontext>") +
        frage("multichoice", "d", "<questiontext><text>ohne &lt;i&gt;Format&lt;/i&gt;\nzwei</text></questiontext>") +
        frage("multichoice", "e",
              "<questiontext format=\"html\"><text>a <![CDATA[<i>b</i>]]> c &amp;auml;</text></questiontext>")));
    ASSERT_EQ(fragen.size(), 5u);
    EXPECT_EQ(fragen[0].text, "eins\nzwei drei");
    EXPECT_EQ(fragen[1].text, "<b>bleibt</b>  &amp;\nso");
    EXPECT_EQ(fragen[1].antworten[0].text, "<x>");
    EXPECT_EQ(fragen[2].text, "**fett**");
    EXPECT_EQ(fragen[3].text, "ohne Format\nzwei") << "ohne format-Attribut gilt Moodles Auto-Format";
    EXPECT_EQ(fragen[4].text, "a b c ä") << "Text und CDATA zusammen, HTML-Entität nach dem XML entschlüsselt";
}

TEST(MoodleXmlLeser, BilderUndRueckmeldungenEntfallen) {
    const auto fragen = moodlexml_lesen(quiz(frage(
        "multichoice", "Bild",
        "<questiontext format=\"html\"><text><![CDATA[<p>Was zeigt <img src=\"@@PLUGINFILE@@/a.png\"> das Bild?</p>]]>"
        "</text><file name=\"a.png\" path=\"/\" encoding=\"base64\">iVBORw0KGgo=</file></questiontext>\n"
        "<generalfeedback format=\"html\"><text>Siehe § 12 UStG.</text></generalfeedback>\n"
        "<answer fraction=\"100\" format=\"html\"><text>a</text><feedback format=\"html\"><text></text></feedback>"
        "</answer>" +
            antwort("0", "b") + antwort("0", "c"))));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].text, "Was zeigt das Bild?");
    EXPECT_EQ(fragen[0].aenderungen, (std::vector<std::string>{"Bild a.png entfernt", "Rückmeldung entfernt"}));
}

// The picture in the form of older Moodle versions is named too; a question says what it loses.
TEST(MoodleXmlLeser, BildAlterMoodleVersionen) {
    const auto fragen = moodlexml_lesen(quiz(frage(
        "multichoice", "alt",
        "<questiontext format=\"html\"><text>Was zeigt das Bild?</text></questiontext>\n"
        "<image>bilder/bilanz.png</image>\n<image_base64>iVBORw0KGgo=</image_base64>\n" +
            antwort("100", "a") + antwort("0", "b") + antwort("0", "c"))));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].aenderungen, std::vector<std::string>{"Bild bilder/bilanz.png entfernt"});
}

TEST(MoodleXmlLeser, KategorieUndTeilpunkte) {
    const auto fragen = moodlexml_lesen(quiz(
        frage("multichoice", "ohne", antwort("100", "a")) +
        "<question type=\"category\"><category><text>$course$/top/Standard für StFA 11b/USt</text></category>"
        "</question>\n" +
        frage("multichoice", "teil",
              "<questiontext><text>Wie hoch?</text></questiontext><single>true</single>" + antwort("100", "19 %") +
                  antwort("50", "16 %") + antwort("0", "7 %"))));
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].kategorie, "");
    EXPECT_EQ(kategoriename(fragen[1].kategorie), "Standard für StFA 11b/USt");
    EXPECT_TRUE(fragen[1].antworten[0].richtig);
    EXPECT_FALSE(fragen[1].antworten[1].richtig) << "Teilpunkte neben der vollen Punktzahl";
    EXPECT_EQ(fragen[1].antworten[1].prozent, 50.0);
    EXPECT_EQ(fragen[1].aenderungen.size(), 1u);
}

TEST(MoodleXmlLeser, KodierungenDerDeklarationUndUtf16) {
    const std::string inhalt = frage("multichoice", "Umlaut", "<questiontext format=\"plain_text\"><text>Gr\xF6\xDF"
                                                               "e \x80</text>"
                                                               "</questiontext>");
    const auto latin = moodlexml_lesen("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<quiz>" + inhalt + "</quiz>");
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_EQ(latin[0].text, "Größe €") << "wie Windows die Bytes liest";

    const std::string utf8 = quiz(frage("multichoice", "Größe", ""));
    std::string utf16 = "\xFF\xFE";
    for (const char32_t c : std::u32string{U'<', U'q', U'u', U'i', U'z', U'>'}) utf16 += {static_cast<char>(c), '\0'};
    const std::string rest = "<question type=\"multichoice\"><name><text>Gr\xC3\xB6\xC3\x9F"
                             "e</text></name></question></quiz>";
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const auto b = static_cast<unsigned char>(rest[i]);
        if (b < 0x80) {
            utf16 += {rest[i], '\0'};
        } else {  // ö and ß, two bytes each in UTF-8
            const char32_t cp = ((b & 0x1F) << 6) | (static_cast<unsigned char>(rest[++i]) & 0x3F);
            utf16 += {static_cast<char>(cp & 0xFF), static_cast<char>(cp >> 8)};
        }
    }
    const auto breit = moodlexml_lesen(utf16);
    ASSERT_EQ(breit.size(), 1u);
    EXPECT_EQ(breit[0].titel, "Größe");
}

// A file is read question by question: a question of too many elements is passed over, not the whole file, and
// nesting beyond any Moodle question is refused.
TEST(MoodleXmlLeser, UebergrosseFrageUndTiefeVerschachtelung) {
    std::string viele;
    for (std::size_t i = 0; i <= hoechstens_xml_elemente; ++i) viele += "<b/>";
    const auto fragen = moodlexml_lesen(
        quiz(frage("multichoice", "gross", "<questiontext><text>" + viele + "</text></questiontext>") +
             frage("multichoice", "klein", "<questiontext><text>Danach</text></questiontext>")));
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].hindernis, "mehr als 10.000 XML-Elemente in einer Frage");
    EXPECT_EQ(fragen[0].zeile, 3u);
    EXPECT_EQ(fragen[1].text, "Danach");

    std::string tief;
    for (std::size_t i = 0; i <= Xmlzerlegung::hoechste_tiefe; ++i) tief += "<a>";
    try {
        moodlexml_lesen("<quiz>\n<question>" + tief);
        ADD_FAILURE() << "zu tief";
    } catch (const Einlesefehler& fehler) {
        EXPECT_EQ(fehler.zeile(), 2u);
        EXPECT_EQ(std::string(fehler.what()), "Die Datei ist kein wohlgeformtes XML: zu tief verschachtelt.");
    }
}

TEST(MoodleXmlLeser, AndereFragetypenBleibenMitIhremNamen) {
    const auto fragen = moodlexml_lesen(
        quiz(frage("truefalse", "wf", "<questiontext><text>Rund?</text></questiontext>" + antwort("100", "true")) +
             frage("shortanswer", "k", "") + frage("essay", "e", "") +
             "<question><name><text>ohne</text></name></question>"));
    ASSERT_EQ(fragen.size(), 4u);
    EXPECT_EQ(fragen[0].typ, "truefalse");
    EXPECT_TRUE(fragen[0].antworten.empty()) << "nur Mehrfachauswahl wird gelesen";
    EXPECT_EQ(fragen[1].typ, "shortanswer");
    EXPECT_EQ(fragen[2].typ, "essay");
    EXPECT_EQ(fragen[3].typ, "");
    EXPECT_EQ(fragen[3].nummer, 4u);
}

TEST(MoodleXmlLeser, KaputtesUtf8WirdErsatzzeichen) {
    const auto fragen =
        moodlexml_lesen(quiz("<question type=\"multi\xA8\"><name><text>T\xC3</text></name></question>\n" +
                             frage("multichoice", "x",
                                   "<questiontext format=\"plain_text\"><text>a\xFF"
                                   "b</text></questiontext>")));
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].typ, "multi\xEF\xBF\xBD");
    EXPECT_EQ(fragen[0].titel, "T\xEF\xBF\xBD");
    EXPECT_EQ(fragen[1].text,
              "a\xEF\xBF\xBD"
              "b");
}

TEST(MoodleXmlLeser, VermerkAusDemKommentar) {
    const auto fragen = moodlexml_lesen(
        quiz("<question type=\"multichoice\"><!-- LEXIM zusatz1= hilfenr=12 ohnehinweis= zusatz2= zusatz3= -->"
             "<!-- ein anderer Kommentar --></question>"));
    ASSERT_EQ(fragen.size(), 1u);
    ASSERT_TRUE(fragen[0].vermerk);
    EXPECT_NE(fragen[0].vermerk->find("hilfenr=12"), std::string::npos);
}

TEST(MoodleXmlLeser, ExterneEntitaetenUndDtdWerdenNieGeladen) {
    testhilfe::TempOrdner ordner;
    testhilfe::datei_schreiben(ordner / "geheim.txt", "GEHEIMER-INHALT");
    const std::string pfad = (ordner / "geheim.txt").string();
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE quiz SYSTEM \"file://" +
        pfad +
        "\" [\n"
        "  <!ENTITY xxe SYSTEM \"file://" +
        pfad +
        "\">\n"
        "  <!ENTITY intern \"INTERN-ERSETZT\">\n"
        "  <!ENTITY lol \"&intern;&intern;&intern;&intern;&intern;&intern;&intern;&intern;\">\n"
        "]>\n"
        "<quiz>\n" +
        frage("multichoice", "x",
              "<questiontext format=\"plain_text\"><text>Inhalt: &xxe; &lol;</text></questiontext>" +
                  antwort("100", "&xxe;", "plain_text") + antwort("0", "b") + antwort("0", "c")) +
        "</quiz>\n";
    const auto fragen = moodlexml_lesen(text);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].text, "Inhalt: &xxe; &lol;") << "die Verweise bleiben, wie sie dastehen";
    EXPECT_EQ(fragen[0].antworten[0].text, "&xxe;");
    for (const auto& wert : {fragen[0].text, fragen[0].antworten[0].text}) {
        EXPECT_EQ(wert.find("GEHEIM"), std::string::npos);
        EXPECT_EQ(wert.find("INTERN"), std::string::npos);
    }
}

TEST(MoodleXmlLeser, NichtWohlgeformtMitZeileUndSpalte) {
    const std::vector<testhilfe::Einlesefehlerfall> faelle = {
        {"falsches End-Tag", "<?xml version=\"1.0\"?>\n<quiz>\n  <question type=\"multichoice\">\n  </quiz>\n", 4, 5,
         "Die Datei ist kein wohlgeformtes XML: End-Tag passt nicht zum offenen Element, oder ein Element wird nicht "
         "geschlossen."},
        {"Attribut ohne Anführungszeichen", "<quiz>\n<question type=multichoice>", 2, 16,
         "Die Datei ist kein wohlgeformtes XML: fehlerhaftes Attribut."},
        {"offener Kommentar bis zum Dateiende", "<quiz><!-- x", 1, 7,
         "Die Datei ist kein wohlgeformtes XML: fehlerhafter Kommentar."},
        {"anderes Wurzelelement", "<?xml version=\"1.0\"?>\n\n<html><body/></html>", 3, 1,
         "Das äußerste Element heißt „html“; eine Moodle-XML-Datei beginnt mit <quiz>."},
        {"kein Element", "<?xml version=\"1.0\"?>\n<!-- nur ein Kommentar -->\n", 3, 1,
         "Die Datei ist kein wohlgeformtes XML: kein Element in der Datei."},
    };
    testhilfe::einlesefehler_pruefen(faelle, [](std::string_view t) { return moodlexml_lesen(t); });
}

}  // namespace
}  // namespace lexim
