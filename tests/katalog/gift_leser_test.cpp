#include <gtest/gtest.h>

#include "katalog/austausch/gift_leser.hpp"
#include "einlesefehler_faelle.hpp"

namespace lexim {
namespace {

std::vector<std::string> texte(const Fremdfrage& frage) {
    std::vector<std::string> aus;
    for (const auto& antwort : frage.antworten) aus.push_back((antwort.richtig ? "+" : "-") + antwort.text);
    return aus;
}

TEST(GiftLeser, MehrfachauswahlMitTitelKommentarUndKategorie) {
    const auto fragen = gift_lesen(
        "// Umsatzsteuer, erstellt von Frau Berger\n"
        "$CATEGORY: $course$/Steuern/USt\n"
        "\n"
        "::Steuersatz::Wie hoch ist der Regelsteuersatz?{\n"
        "  =19 %\n"
        "  ~7 %  # das ist der ermäßigte\n"
        "  ~16 %\n"
        "}\n"
        "\n"
        "\n"
        "Wer schuldet die Steuer? {~der Kunde =der Unternehmer ~das Finanzamt}\n");
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].nummer, 1u);
    EXPECT_EQ(fragen[0].zeile, 4u);
    EXPECT_EQ(fragen[0].titel, "Steuersatz");
    EXPECT_EQ(fragen[0].typ, "multichoice");
    EXPECT_EQ(fragen[0].text, "Wie hoch ist der Regelsteuersatz?");
    EXPECT_EQ(texte(fragen[0]), (std::vector<std::string>{"+19 %", "-7 %", "-16 %"}));
    EXPECT_EQ(fragen[0].aenderungen, std::vector<std::string>{"Rückmeldung entfernt"});
    EXPECT_EQ(fragen[1].nummer, 2u);
    EXPECT_EQ(fragen[1].zeile, 11u);
    EXPECT_EQ(fragen[1].titel, "");
    EXPECT_EQ(texte(fragen[1]), (std::vector<std::string>{"-der Kunde", "+der Unternehmer", "-das Finanzamt"}));
    EXPECT_TRUE(fragen[1].aenderungen.empty());
    EXPECT_FALSE(fragen[1].hindernis);
}

TEST(GiftLeser, JedeFrageKenntIhreKategorie) {
    const auto fragen = gift_lesen(
        "Ohne Kategorie? {=ja ~nein ~vielleicht}\n"
        "\n"
        "$CATEGORY: $course$/top/Umsatzsteuer\n"
        "Erste? {=a ~b ~c}\n"
        "\n"
        "Zweite? {=a ~b ~c}\n"
        "$CATEGORY:  $course$/top/Lohnsteuer  \n"
        "Dritte? {=a ~b ~c}\n");
    ASSERT_EQ(fragen.size(), 4u) << "eine Kategoriezeile beendet die Frage vor ihr";
    EXPECT_EQ(fragen[0].kategorie, "");
    EXPECT_EQ(fragen[1].kategorie, "$course$/top/Umsatzsteuer");
    EXPECT_EQ(fragen[2].kategorie, "$course$/top/Umsatzsteuer");
    EXPECT_EQ(fragen[2].text, "Zweite?");
    EXPECT_EQ(fragen[3].kategorie, "$course$/top/Lohnsteuer");
    EXPECT_EQ(fragen[3].zeile, 8u);
}

TEST(GiftLeser, GewichteFuerMehrereRichtige) {
    const auto fragen = gift_lesen(
        "Welche sind steuerfrei?{\n~%50%Ausfuhrlieferung\n~%50%Vermietung einer Wohnung\n~%-100%Restaurantumsatz\n"
        "~%0%Lieferung von Büchern\n~%33.33333%Zinsen\n}");
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(texte(fragen[0]), (std::vector<std::string>{"+Ausfuhrlieferung", "+Vermietung einer Wohnung",
                                                          "-Restaurantumsatz", "-Lieferung von Büchern", "+Zinsen"}));
}

