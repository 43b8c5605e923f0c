// The draw of a printed test sheet: the questions test I would draw at the second of the day that equals the start
// value, in the same order; the same start value, the same sheet.

#include <gtest/gtest.h>

#include "dienste/plattform.hpp"
#include "katalog/mischen.hpp"
#include "kern/arbeitsdateien.hpp"
#include "lehrerpult/pruefungsbogen.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "testhilfe/testverlauf.hpp"

namespace lexim {
namespace {

std::vector<std::string> texte(const Pruefungsbogen& bogen) {
    std::vector<std::string> liste;
    for (const auto& f : bogen.fragen) liste.push_back(f.text);
    return liste;
}

TEST(Pruefungsbogen, ZiehtDieFragenWiePruefenEins) {
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    const auto katalog = testhilfe::nummerierte_fragen(30);
    testhilfe::katalog_schreiben(ordner / "UST1.DAT", katalog);
    testhilfe::TestDialoge dialoge;
    testhilfe::TestHilfe hilfe;
    testhilfe::TestKalender kalender;
    testhilfe::TestVerlauf verlauf;
    testhilfe::TestMischanzeige anzeige;
    for (const int sekunden : {0, 4711, 86399}) {
        EchterZufall zufall;  // what the trainer draws with
        Plattform plattform{dialoge, hilfe, dateien, zufall, kalender, verlauf};
        kalender.sekunden = sekunden;
        Programmzustand zustand;
        zustand.datei = "UST1.DAT";
        zustand.anzfragen = 20;
        ASSERT_TRUE(aufgaben_mischen(zustand, plattform, anzeige));
        std::vector<std::string> pruefung;
        for (const auto& satz : testhilfe::saetze_lesen(ordner / zufallsdatei)) {
            pruefung.push_back(satz.feld(Aufgabensatz::fragetext));
        }
        const Pruefungsbogen bogen = bogen_ziehen(katalog, 20, static_cast<std::uint32_t>(sekunden), "USt");
        EXPECT_EQ(texte(bogen), pruefung) << "Startwert " << sekunden;
        EXPECT_EQ(static_cast<int>(bogen.maxpunkte), zustand.maxpunkte);
    }
}

TEST(Pruefungsbogen, DerStartwertMachtDenBogenWieder) {
    const auto katalog = testhilfe::nummerierte_fragen(40);
    EXPECT_EQ(texte(bogen_ziehen(katalog, 10, 123, "T")), texte(bogen_ziehen(katalog, 10, 123, "T")));
    EXPECT_NE(texte(bogen_ziehen(katalog, 10, 123, "T")), texte(bogen_ziehen(katalog, 10, 124, "T")));
}

TEST(Pruefungsbogen, FragenAntwortenUndSchluessel) {
    std::vector<Aufgabensatz> katalog = {
        testhilfe::frage("Zeile eins\r\nZeile zwei", "AC", {"a", "", "c", "d"}),
        testhilfe::frage("Zweite", "B", {"x", "y", "z"}),
    };
    const Pruefungsbogen bogen = bogen_ziehen(katalog, 20, 7, "Mein Thema");
    EXPECT_EQ(bogen.titel, "Mein Thema");
    EXPECT_EQ(bogen.startwert, 7u);
    EXPECT_EQ(bogen.katalogfragen, 2u);
    ASSERT_EQ(bogen.fragen.size(), 2u) << "auf die Zahl des Katalogs gesenkt";
    EXPECT_EQ(bogen.maxpunkte, 3u);
    for (const Bogenfrage& f : bogen.fragen) {
        if (f.satznummer != 1) continue;
        EXPECT_EQ(f.text, "Zeile eins\nZeile zwei");
        EXPECT_EQ(f.antworten, (std::vector<std::string>{"a", "", "c", "d"})) << "die Lücke bleibt, das Ende nicht";
        EXPECT_EQ(schluessel_text(f.richtig), "A, C");
    }
    EXPECT_TRUE(bogen_ziehen({}, 20, 7, "Leer").fragen.empty());
}

}  // namespace
}  // namespace lexim
