#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfe/hilfedatei.hpp"
#include "hilfe/hilfeseite.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

bool jedes_bild(std::string_view) { return true; }

std::string verschachtelt(const std::string& auf, const std::string& zu, int tiefe) {
    std::string html;
    for (int i = 0; i < tiefe; ++i) html += auf;
    html += "x";
    for (int i = 0; i < tiefe; ++i) html += zu;
    return html;
}

std::string mal(const std::string& teil, int n) {
    std::string html;
    for (int i = 0; i < n; ++i) html += teil;
    return html;
}

TEST(Hilfeseite, GrenzenDerGroesseUndVerschachtelung) {
    struct Fall {
        const char* name;
        std::string html;
        bool zu_aufwendig;
    };
    const std::string tabelle = "<table><tr><td>";
    const std::string tabelle_zu = "</td></tr></table>";
    const std::vector<Fall> faelle = {
        {"8 Tabellen", verschachtelt(tabelle, tabelle_zu, 8), false},
        {"9 Tabellen", verschachtelt(tabelle, tabelle_zu, 9), true},
        {"30 Tabellen", verschachtelt(tabelle, tabelle_zu, 30), true},
        {"9 Tabellen ohne Endtags der Zellen", verschachtelt("<TABLE><tr><td>", "</table>", 9), true},
        {"9 Tabellen nacheinander",
         [] {
             std::string html;
             for (int i = 0; i < 9; ++i) html += "<table><tr><td>x</td></tr></table>";
             return html;
         }(),
         false},
        {"eine Tabelle mit 9000 Zellen", "<table>" + mal("<tr><td>a</td><td>b</td></tr>", 4500) + "</table>", false},
        {"eine Tabelle mit 10000 Zellen", "<table>" + mal("<tr><td>a</td><td>b</td></tr>", 5000) + "</table>", true},
        {"19 Tabellen 8 tief", mal(verschachtelt(tabelle, tabelle_zu, 8), 19), false},
        {"40 Tabellen 8 tief", mal(verschachtelt(tabelle, tabelle_zu, 8), 40), true},
        {"64 div", verschachtelt("<div>", "</div>", 64), false},
        {"65 div", verschachtelt("<div>", "</div>", 65), true},
        {"50000 div", verschachtelt("<div>", "</div>", 50000), true},
        {"65 unbekannte Elemente", verschachtelt("<x1>", "</x1>", 65), true},
        {"1000 offene Absätze und Listenpunkte",
         [] {
             std::string html = "<ul>";
             for (int i = 0; i < 1000; ++i) html += "<p>Absatz<li>Punkt<br><img src=\"a.png\">";
             return html + "</ul>";
         }(),
         false},
        {"eine Zelle ohne Tabelle zählt als Tabelle", "<td>" + verschachtelt(tabelle, "", 8), true},
        {"8 Tabellen in einer Zelle ohne Tabelle", "<td>" + verschachtelt(tabelle, "", 7), false},
        {"2 MB", std::string(groesste_hilfeseite, 'a'), false},
        {"2 MB und ein Byte", std::string(groesste_hilfeseite + 1, 'a'), true},
        // Nothing can hide a level from the measuring: the browser reads the page as it was measured.
        {"Tabellen hinter einem Endtag im Attribut",
         [] {
             std::string html;
             for (int i = 0; i < 9; ++i) html += "<table><tr><td><div title=\"></table>\">";
             return html;
         }(),
         true},
        {"Tabellen hinter einem offenen Anführungszeichen", "<div title=x\"" + verschachtelt(tabelle, "", 9), true},
        {"selbstschließende Tabellen",
         [] {
             std::string html;
             for (int i = 0; i < 20; ++i) html += "<table/>";
             return html;
         }(),
         false},
    };
    for (const Fall& fall : faelle) {
        const Hilfeseite seite = hilfeseite_aufbereiten(fall.html, jedes_bild);
        EXPECT_EQ(seite.zu_aufwendig, fall.zu_aufwendig) << fall.name;
        if (seite.zu_aufwendig) {
            EXPECT_EQ(seite.html, "") << fall.name;
        }
    }
}

