#include <gtest/gtest.h>

#include "hilfe/hilfedatei.hpp"

namespace lexim {
namespace {

const char* beispiel = R"(<html><body>
<section data-kontext="1"><h1>Übersicht</h1><p>Siehe <a href="#12">§ 1 UStG</a>.</p></section>
<section data-kontext="12"><h2>§ 1 UStG &amp; Inland</h2><p>Steuerbare Umsätze im Inland.</p></section>
<section data-kontext='20'><p>Ohne Überschrift</p></section>
</body></html>)";

TEST(Hilfedatei, ThemenMitKontextTitelUndText) {
    const auto datei = Hilfedatei::aus_html(beispiel);
    ASSERT_EQ(datei.themen().size(), 3u);
    EXPECT_EQ(datei.themen()[0].titel, "Übersicht");
    EXPECT_EQ(datei.thema(12)->titel, "§ 1 UStG & Inland");
    EXPECT_EQ(datei.thema(20)->titel, "Thema 20");
    EXPECT_NE(datei.thema(12)->klartext.find("Steuerbare Umsätze im Inland."), std::string::npos);
    EXPECT_EQ(datei.thema(99), nullptr);
}

TEST(Hilfedatei, SucheOhneRuecksichtAufGrossschreibung) {
    const auto datei = Hilfedatei::aus_html(beispiel);
    const auto treffer = datei.suchen("umsätze");
    ASSERT_EQ(treffer.size(), 1u);
    EXPECT_EQ(treffer[0]->kontext, 12);
    EXPECT_EQ(datei.suchen("übersicht").size(), 1u);
    EXPECT_TRUE(datei.suchen("Grundsteuer").empty());
    EXPECT_TRUE(datei.suchen("  ").empty());
}

TEST(Hilfedatei, LeereOderKaputteDatei) {
    EXPECT_TRUE(Hilfedatei::aus_html("").themen().empty());
    EXPECT_EQ(Hilfedatei::aus_html("<section data-kontext=\"5\"><h2>Offen").themen().size(), 1u);
    EXPECT_TRUE(Hilfedatei::aus_html("<section><h2>ohne Nummer</h2></section>").themen().empty());
}

}  // namespace
}  // namespace lexim