TEST(GiftLeser, FluchtzeichenUndZeilenumbruch) {
    const auto fragen = gift_lesen(
        "::Zeichen\\: alle::Ist 1 + 1 \\= 2\\? \\{ja\\} \\~ ungefähr \\# Nummer\\nneue Zeile, C:\\\\Pfad \\x{\n"
        "=a\\=b\n~c\\~d\n~e\\#f#Rückmeldung\n~g\\}h\n}");
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].titel, "Zeichen: alle");
    EXPECT_EQ(fragen[0].text, "Ist 1 + 1 = 2\\? {ja} ~ ungefähr # Nummer\nneue Zeile, C:\\Pfad \\x");
    EXPECT_EQ(texte(fragen[0]), (std::vector<std::string>{"+a=b", "-c~d", "-e#f", "-g}h"}));
}

TEST(GiftLeser, FormatmarkenUndZeilenenden) {
    const auto fragen = gift_lesen(
        "::H::[html]<p>Ist <b>das</b>&nbsp;so?</p><p>Ja.</p>{=<i>ja</i> ~nein ~vielleicht}\n"
        "\n"
        "::P::[plain]<b>bleibt</b> &amp; stehen{=a ~b ~c}\n"
        "\n"
        "::M::[markdown]**fett**{=a ~b ~c}\n"
        "\n"
        "::O::Moodle-Format <b>ohne</b> Marke,\n"
        "über zwei Zeilen{=a ~b ~c}\n");
    ASSERT_EQ(fragen.size(), 4u);
    EXPECT_EQ(fragen[0].text, "Ist das so?\nJa.");
    EXPECT_EQ(fragen[0].antworten[0].text, "ja") << "die Antworten folgen dem Format der Frage";
    EXPECT_EQ(fragen[1].text, "<b>bleibt</b> &amp; stehen");
    EXPECT_EQ(fragen[2].text, "**fett**");
    EXPECT_EQ(fragen[3].text, "Moodle-Format ohne Marke, über zwei Zeilen")
        << "ein Zeilenende der Datei ist ein Leerzeichen, nur \\n bricht die Zeile";
}

// Format markers are format, not text: after the title, before it, and before an answer (which then has a format
// of its own); a feedback's marker goes with the feedback.
TEST(GiftLeser, FormatmarkenVorFrageUndAntwort) {
    const auto fragen = gift_lesen(
        "[html]::Vor dem Titel::<p>Was <b>gilt</b>?</p>{=[plain]<b>so</b> ~[moodle]a\\nb ~[html]<i>c</i> #[html]<b>x</b>}\n"
        "\n"
        "::T:: [markdown] Text {=[html] <p>ja</p> ~ [plain] nein ~vielleicht}\n");
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].titel, "Vor dem Titel");
    EXPECT_EQ(fragen[0].text, "Was gilt?");
    EXPECT_EQ(texte(fragen[0]), (std::vector<std::string>{"+<b>so</b>", "-a\nb", "-c"}));
    EXPECT_EQ(fragen[1].text, "Text");
    EXPECT_EQ(texte(fragen[1]), (std::vector<std::string>{"+ja", "-nein", "-vielleicht"}));
    for (const auto& frage : fragen) {
        for (const auto& antwort : frage.antworten) EXPECT_EQ(antwort.text.find('['), std::string::npos);
    }
}

// A share of the grade beside full marks is partial credit: the platform gives full marks only for the "=".
TEST(GiftLeser, TeilpunkteNebenDerRichtigen) {
    const auto fragen = gift_lesen("Wie hoch?{=19 % ~%50%16 % ~7 %}");
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(texte(fragen[0]), (std::vector<std::string>{"+19 %", "-16 %", "-7 %"}));
    EXPECT_EQ(fragen[0].aenderungen, std::vector<std::string>{"Antwort B mit 50 % als falsch übernommen (richtig ist "
                                                              "nur, was die volle Punktzahl gibt)"});
}

