// The question key: the same question keeps it in another catalogue order, in the other edition and with
// another status or hint; a changed text or answer gets another.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "kern/fragenschluessel.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::frage;

TEST(Fragenschluessel, GleichInZweiKatalogenAndererReihenfolge) {
    testhilfe::TempOrdner ordner;
    const std::vector<Aufgabensatz> fragen = {
        frage("Was ist steuerbar?", "A", {"Lieferung", "Schenkung", "Erbe"}),
        frage("Wer ist Unternehmer?", "B", {"niemand", "wer selbständig", "alle"}),
        frage("Welcher Satz gilt?", "C", {"7 %", "16 %", "19 %"})};
    testhilfe::katalog_schreiben(ordner / "ALT.DAT", fragen);
    testhilfe::katalog_schreiben(ordner / "NEU.DAT", {fragen[2], fragen[0], fragen[1]});

    std::map<std::string, std::string> alt;  // question text -> key
    for (const auto& satz : testhilfe::saetze_lesen(ordner / "ALT.DAT")) {
        alt[satz.feld(Aufgabensatz::fragetext)] = fragenschluessel(satz);
    }
    std::set<std::string> verschieden;
    for (const auto& satz : testhilfe::saetze_lesen(ordner / "NEU.DAT")) {
        EXPECT_EQ(fragenschluessel(satz), alt.at(satz.feld(Aufgabensatz::fragetext)));
        verschieden.insert(fragenschluessel(satz));
    }
    EXPECT_EQ(verschieden.size(), 3u);
}

TEST(Fragenschluessel, StatusHinweisUndRandleerzeichenZaehlenNicht) {
    Aufgabensatz satz = frage("Was ist steuerbar?", "A", {"Lieferung", "Schenkung", "Erbe"});
    const std::string schluessel = fragenschluessel(satz);
    EXPECT_EQ(schluessel.size(), 16u);
    satz.setzen(Aufgabensatz::status, "AC");
    satz.setzen(Aufgabensatz::hilfenr, "77");
    satz.setzen(Aufgabensatz::richtig, "B");
    EXPECT_EQ(fragenschluessel(satz), schluessel);
    satz.setzen_roh(Aufgabensatz::fragetext, "   Was ist steuerbar?");
    EXPECT_EQ(fragenschluessel(satz), schluessel);
}

TEST(Fragenschluessel, EinGeaenderterTextGibtEinenAnderen) {
    const Aufgabensatz satz = frage("Was ist steuerbar?", "A", {"Lieferung", "Schenkung", "Erbe"});
    const std::vector<Aufgabensatz> geaendert = {
        frage("Was ist steuerbar ?", "A", {"Lieferung", "Schenkung", "Erbe"}),
        frage("Was ist steuerbar?", "A", {"Lieferung", "Schenkung", "Erbschaft"}),
        frage("Was ist steuerbar?", "A", {"Lieferung", "Schenkung", "Erbe", "Tausch"}),
        frage("Was ist steuerbar?", "A", {"LieferungSchenkung", "", "Erbe"}),  // text moved between answers
        frage("Was ist steuerbar?", "A", {"Schenkung", "Lieferung", "Erbe"}),  // answers in another order
    };
    for (const auto& anders : geaendert) {
        EXPECT_NE(fragenschluessel(anders), fragenschluessel(satz))
            << anders.antwort(0) << "|" << anders.antwort(1) << "|" << anders.antwort(2) << "|" << anders.antwort(3);
    }
}

}  // namespace
}  // namespace lexim
