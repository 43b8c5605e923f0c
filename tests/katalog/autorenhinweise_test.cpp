#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "katalog/autorenhinweise.hpp"
#include "testhilfe/fragenbau.hpp"

namespace lexim {
namespace {

using testhilfe::frage;

std::vector<Hinweisart> arten(const std::vector<Autorenhinweis>& hinweise) {
    std::vector<Hinweisart> ergebnis;
    for (const auto& h : hinweise) ergebnis.push_back(h.art);
    return ergebnis;
}

std::string x(std::size_t n) { return std::string(n, 'x'); }

// ---- the key's length against the wrong answers ----

TEST(Autorenhinweise, SchluesselLaengeGegenDieFalschenImMittel) {
    struct Fall {
        const char* name;
        std::string richtig;
        std::vector<std::string> antworten;
        double verhaeltnis;
        bool hinweis;
    };
    const std::vector<Fall> faelle = {
        {"gleich lang", "B", {x(40), x(40), x(40)}, 1.0, false},
        {"genau das 1,5-Fache", "A", {x(60), x(40), x(40)}, 1.5, false},
        {"knapp darüber", "A", {x(61), x(40), x(40)}, 1.525, true},
        {"Mittel, nicht längste falsche", "C", {x(10), x(70), x(100)}, 2.5, true},
        {"mehrere richtige: ihr Mittel", "AC", {x(90), x(40), x(30), x(40)}, 1.5, false},
        {"mehrere richtige, zu lang", "AC", {x(100), x(40), x(50), x(40)}, 1.875, true},
        {"kurze Beträge: unter 5 Zeichen Unterschied", "C", {"3 %", "6 %", "5,5 %"}, 5.0 / 3.0, false},
        {"5 Zeichen Unterschied zählen", "A", {x(10), x(5), x(5)}, 2.0, true},
        {"keine falsche Antwort", "ABC", {x(10), x(90), x(30)}, 0.0, false},
    };
    for (const Fall& fall : faelle) {
        const Fragenmass mass = fragenmass(frage("Frage", fall.richtig, fall.antworten));
        EXPECT_NEAR(mass.laengenverhaeltnis, fall.verhaeltnis, 1e-9) << fall.name;
        const auto hinweise = frage_hinweise(mass);
        EXPECT_EQ(arten(hinweise), fall.hinweis ? std::vector{Hinweisart::schluessel_zu_lang} : std::vector<Hinweisart>{})
            << fall.name;
        if (fall.hinweis) {
            EXPECT_TRUE(hinweise[0].streng) << fall.name;
            EXPECT_EQ(hinweise[0].frage, 0u) << fall.name;
        }
    }
}

TEST(Autorenhinweise, LaengeZaehltZeichenNichtBytes) {
    // 20 letters with accents are 20 characters (40 bytes of UTF-8): as long as 20 plain letters.
    const Fragenmass mass = fragenmass(frage("Frage", "A", {"äöüÄÖÜßéèàäöüÄÖÜßéèà", x(20), x(20)}));
    EXPECT_DOUBLE_EQ(mass.laenge_richtig, 20.0);
    EXPECT_DOUBLE_EQ(mass.laenge_falsch, 20.0);
}

TEST(Autorenhinweise, TextNenntBuchstabenVerhaeltnisUndLaengen) {
    const auto einfach = frage_hinweise(frage("Frage", "B", {x(50), x(290), x(30), x(52)}));
    ASSERT_EQ(einfach.size(), 1u);
    EXPECT_EQ(einfach[0].text,
              "Die richtige Antwort B ist 6,59-mal so lang wie die falschen im Mittel (290 gegen 44 Zeichen); wer "
              "rät, wählt die längste. Die falschen Antworten so genau fassen wie die richtige oder die richtige "
              "kürzen.");
    const auto mehrere = frage_hinweise(frage("Frage", "AB", {x(100), x(80), x(40), x(50)}));
    ASSERT_EQ(mehrere.size(), 1u);
    EXPECT_EQ(mehrere[0].text.rfind("Die richtigen Antworten sind im Mittel 2,00-mal so lang wie die falschen "
                                    "(90 gegen 45 Zeichen); wer rät, wählt die längsten.",
                                    0),
              0u)
        << mehrere[0].text;
}

// ---- absolute words ----

TEST(Autorenhinweise, AbsoluteWoerterNurInFalschenAntworten) {
    struct Fall {
        const char* name;
        std::string richtig;
        std::vector<std::string> antworten;
        std::string erwartet;  // "" = no hint
    };
    const std::vector<Fall> faelle = {
        {"stets in einer falschen", "A", {"Der Regelfall", "Das gilt stets.", "Das gilt nur hier."},
         "(„stets“ in B)"},
        {"groß am Satzanfang, zwei falsche", "A", {"Nach § 4", "Stets nach § 3", "Niemals nach § 5"},
         "(„Stets“ in B, „Niemals“ in C)"},
        {"gebeugt", "B", {"Die ausschließliche Nutzung", "Die überwiegende Nutzung", "Die teilweise Nutzung"},
         "(„ausschließliche“ in A)"},
        {"auch in der richtigen: kein Hinweis", "A", {"Das gilt immer.", "Das gilt nie.", "Das gilt selten."}, ""},
        {"Teile anderer Wörter zählen nicht", "A",
         {"Das Zimmer", "Die Niete, immerhin nieder", "Die Ausschließlichkeit, stetsfort"}, ""},
        {"Satzzeichen und Bindestriche trennen", "A", {"Die Regel", "Gilt: nie!", "Über-immer-fort", "(stets)"},
         "(„nie“ in B, „immer“ in C, „stets“ in D)"},
        {"ein Umlaut gehört zum Wort", "A", {"Die Regel", "Für nie", "Äimmer", "stetsÜ"}, "(„nie“ in B)"},
    };
    for (const Fall& fall : faelle) {
        const auto hinweise = frage_hinweise(frage("Frage", fall.richtig, fall.antworten));
        if (fall.erwartet.empty()) {
            EXPECT_TRUE(hinweise.empty()) << fall.name << ": " << (hinweise.empty() ? "" : hinweise[0].text);
            continue;
        }
        ASSERT_EQ(arten(hinweise), std::vector{Hinweisart::absolutes_wort_nur_falsch}) << fall.name;
        EXPECT_NE(hinweise[0].text.find(fall.erwartet), std::string::npos) << fall.name << ": " << hinweise[0].text;
        EXPECT_FALSE(hinweise[0].streng) << fall.name;
    }
}

TEST(Autorenhinweise, AbsoluteWoerterJeAntwortGezaehlt) {
    const Fragenmass mass = fragenmass(frage("Frage", "AC", {"immer und stets", "nie", "gilt", "ausschließlich"}));
    EXPECT_EQ(mass.richtige_mit_wort, 1u);
    EXPECT_EQ(mass.falsche_mit_wort, 2u);
    EXPECT_EQ(mass.absolutes_wort[0], "immer");
    EXPECT_EQ(mass.absolutes_wort[2], "");
    EXPECT_EQ(mass.absolutes_wort[3], "ausschließlich");
}

// ---- the catalogue as a whole ----

// A single-answer question whose key B is (or is not) strictly the longest answer; both of equal length is not.
Aufgabensatz einfach(bool laengste, const std::string& schluessel = "B") {
    std::vector<std::string> antworten = {x(40), x(40), x(40), x(40)};
    antworten[static_cast<std::size_t>(schluessel[0] - 'A')] = x(laengste ? 45 : 40);
    return frage("Frage", schluessel, antworten);
}

// `laengste` questions whose key is the longest answer, then `andere` whose key is not; the key on B, or with
// `wechselnd` on A, B, C, D in turn.
std::vector<Aufgabensatz> katalog(std::size_t laengste, std::size_t andere, bool wechselnd = false) {
    std::vector<Aufgabensatz> fragen;
    for (std::size_t i = 0; i < laengste + andere; ++i) {
        fragen.push_back(einfach(i < laengste, wechselnd ? std::string(1, static_cast<char>('A' + i % 4)) : "B"));
    }
    return fragen;
}

TEST(Autorenhinweise, SchluesselZuOftDieLaengsteAntwort) {
    struct Fall {
        std::size_t laengste, andere;
        bool hinweis;
    };
    // More than a third, from six single-answer questions on.
    for (const Fall& fall : {Fall{2, 4, false}, Fall{3, 6, false}, Fall{3, 5, true}, Fall{3, 3, true},
                             Fall{5, 0, false}, Fall{6, 0, true}}) {
        const auto fragen = katalog(fall.laengste, fall.andere, true);
        const Katalogpruefung pruefung = katalog_pruefen(fragen);
        const std::string fall_text = std::to_string(fall.laengste) + " von " +
                                      std::to_string(fall.laengste + fall.andere);
        EXPECT_EQ(pruefung.mass.zu_oft_laengste(), fall.hinweis) << fall_text;
        EXPECT_EQ(pruefung.streng_verletzt(), fall.hinweis) << fall_text;
        if (fall.hinweis) {
            ASSERT_FALSE(pruefung.hinweise.empty());
            EXPECT_EQ(pruefung.hinweise.back().art, Hinweisart::schluessel_oft_laengste);
            EXPECT_EQ(pruefung.hinweise.back().frage, 0u);
        }
    }
}

TEST(Autorenhinweise, AnteilDerLaengstenImText) {
    Katalogmass mass;
    mass.einfachfragen = 19;
    mass.schluessel_laengste = 13;
    mass.schluessel_je_buchstabe = {5, 5, 5, 4, 0, 0};
    const auto hinweise = katalog_hinweise(mass);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].text,
              "Die richtige Antwort ist in 13 von 19 Fragen mit einer richtigen Antwort die längste (68 %, mehr als ein "
              "Drittel); wer rät, wählt die längste.");
}

