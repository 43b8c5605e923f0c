// The import with its report: what `lexim-daten einlesen` prints and an import preview shows, on small files of
// each format.

#include <gtest/gtest.h>

#include "katalog/austausch/einlesen.hpp"

namespace lexim {
namespace {

// Every question handed on, with its record or its reason.
struct Gesammelt {
    std::vector<Einlesefrage> fragen;
    Einlesebericht bericht;
};

Gesammelt einlesen(const std::string& text, std::optional<Fremdformat> format = std::nullopt) {
    Gesammelt g;
    g.bericht = fragen_einlesen(text, {format}, [&](Einlesefrage& frage) { g.fragen.push_back(frage); });
    return g;
}

std::vector<std::string> zeilen(const Einlesebericht& bericht) {
    std::vector<std::string> aus;
    for (const auto& vermerk : bericht.vermerke) aus.push_back(vermerk.zeile_text());
    return aus;
}

TEST(Einlesen, BerichtMitZeileGrundUndKategorie) {
    const auto g = einlesen(
        "$CATEGORY: $course$/top/Umsatzsteuer\n"
        "\n"
        "::Satz::Wie hoch ist der Regelsteuersatz?{=19 % ~7 % ~16 %}\n"
        "\n"
        "::WF::Die Erde ist rund.{T}\n"
        "\n"
        "$CATEGORY: $course$/top/Umsatzsteuer/Vorsteuer\n"
        "\n"
        "::Teil::Was ist abziehbar?{=Vorsteuer ~%50%Hälfte ~Nichts ~}\n"
        "\n"
        "::Drittel::Welche drei?{~%33%a ~%33%b ~%34%c ~d}\n");
    const Einlesebericht& b = g.bericht;
    ASSERT_FALSE(b.fehler) << b.fehler->what();
    EXPECT_EQ(b.format, Fremdformat::gift);
    EXPECT_EQ(b.kategorien,
              (std::vector<std::string>{"$course$/top/Umsatzsteuer", "$course$/top/Umsatzsteuer/Vorsteuer"}));
    EXPECT_EQ(zeilen(b),
              (std::vector<std::string>{
                  "Frage 2 „WF“ (Zeile 5) übergangen: Fragetyp truefalse wird nicht übernommen.",
                  "Frage 3 „Teil“ (Zeile 9) geändert: Antwort B mit 50 % als falsch übernommen (richtig ist nur, was "
                  "die volle Punktzahl gibt); leere Antwort D weggelassen.",
                  "Frage 4 „Drittel“ (Zeile 11) Hinweis: Moodle nimmt die Bewertung 33 % von Antwort A nicht an (nur "
                  "Werte wie 50 %, 33,33333 %, 25 %); Moodle nimmt die Bewertung 33 % von Antwort B nicht an (nur "
                  "Werte wie 50 %, 33,33333 %, 25 %); Moodle nimmt die Bewertung 34 % von Antwort C nicht an (nur "
                  "Werte wie 50 %, 33,33333 %, 25 %).",
              }));
    EXPECT_EQ(b.zusammenfassung(), "3 Fragen übernommen, davon 1 geändert; 1 übergangen.");
    EXPECT_EQ(b.vermerke[1].kategorie, "$course$/top/Umsatzsteuer/Vorsteuer");

    ASSERT_EQ(g.fragen.size(), 4u) << "jede Frage, auch die übergangene, für die Vorschau";
    EXPECT_EQ(g.fragen[0].frage.kategorie, "$course$/top/Umsatzsteuer");
    EXPECT_EQ(g.fragen[0].satz->feld(Aufgabensatz::richtig), "A");
    EXPECT_EQ(g.fragen[1].grund, "Fragetyp truefalse wird nicht übernommen");
    EXPECT_FALSE(g.fragen[1].satz);
    EXPECT_EQ(g.fragen[2].satz->feld(Aufgabensatz::richtig), "A");
    EXPECT_EQ(g.fragen[2].frage.antworten.size(), 4u) << "die Frage, wie die Datei sie hat";
    EXPECT_EQ(g.fragen[3].satz->feld(Aufgabensatz::richtig), "ABC");
}

TEST(Einlesen, DerAufruferKannEineFrageAblehnen) {
    const auto bericht = fragen_einlesen("F\nA. a\nB. b\nC. c\nANSWER: B\n", {}, [](Einlesefrage& frage) {
        frage.satz.reset();
        frage.grund = "passt nicht in das Ziel";
    });
    EXPECT_EQ(bericht.uebernommen, 0u);
    EXPECT_EQ(zeilen(bericht), std::vector<std::string>{"Frage 1 (Zeile 1) übergangen: passt nicht in das Ziel."});
}

TEST(Einlesen, DieDateiAlsGanzesAbgelehnt) {
    struct Fall {
        const char* name;
        std::string text;
        std::size_t zeile;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"leer", " \n\t\n", 0, "Die Datei ist leer."},
        {"kein Format", "Liebe Klasse,\nhier die Fragen.\n", 0,
         "Das Format ist nicht zu erkennen, die Datei ist weder Moodle XML noch GIFT noch Aiken (--format "
         "moodle|gift|aiken gibt es vor)."},
        {"kaputtes XML", "<quiz>\n<question type=\"multichoice\"><name></question>\n</quiz>", 2,
         "Die Datei ist kein wohlgeformtes XML: End-Tag passt nicht zum offenen Element, oder ein Element wird nicht "
         "geschlossen."},
    };
    for (const Fall& fall : faelle) {
        const auto g = einlesen(fall.text);
        ASSERT_TRUE(g.bericht.fehler) << fall.name;
        EXPECT_EQ(g.bericht.fehler->zeile(), fall.zeile) << fall.name;
        EXPECT_EQ(std::string(g.bericht.fehler->what()), fall.meldung) << fall.name;
    }
    EXPECT_EQ(groesse_pruefen(einlesegrenze_bytes), std::nullopt);
    EXPECT_EQ(groesse_pruefen(87u * 1024 * 1024 + 1),
              "Die Datei ist mit 87,0 MB größer als die 64 MB, die eingelesen werden.");
}

// A file of more questions than the limit is refused when the first question beyond it is reached.
TEST(Einlesen, HoechstensHunderttausendFragen) {
    const std::string frage = "F\nA. a\nB. b\nC. c\nANSWER: A\n";
    std::string text;
    for (std::size_t i = 0; i <= einlesegrenze_fragen; ++i) text += frage;
    std::size_t gesehen = 0;
    const auto bericht = fragen_einlesen(text, {}, [&](Einlesefrage&) { ++gesehen; });
    ASSERT_TRUE(bericht.fehler);
    EXPECT_EQ(std::string(bericht.fehler->what()),
              "Die Datei hält mehr als 100.000 Fragen, so viele werden nicht eingelesen.");
    EXPECT_EQ(bericht.fehler->zeile(), 5 * einlesegrenze_fragen + 1);
    EXPECT_EQ(gesehen, einlesegrenze_fragen);
    text.resize(text.size() - frage.size());  // one question less: read in full
    EXPECT_FALSE(fragen_einlesen(text, {}, {}).fehler);
}

}  // namespace
}  // namespace lexim
