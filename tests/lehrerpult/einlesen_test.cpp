// The import into own catalogues: the preview of a file (every question taken or not, with its place and the
// reason), the plan of where the questions go, and the writing, which changes a catalogue only as planned.

#include <gtest/gtest.h>

#include "kern/fragenschluessel.hpp"
#include "lehrerpult/einlesen.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

const std::string gift =
    "// Eine Sammlung von Frau Berger\n"
    "$CATEGORY: $course$/top/Umsatzsteuer\n"
    "\n"
    "::Satz::Wie hoch ist der Regelsteuersatz? {=19 % ~7 % ~16 %}\n"
    "\n"
    "Welcher Steuersatz gilt für Bücher? {=7 %}\n"
    "\n"
    "$CATEGORY: $course$/top/Lohnsteuer\n"
    "\n"
    "Welche Steuerklasse haben Ledige? {=I ~III ~V}\n"
    "\n"
    "Wer trägt die Lohnsteuer? {=der Arbeitnehmer ~der Arbeitgeber ~das Finanzamt}\n"
    "\n"
    "Die Lohnsteuer ist eine Erhebungsform der Einkommensteuer. {T}\n";

std::vector<std::string> gruende(const Einlesevorschau& v) {
    std::vector<std::string> liste;
    for (const auto& f : v.fragen) {
        if (!f.satz) liste.push_back(f.bezeichnung() + ": " + f.grund);
    }
    return liste;
}

TEST(Einlesevorschau, GiftMitKategorienUndNichtGenommenenFragen) {
    const Einlesevorschau v = vorschau_lesen(gift, "berger.gift");
    EXPECT_EQ(v.format, "GIFT");
    ASSERT_EQ(v.fragen.size(), 5u);
    EXPECT_EQ(v.genommen(), 3u);
    EXPECT_EQ(gruende(v), (std::vector<std::string>{"Frage 2 (Zeile 6): Fragetyp shortanswer wird nicht übernommen",
                                                    "Frage 5 (Zeile 14): Fragetyp truefalse wird nicht übernommen"}));
    const Vorschaufrage& erste = v.fragen[0];
    EXPECT_EQ(erste.bezeichnung(), "Frage 1 „Satz“ (Zeile 4)");
    EXPECT_EQ(erste.text, "Wie hoch ist der Regelsteuersatz?");
    ASSERT_EQ(erste.antworten.size(), 3u);
    EXPECT_TRUE(erste.antworten[0].richtig);
    ASSERT_TRUE(erste.satz);
    EXPECT_EQ(erste.satz->feld(Aufgabensatz::richtig), "A");
    EXPECT_EQ(erste.satz->feld(Aufgabensatz::antwortb), "7 %");
    EXPECT_EQ(v.kategorien, (std::vector<std::string>{"$course$/top/Umsatzsteuer", "$course$/top/Lohnsteuer"}));
    EXPECT_EQ(v.fragen[3].kategorie, "$course$/top/Lohnsteuer");
}

TEST(Einlesevorschau, AikenMitDemSchluessel) {
    const Einlesevorschau v = vorschau_lesen(
        "Wer schuldet die Umsatzsteuer?\nA. Der Kunde\nB. Der Unternehmer\nC. Das Finanzamt\nANSWER: B\n", "a.txt");
    EXPECT_EQ(v.format, "Aiken");
    ASSERT_EQ(v.fragen.size(), 1u);
    ASSERT_TRUE(v.fragen[0].satz);
    EXPECT_EQ(v.fragen[0].satz->feld(Aufgabensatz::richtig), "B");
    EXPECT_EQ(v.fragen[0].zeile, 1u);
    EXPECT_TRUE(v.kategorien.empty());
}

TEST(Einlesevorschau, DiskettentextWieBeimBereitstellen) {
    std::string text = testhilfe::rdo_zeile("Erste Frage", "B", "12") + testhilfe::rdo_zeile("Ohne Schluessel", "") +
                       "\"\",\"1\",\"\",\"A\",\"\",\"\",\"Abgebrochen\",\"a\"\r\n";
    const Einlesevorschau v = vorschau_lesen(text, "UST1.RDO");
    EXPECT_EQ(v.format, "Textdatei der Diskettenausgabe");
    ASSERT_EQ(v.fragen.size(), 2u);
    ASSERT_TRUE(v.fragen[0].satz);
    EXPECT_EQ(v.fragen[0].satz->feld(Aufgabensatz::hilfenr), "12") << "die Felder des Katalogs bleiben";
    EXPECT_EQ(v.fragen[1].grund, "keine richtige Antwort");
    EXPECT_EQ(v.fragen[1].zeile, 2u);
    ASSERT_EQ(v.hinweise.size(), 1u);
    EXPECT_EQ(v.hinweise[0].rfind("Zeile 3: ", 0), 0u) << v.hinweise[0];
    EXPECT_NE(v.hinweise[0].find("Die Fragen ab dieser Zeile fehlen"), std::string::npos) << "gesagt, nicht still";
}