TEST(Autorenhinweise, SchluesselImmerAufDemselbenBuchstaben) {
    struct Fall {
        std::size_t auf_b, andere;
        std::string erwartet;  // "" = no hint
    };
    for (const Fall& fall : {Fall{6, 0, "in allen 6 Fragen mit einer richtigen Antwort auf B"},
                             Fall{5, 1, "in 5 von 6 Fragen mit einer richtigen Antwort auf B"},
                             Fall{6, 2, "in 6 von 8 Fragen"}, Fall{4, 2, ""}, Fall{5, 0, ""}}) {
        auto fragen = katalog(0, fall.auf_b);
        for (std::size_t i = 0; i < fall.andere; ++i) fragen.push_back(einfach(false, i % 2 ? "A" : "C"));
        const Katalogpruefung pruefung = katalog_pruefen(fragen);
        const std::string fall_text = std::to_string(fall.auf_b) + " von " + std::to_string(fall.auf_b + fall.andere);
        if (fall.erwartet.empty()) {
            EXPECT_TRUE(pruefung.hinweise.empty()) << fall_text;
            continue;
        }
        ASSERT_EQ(arten(pruefung.hinweise), std::vector{Hinweisart::schluessel_gleicher_buchstabe}) << fall_text;
        EXPECT_NE(pruefung.hinweise[0].text.find(fall.erwartet), std::string::npos) << pruefung.hinweise[0].text;
        EXPECT_FALSE(pruefung.streng_verletzt()) << fall_text;
    }
}

