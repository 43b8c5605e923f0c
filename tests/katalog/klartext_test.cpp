#include <gtest/gtest.h>

#include "katalog/austausch/klartext.hpp"

namespace lexim {
namespace {

struct Fall {
    const char* name;
    Textformat format;
    std::string roh;
    std::string text;
    bool bild = false;
};

TEST(Klartext, HtmlWirdZuText) {
    const std::vector<Fall> faelle = {
        {"Tags entfernt", Textformat::html, "<p>Ist <b>das</b> <i>steuer</i>bar?</p>", "Ist das steuerbar?"},
        {"br und Absatzende brechen die Zeile", Textformat::html, "<p>eins<br>zwei<br/>drei</p><p>vier</p>",
         "eins\nzwei\ndrei\nvier"},
        {"zwei br geben eine Leerzeile", Textformat::html, "a<br><br>b", "a\n\nb"},
        {"Leerraum gefaltet", Textformat::html, "  a \t\n  b\r\n\r\n   c  ", "a b c"},
        {"kein Blank am Zeilenrand", Textformat::html, "<div> a </div>\n<div> b </div>", "a\nb"},
        {"Listen und Tabellen", Textformat::html,
         "<ul><li>eins</li><li>zwei</li></ul><table><tr><td>a</td><td>b</td></tr></table>", "eins\nzwei\na b"},
        {"Entitäten", Textformat::html,
         "&lt;5 &amp; &gt;3 &quot;x&quot; &auml;&ouml;&uuml;&szlig; &euro; &sect;&nbsp;1", "<5 & >3 \"x\" äöüß € § 1"},
        {"Zahlenverweise, 128 bis 159 wie Codepage 1252", Textformat::html, "&#228;&#xE4;&#X20AC; &#150; &#x84;",
         "ää€ – „"},
        {"unbekannte Entität bleibt stehen", Textformat::html, "&xxe; &amp &#; &;", "&xxe; &amp &#; &;"},
        {"CDATA entschlüsselt", Textformat::html, "a<![CDATA[<b>&amp;</b>]]>z", "a<b>&amp;</b>z"},
        {"Kommentare, Skripte und Stile entfallen", Textformat::html,
         "a<!-- b --><script>alert('<p>')</script><style>p{}</style>c", "ac"},
        {"ein < ohne Tag ist Text", Textformat::html, "1 < 2 und 3<4", "1 < 2 und 3<4"},
        {"Attribute mit > in Anführungszeichen", Textformat::html, "<a title=\"x > y\" href='a>b'>Link</a>", "Link"},
        {"Bild entfernt", Textformat::html, "Siehe <img src=\"@@PLUGINFILE@@/x.png\" alt=\"Bild\"> hier", "Siehe hier",
         true},
        {"SVG entfernt", Textformat::html, "a<svg><text>b</text></svg>c", "ac", true},
        {"Moodle-Format: Zeilenende bricht", Textformat::moodle, "eins\nzwei<br>drei  <b>vier</b>",
         "eins\nzwei\ndrei vier"},
        {"Klartext bleibt", Textformat::klartext, "  <b>x</b> &amp;  y\r\nz\rw  ", "<b>x</b> &amp;  y\nz\nw"},
        {"Markdown wie Klartext", Textformat::markdown, "**fett**\n_kursiv_", "**fett**\n_kursiv_"},
        {"Steuerzeichen werden Blanks", Textformat::klartext,
         std::string("a\tb\x01"
                     "c\x7F",
                     6),
         "a b c"},
        {"Steuerzeichen aus Verweisen", Textformat::html, "a&#9;b&#0;c",
         "a b\xEF\xBF\xBD"
         "c"},
        {"nur Leerraum", Textformat::html, " <p> </p> &nbsp; ", ""},
    };
    for (const Fall& fall : faelle) {
        Textbefund befund;
        EXPECT_EQ(klartext(fall.roh, fall.format, befund), fall.text) << fall.name;
        EXPECT_EQ(befund.bild, fall.bild) << fall.name;
    }
}

TEST(Klartext, FormatnamenVonMoodleXmlUndGift) {
    EXPECT_EQ(textformat_aus_namen("html"), Textformat::html);
    EXPECT_EQ(textformat_aus_namen("moodle_auto_format"), Textformat::moodle);
    EXPECT_EQ(textformat_aus_namen("moodle"), Textformat::moodle);
    EXPECT_EQ(textformat_aus_namen("plain_text"), Textformat::klartext);
    EXPECT_EQ(textformat_aus_namen("plain"), Textformat::klartext);
    EXPECT_EQ(textformat_aus_namen("markdown"), Textformat::markdown);
    EXPECT_EQ(textformat_aus_namen("HTML"), std::nullopt);
    EXPECT_EQ(textformat_aus_namen("wiki_like"), std::nullopt);
}

TEST(Klartext, KategorieAlsName) {
    EXPECT_EQ(kategoriename("$course$/top/Steuern/USt"), "Steuern/USt");
    EXPECT_EQ(kategoriename(" $system$/Lohnsteuer/ "), "Lohnsteuer");
    EXPECT_EQ(kategoriename("$course$/top"), "");
    EXPECT_EQ(kategoriename("Ohne Kontext"), "Ohne Kontext");
}

}  // namespace
}  // namespace lexim