TEST(Einlesevorschau, EinDiskettentextInUtf8WirdUmgesetzt) {
    const Einlesevorschau v = vorschau_lesen(testhilfe::rdo_zeile("Gewerbesteuer für Ärzte?", "A"), "x.rdo");
    ASSERT_TRUE(v.fragen[0].satz);
    EXPECT_EQ(v.fragen[0].satz->feld(Aufgabensatz::fragetext), "Gewerbesteuer für Ärzte?");
    ASSERT_EQ(v.hinweise.size(), 1u);
}

TEST(Einlesevorschau, EineDateiDieNichtIstWasSieSeinSollWirdDeutschAbgewiesen) {
    struct Fall {
        std::string bytes, name, text;
        std::size_t zeile;
    };
    const std::vector<Fall> faelle = {
        {" \n\t\n", "leer.gift", "Die Datei ist leer.", 0},
        {"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", "bild.gift",
         "Das Format ist nicht zu erkennen: Die Datei ist weder Moodle XML noch GIFT noch Aiken noch eine Textdatei "
         "der Diskettenausgabe (.RDO).",
         0},
        {"<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\">\n</quiz>\n", "kaputt.xml", "", 4},
    };
    for (const auto& fall : faelle) {
        try {
            vorschau_lesen(fall.bytes, fall.name);
            ADD_FAILURE() << fall.name << " wurde angenommen";
        } catch (const Einlesefehler& fehler) {
            if (!fall.text.empty()) {
                EXPECT_EQ(std::string(fehler.what()), fall.text) << fall.name;
            }
            EXPECT_EQ(fehler.zeile(), fall.zeile) << fall.name;
        }
    }
}

TEST(Einlesevorschau, KatalognamenAusKategorieUndDatei) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"$course$/top/Umsatzsteuer", "Umsatzsteuer"},
        {"$course$/top", ""},
        {"top/Steuern/ Lohnsteuer ", "Lohnsteuer"},
        {"Standard für Klasse 11", "Standard für Klasse 11"},
        {"Steuern//", "Steuern"},
        {"", ""},
        {std::string(70, 'x'), std::string(60, 'x')},
    };
    for (const auto& [kategorie, name] : faelle) EXPECT_EQ(katalogname_aus_kategorie(kategorie), name) << kategorie;
    EXPECT_EQ(katalogname_aus_datei("/home/berger/Fragen Lohnsteuer.gift"), "Fragen Lohnsteuer");
    EXPECT_EQ(katalogname_aus_datei("C:\\Kurs\\ust.xml"), "ust");
}

class Einleseplantest : public ::testing::Test {
protected:
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    Eigenkataloge kataloge{dateien};
    Einlesevorschau vorschau = vorschau_lesen(gift, "berger.gift");

    std::vector<std::string> fragetexte(const EigenerKatalog& k) {
        std::vector<std::string> texte;
        for (const auto& s : kataloge.fragen(k)) texte.push_back(s.feld(Aufgabensatz::fragetext));
        return texte;
    }
};

TEST_F(Einleseplantest, InEinenNeuenKatalog) {
    const Einleseplan plan = einlesen_planen(vorschau, kataloge, {Einleseziel::Art::neu, "Frau Berger", ""});
    ASSERT_FALSE(plan.fehler);
    EXPECT_EQ(plan.beschreibung(), std::vector<std::string>{"3 Fragen in den neuen Katalog „Frau Berger“."});
    EXPECT_TRUE(kataloge.liste().empty()) << "geplant ist noch nichts geschrieben";
    const auto geschrieben = einlesen_ausfuehren(vorschau, plan, kataloge);
    ASSERT_EQ(geschrieben.size(), 1u);
    EXPECT_EQ(fragetexte(geschrieben[0]),
              (std::vector<std::string>{"Wie hoch ist der Regelsteuersatz?", "Welche Steuerklasse haben Ledige?",
                                        "Wer trägt die Lohnsteuer?"}));
}

TEST_F(Einleseplantest, EinUngueltigerNameWirdGesagtUndNichtsGeschrieben) {
    kataloge.anlegen("Frau Berger");
    const Einleseplan leer = einlesen_planen(vorschau, kataloge, {Einleseziel::Art::neu, "  ", ""});
    EXPECT_EQ(leer.fehler, "Bitte geben Sie einen Namen ein.");
    const Einleseplan vergeben = einlesen_planen(vorschau, kataloge, {Einleseziel::Art::neu, "frau berger", ""});
    EXPECT_EQ(vergeben.fehler, "Es gibt schon einen eigenen Katalog „Frau Berger“.")
        << "ein neuer Katalog ist neu; anhängen ist die andere Wahl";
}