TEST(Autorenhinweise, AbsoluteWoerterImKatalogOefterFalschAlsRichtig) {
    // Shares, not counts: 1 of 2 right answers against 2 of 10 wrong ones is no hint.
    const std::vector<Aufgabensatz> ausgewogen = {
        frage("F1", "AB", {"stets", "eins", "zwei", "drei", "vier", "fünf"}),
        frage("F2", "A", {"eins", "immer", "zwei", "drei", "nie", "vier"})};
    EXPECT_EQ(arten(katalog_hinweise(katalog_pruefen(ausgewogen).mass)), std::vector<Hinweisart>{});

    const std::vector<Aufgabensatz> schief = {frage("F1", "A", {"eins", "stets", "zwei"}),
                                              frage("F2", "A", {"eins", "zwei", "drei"})};
    const auto hinweise = katalog_hinweise(katalog_pruefen(schief).mass);
    ASSERT_EQ(arten(hinweise), std::vector{Hinweisart::absolute_woerter_oefter_falsch});
    EXPECT_EQ(hinweise[0].text,
              "Absolute Wörter (stets, immer, nie, niemals, ausschließlich) stehen in 1 von 4 falschen Antworten "
              "(25 %), aber in 0 von 2 richtigen (0 %).");
}

TEST(Autorenhinweise, KatalogpruefungNummeriertDieFragen) {
    const std::vector<Aufgabensatz> fragen = {frage("F1", "A", {x(40), x(40), x(40)}),
                                              frage("F2", "A", {x(90), x(40), x(40)}),
                                              frage("F3", "B", {"eins zwei drei", "stets zwei", "drei vier"}),
                                              frage("F4", "B", {"eins", "zwei", "nie drei"})};
    const Katalogpruefung pruefung = katalog_pruefen(fragen);
    // Question 3 holds its absolute word in the right answer; over the catalogue, 1 of 8 wrong answers against 1
    // of 4 right ones is no hint either.
    ASSERT_EQ(pruefung.hinweise.size(), 2u);
    EXPECT_EQ(pruefung.hinweise[0].frage, 2u);
    EXPECT_EQ(pruefung.hinweise[0].art, Hinweisart::schluessel_zu_lang);
    EXPECT_EQ(pruefung.hinweise[1].frage, 4u);
    EXPECT_EQ(pruefung.hinweise[1].art, Hinweisart::absolutes_wort_nur_falsch);
    EXPECT_TRUE(pruefung.streng_verletzt());
    EXPECT_EQ(pruefung.mass.fragen, 4u);
    EXPECT_EQ(pruefung.mass.schluessel_zu_lang, 1u);
    EXPECT_EQ(kennzahlen_text(pruefung.mass),
              "Schlüssel die längste Antwort in 1 von 4 Fragen mit einer richtigen Antwort (25 %); Schlüssel mehr "
              "als 1,5-mal so lang wie die falschen Antworten in 1 von 4 Fragen; absolute Wörter in 1 von 4 "
              "richtigen und 1 von 8 falschen Antworten.");
}

}  // namespace
}  // namespace lexim