TEST(GiftLeser, LueckentextUndAndereFragetypen) {
    const auto fragen = gift_lesen(
        "Die Umsatzsteuer ist eine {~direkte =indirekte ~keine} Steuer.\n\n"
        "::WF::Die Erde ist rund.{T}\n\n"
        "::WF2::Grant ist begraben.{FALSE#falsch#richtig}\n\n"
        "::Kurz::Wer schuldet die Steuer?{=der Unternehmer =Unternehmer}\n\n"
        "::Zuordnung::Ordne zu.{=Kanada -> Ottawa =Italien -> Rom}\n\n"
        "::Zahl::Wie viel Prozent?{#19:0}\n\n"
        "::Aufsatz::Erläutern Sie.{}\n\n"
        "Nur eine Beschreibung ohne Klammern.\n\n"
        "::Zwei::Frage {=a ~b} und {=c ~d}\n");
    ASSERT_EQ(fragen.size(), 9u);
    EXPECT_EQ(fragen[0].typ, "multichoice");
    EXPECT_EQ(fragen[0].text, "Die Umsatzsteuer ist eine _____ Steuer.");
    const std::vector<std::string> typen = {"truefalse", "truefalse", "shortanswer", "matching",
                                            "numerical", "essay",     "description"};
    for (std::size_t i = 0; i < typen.size(); ++i) EXPECT_EQ(fragen[i + 1].typ, typen[i]) << fragen[i + 1].titel;
    EXPECT_EQ(fragen[8].typ, "multichoice");
    EXPECT_EQ(fragen[8].hindernis, "mehr als ein Antwortblock { }");
}

TEST(GiftLeser, VermerkAusDemKommentarVorDerFrage) {
    const auto fragen = gift_lesen(
        "// LEXIM zusatz1= hilfenr=100 ohnehinweis= zusatz2= zusatz3=\n::T::F{=a ~b ~c}\n\n// nur ein Kommentar\nG{=a "
        "~b ~c}");
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].vermerk, "LEXIM zusatz1= hilfenr=100 ohnehinweis= zusatz2= zusatz3=");
    EXPECT_FALSE(fragen[1].vermerk);
}

TEST(GiftLeser, BildUndRueckmeldungWerdenGemeldet) {
    const auto fragen = gift_lesen("[html]Was zeigt <img src=\"a.png\">?{=a ~b ~c ####Allgemeine Rückmeldung}");
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].text, "Was zeigt ?");
    EXPECT_EQ(fragen[0].aenderungen, (std::vector<std::string>{"Bild entfernt", "Rückmeldung entfernt"}));
    EXPECT_EQ(fragen[0].antworten.size(), 3u);
}

TEST(GiftLeser, KlammerfehlerMitZeileUndSpalte) {
    const std::string offen =
        "Die geschweifte Klammer { wird nicht geschlossen (eine Frage endet an der nächsten Leerzeile).";
    const std::vector<testhilfe::Einlesefehlerfall> faelle = {
        {"nicht geschlossen", "::A::a{=x ~y ~z}\n\n::B:: Frage b {=x\n~y\n\n~z}\n", 3, 15, offen},
        {"am Dateiende", "Frage {=x ~y", 1, 7, offen},
        {"zweite öffnet vor dem Schluss", "Frage {=x { ~y}", 1, 7, offen},
        {"schließende ohne öffnende", "::T::Frage } mit {=a ~b}", 1, 12,
         "Zu dieser geschweiften Klammer } gehört keine öffnende {."},
        {"schließende in einer Beschreibung", "Text\nmit ä } Klammer", 2, 7,
         "Zu dieser geschweiften Klammer } gehört keine öffnende {."},
    };
    testhilfe::einlesefehler_pruefen(faelle, [](std::string_view t) { return gift_lesen(t); });
}

TEST(GiftLeser, LeereUndReineKommentardateiHatKeineFragen) {
    EXPECT_TRUE(gift_lesen("").empty());
    EXPECT_TRUE(gift_lesen("// nur ein Kommentar\n\n$CATEGORY: x\n\n  \n").empty());
}

}  // namespace
}  // namespace lexim