TEST_F(Einleseplantest, AnEinenVorhandenenOhneDoppelteFragen) {
    const EigenerKatalog lst = kataloge.anlegen("Lohnsteuer");
    std::vector<Aufgabensatz> alte = testhilfe::nummerierte_fragen(2);
    alte.push_back(*vorschau.fragen[2].satz);  // "Welche Steuerklasse …" is there already
    kataloge.speichern(lst, alte);
    const Einleseplan plan = einlesen_planen(vorschau, kataloge, {Einleseziel::Art::vorhanden, "", lst.dateiname});
    ASSERT_FALSE(plan.fehler);
    EXPECT_EQ(plan.beschreibung(),
              std::vector<std::string>{"2 Fragen an den Katalog „Lohnsteuer“ angehängt (1 Frage ist schon darin und "
                                       "wird nicht doppelt übernommen)."});
    einlesen_ausfuehren(vorschau, plan, kataloge);
    EXPECT_EQ(fragetexte(lst), (std::vector<std::string>{"Frage 1", "Frage 2", "Welche Steuerklasse haben Ledige?",
                                                        "Wie hoch ist der Regelsteuersatz?",
                                                        "Wer trägt die Lohnsteuer?"}))
        << "die alten Fragen unverändert vorn, die neuen dahinter in der Folge der Datei";
}

TEST_F(Einleseplantest, JedeKategorieInIhrenKatalog) {
    kataloge.speichern(kataloge.anlegen("lohnsteuer"), testhilfe::nummerierte_fragen(1));
    const std::string ohne = "Ohne Kategorie? {=ja ~nein ~weiß nicht}\n\n";
    const Einlesevorschau gemischt = vorschau_lesen(ohne + gift, "berger.gift");
    const Einleseplan plan =
        einlesen_planen(gemischt, kataloge, {Einleseziel::Art::je_kategorie, "Frau Berger", ""});
    ASSERT_FALSE(plan.fehler);
    EXPECT_EQ(plan.beschreibung(), (std::vector<std::string>{"1 Frage in den neuen Katalog „Frau Berger“.",
                                                             "1 Frage in den neuen Katalog „Umsatzsteuer“.",
                                                             "2 Fragen an den Katalog „lohnsteuer“ angehängt."}));
    EXPECT_EQ(einlesen_ausfuehren(gemischt, plan, kataloge).size(), 3u);
    EXPECT_EQ(kataloge.liste().size(), 3u);
    EXPECT_EQ(kataloge.fragenzahl(*kataloge.finden("Lohnsteuer")), 3u);
}

TEST_F(Einleseplantest, DieselbeFrageZweimalInDerDateiKommtEinmal) {
    const Einlesevorschau doppelt =
        vorschau_lesen("Q? {=a ~b ~c}\n\nQ? {=a ~b ~c}\n\nQ? {=b ~a ~c}\n", "doppelt.gift");
    const Einleseplan plan = einlesen_planen(doppelt, kataloge, {Einleseziel::Art::neu, "D", ""});
    ASSERT_EQ(plan.ziele.size(), 1u);
    EXPECT_EQ(plan.ziele[0].fragen, (std::vector<std::size_t>{0, 2})) << "andere Antworten: eine andere Frage";
    EXPECT_EQ(plan.ziele[0].doppelt, std::vector<std::size_t>{1});
}

TEST_F(Einleseplantest, EinSchreibfehlerLaesstDenVorhandenenKatalogWieErWar) {
    const EigenerKatalog lst = kataloge.anlegen("Lohnsteuer");
    kataloge.speichern(lst, testhilfe::nummerierte_fragen(2));
    const std::string vorher = testhilfe::datei_lesen(ordner / "eigene/K001.DAT");
    const Einleseplan plan = einlesen_planen(vorschau, kataloge, {Einleseziel::Art::vorhanden, "", lst.dateiname});
    dateien.fehlerplan().schreibfehler_nach = 0;
    EXPECT_THROW(einlesen_ausfuehren(vorschau, plan, kataloge), Dateifehler);
    dateien.fehlerplan().schreibfehler_nach = -1;
    EXPECT_EQ(testhilfe::datei_lesen(ordner / "eigene/K001.DAT"), vorher);
}

TEST_F(Einleseplantest, EinNeuerKatalogDerNichtGeschriebenWerdenKannBleibtNicht) {
    const Einleseplan plan = einlesen_planen(vorschau, kataloge, {Einleseziel::Art::neu, "Neu", ""});
    // The folder, the empty file and the index (two writes each for the file and the index) succeed; then writing
    // the questions fails, once.
    dateien.fehlerplan().schreibfehler_nach = 5;
    dateien.fehlerplan().schreibfehler_einmal = true;
    EXPECT_THROW(einlesen_ausfuehren(vorschau, plan, kataloge), Dateifehler);
    EXPECT_TRUE(testhilfe::existiert(ordner / "eigene/kataloge.ini")) << "der Fehler kam erst beim Speichern";
    EXPECT_TRUE(kataloge.liste().empty());
}

}  // namespace
}  // namespace lexim