// The plain form the browser is given: the same elements, attributes in double quotes, no comments.
TEST(Hilfeseite, SchlichteFormMitDenselbenElementen) {
    struct Fall {
        const char* html;
        const char* schlicht;
    };
    const std::vector<Fall> faelle = {
        {"<h2>§ 1 UStG</h2><p><a href=\"#112\">Lieferungen</a></p>",
         "<h2>§ 1 UStG</h2><p><a href=\"#112\">Lieferungen</a></p>"},
        {"<P CLASS=x>A &amp; B<BR/>", "<p class=\"x\">A &amp; B<br />"},
        {"<td title='a \"b\" &c'>", "<td title=\"a &quot;b&quot; &amp;c\">"},
        {"a < b <!-- weg --> c <!DOCTYPE html>d", "a &lt; b  c d"},
        {"<input disabled>", "<input disabled>"},
        {"<div title=\"></table>\">", "<div title=\"></table>\">"},
        {"<div title=\"offen", "<div title=\"offen\">"},
        // An open comment runs to the end of the page, for the browser as well: nothing of it is given on.
        {"a <!-- b <table><table>", "a "},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(hilfeseite_aufbereiten(fall.html, jedes_bild).html, fall.schlicht) << fall.html;
    }
}

TEST(Hilfeseite, AbgewieseneBilderWerdenZuIhremAlternativtext) {
    std::vector<std::string> gefragt;
    const auto nur_bild_png = [&](std::string_view quelle) {
        gefragt.emplace_back(quelle);
        return quelle == "bild.png";
    };
    const std::string html =
        "<p><img src=\"bild.png\" alt=\"Bild\"> <img src=\"/dev/zero\" alt=\"Null <b>\"> "
        "<IMG SRC='/etc/passwd' ALT='Kennwörter &amp;'> <img source=\"file:///x.png\" alt=Quelle> "
        "<img src=\"bild.png\" source=\"/tmp/y.png\" alt=\"zwei\"> <img alt=\"ohne\"></p>";
    const Hilfeseite seite = hilfeseite_aufbereiten(html, nur_bild_png);
    EXPECT_FALSE(seite.zu_aufwendig);
    EXPECT_EQ(seite.html,
              "<p><img src=\"bild.png\" alt=\"Bild\"> Null &lt;b&gt; Kennwörter &amp;amp; Quelle zwei ohne</p>");
    EXPECT_EQ(gefragt, (std::vector<std::string>{"bild.png", "/dev/zero", "/etc/passwd", "file:///x.png", "bild.png",
                                                 "/tmp/y.png"}));
}

// Our own help files stay far below the limits, every topic of them.
TEST(Hilfeseite, UnsereHilfedateienBleibenUnterDenGrenzen) {
    int themen = 0;
    for (const char* name : {"LXKVTHLP.HLP", "E_L_KST.HLP", "U_G_VST.HLP"}) {
        const auto pfad = testhilfe::programmordner_des_builds() / name;
        ASSERT_TRUE(testhilfe::existiert(pfad)) << pfad;
        const Hilfedatei datei = Hilfedatei::aus_html(testhilfe::datei_lesen(pfad));
        for (const auto& thema : datei.themen()) {
            ++themen;
            // Far below: even inside 4 tables and 32 elements, half of each limit, the topic is shown.
            std::string tief;
            for (int i = 0; i < 4; ++i) tief += "<table><tr><td>";
            for (int i = 0; i < 28; ++i) tief += "<div>";
            EXPECT_FALSE(hilfeseite_aufbereiten(tief + thema.html, jedes_bild).zu_aufwendig)
                << name << " " << thema.kontext;
            EXPECT_LT(thema.html.size(), groesste_hilfeseite / 2) << name << " " << thema.kontext;
        }
    }
    EXPECT_GT(themen, 10);
}

}  // namespace
}  // namespace lexim
