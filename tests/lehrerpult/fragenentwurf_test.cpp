// The question editor's model: a record and back without loss, and the checks and hints while a question is
// written.

#include <gtest/gtest.h>

#include "lehrerpult/fragenentwurf.hpp"
#include "testhilfe/fragenbau.hpp"

namespace lexim {
namespace {

Fragenentwurf gute_frage(const std::string& text = "Wer schuldet die Umsatzsteuer?") {
    Fragenentwurf e;
    e.text = text;
    e.antworten = {"Der leistende Unternehmer", "Der Leistungsempfänger", "Das Finanzamt", "", "", ""};
    e.richtig[0] = true;
    return e;
}

bool enthaelt(const std::vector<std::string>& liste, const std::string& teil) {
    for (const auto& s : liste) {
        if (s.find(teil) != std::string::npos) return true;
    }
    return false;
}

TEST(Fragenentwurf, EinSatzUndZurueckOhneVerlust) {
    Aufgabensatz satz = testhilfe::frage("Zeile eins\r\nZeile zwei", "AC", {"a", "b\r\nmit Umbruch", "c", "d"});
    satz.setzen_roh(Aufgabensatz::zusatz1, "Z1");
    satz.setzen_roh(Aufgabensatz::zusatz3, "\xE4x");
    satz.setzen(Aufgabensatz::hilfenr, "417");
    const Fragenentwurf e = entwurf_aus(satz);
    EXPECT_EQ(e.text, "Zeile eins\nZeile zwei");
    EXPECT_EQ(e.antworten[1], "b\nmit Umbruch");
    EXPECT_EQ(richtige_buchstaben(e), "AC");
    EXPECT_EQ(e.hilfenr, "417");
    EXPECT_FALSE(e.ohne_hinweis);
    EXPECT_EQ(satz_aus(e).bytes(), satz.bytes());
}

TEST(Fragenentwurf, EineGuteFrageHatKeineBefunde) {
    const std::vector<Fragenentwurf> fragen = {gute_frage()};
    EXPECT_TRUE(entwurf_befunde(fragen, 0).empty()) << entwurf_befunde(fragen, 0).front();
    const Aufgabensatz satz = satz_aus(fragen[0]);
    EXPECT_EQ(satz.feld(Aufgabensatz::ohnehinweis), "X") << "ein eigener Katalog hat zunächst keine Hinweise";
    EXPECT_EQ(satz.feld(Aufgabensatz::status), "");
}

TEST(Fragenentwurf, BefundeWieLeximDatenPruefenUndMehr) {
    struct Fall {
        const char* was;
        Fragenentwurf entwurf;
        std::string befund;
    };
    Fragenentwurf ohne_richtig = gute_frage();
    ohne_richtig.richtig = {};
    Fragenentwurf luecke = gute_frage();
    luecke.antworten[1] = "";
    luecke.antworten[3] = "Der Zoll";
    Fragenentwurf zu_lang = gute_frage(std::string(701, 'x'));
    Fragenentwurf umbruch = gute_frage(std::string(350, 'x') + "\n" + std::string(349, 'x'));
    Fragenentwurf fremd = gute_frage();
    fremd.antworten[2] = "Betrag ≥ 17.500 € → Kleinunternehmer";
    Fragenentwurf leer_richtig = gute_frage();
    leer_richtig.richtig[4] = true;
    Fragenentwurf vier_richtig = gute_frage();
    vier_richtig.antworten[3] = "d";
    vier_richtig.richtig = {true, true, true, true, false, false};
    const std::vector<Fall> faelle = {
        {"keine richtige", ohne_richtig, "die Frage hat keine richtige Antwort"},
        {"Lücke", luecke, "Antwort B ist leer, aber eine spätere Antwort nicht (Lücke)."},
        {"zu lang", zu_lang, "Der Fragetext hat 701 Zeichen; gespeichert werden nur die ersten 700"},
        {"Umbruch zählt zwei", umbruch, "Der Fragetext hat 701 Zeichen"},
        {"nicht in 1252", fremd, "Antwort C: „≥ →“ gibt es in Codepage 1252 nicht"},
        {"richtig auf leerer", leer_richtig, "Feld richtig nennt E, aber Antwort E ist leer."},
        {"vier richtige", vier_richtig, "nennt mehr als drei Antworten"},
        {"leer", Fragenentwurf{}, "Der Fragetext ist leer."},
    };
    for (const auto& fall : faelle) {
        const auto befunde = entwurf_befunde({fall.entwurf}, 0);
        EXPECT_TRUE(enthaelt(befunde, fall.befund)) << fall.was << ": " << (befunde.empty() ? "" : befunde.front());
    }
}

TEST(Fragenentwurf, DieselbeFrageZweimal) {
    const std::vector<Fragenentwurf> fragen = {gute_frage("Wer  schuldet die\nUmsatzsteuer?"), gute_frage("Andere?"),
                                               gute_frage("wer schuldet die umsatzsteuer?")};
    EXPECT_EQ(entwurf_befunde(fragen, 0), std::vector<std::string>{"Denselben Fragetext hat auch Frage 3."});
    EXPECT_EQ(entwurf_befunde(fragen, 2), std::vector<std::string>{"Denselben Fragetext hat auch Frage 1."});
    EXPECT_TRUE(entwurf_befunde(fragen, 1).empty());
}

TEST(Fragenentwurf, AutorenhinweiseWarnenNurDieFrageUndDenKatalog) {
    Fragenentwurf verraten = gute_frage("Wann entsteht die Steuer?");
    verraten.antworten = {"Mit Ablauf des Voranmeldungszeitraums, in dem die Leistung ausgeführt worden ist",
                          "Sofort", "Nie", "", "", ""};
    EXPECT_FALSE(entwurf_hinweise({verraten}, 0).empty()) << "die richtige Antwort ist viel länger";
    EXPECT_TRUE(entwurf_befunde({verraten}, 0).empty()) << "ein Hinweis ist kein Befund";
    EXPECT_TRUE(entwurf_hinweise({gute_frage()}, 0).empty());

    std::vector<Fragenentwurf> immer_a;
    for (int i = 0; i < 8; ++i) immer_a.push_back(gute_frage("Frage " + std::to_string(i) + "?"));
    EXPECT_FALSE(katalog_hinweistexte(immer_a).empty()) << "der Schlüssel steht immer auf A";
    EXPECT_TRUE(katalog_hinweistexte({gute_frage()}).empty()) << "zu wenige Fragen für eine Aussage";
}

TEST(Fragenentwurf, Listenzeile) {
    EXPECT_EQ(listenzeile(gute_frage(), 3), "3 Wer schuldet die Umsatzsteuer?");
    EXPECT_EQ(listenzeile(gute_frage("Erste Zeile\nzweite"), 1), "1 Erste Zeile …");
    EXPECT_EQ(listenzeile(Fragenentwurf{}, 12), "12 (ohne Text)");
    EXPECT_EQ(listenzeile(gute_frage(std::string(100, 'x')), 1), "1 " + std::string(79, 'x') + "…");
}

}  // namespace
}  // namespace lexim
