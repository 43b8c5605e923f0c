// The printed test sheet as PDF, made by the print module and read back as text with pdftotext (poppler-utils):
// A4, the head, the questions with their letters and umlauts, a page number on every page, the key on a page of its
// own that matches the draw, the same sheet for the same start value; and `lexim-daten bogen`'s messages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "katalog/themen.hpp"
#include "lehrerpult/druckmodul.hpp"
#include "lehrerpult/pruefungsbogen.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/pdftext.hpp"
#include "testhilfe/tempordner.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> modul_des_builds() { return {testhilfe::programmordner_des_builds() / druckbibliothek}; }

using testhilfe::pdf_info;
using testhilfe::pdf_text;

// Questions with umlauts and long texts: a sheet of several pages.
std::vector<Aufgabensatz> katalog(int n) {
    std::vector<Aufgabensatz> saetze;
    for (int i = 1; i <= n; ++i) {
        const std::string richtig = i % 3 == 0 ? "AC" : (i % 2 == 0 ? "B" : "D");
        saetze.push_back(testhilfe::frage(
            "Frage Nummer " + std::to_string(i) + " zur Körperschaftsteuer: Welche Aussagen über Gewinnausschüttungen "
                "an Gesellschafter treffen zu, wenn die Überlassung unentgeltlich erfolgt?",
            richtig,
            {"Antwort Ä" + std::to_string(i), "Antwort Ö" + std::to_string(i), "Antwort Ü" + std::to_string(i),
             "Antwort ß" + std::to_string(i)}));
    }
    return saetze;
}

class Bogentest : public ::testing::Test {
protected:
    int aufrufen(const std::vector<std::string>& argumente, const std::vector<fs::path>& orte = modul_des_builds()) {
        std::ostringstream a, f;
        const int ende = datenwerkzeug(argumente, a, f, ordner.pfad(), {}, nullptr, orte);
        aus = a.str();
        fehler = f.str();
        return ende;
    }
    testhilfe::TempOrdner ordner;
    std::string aus, fehler;
};

TEST_F(Bogentest, EinBogenAufA4MitKopfFragenSeitenzahlenUndLoesungen) {
    const auto saetze = katalog(60);
    testhilfe::katalog_schreiben(ordner / "KST.DAT", saetze);
    ASSERT_EQ(aufrufen({"bogen", "KST.DAT", "bogen.pdf", "--fragen", "30", "--startwert", "4711"}), 0) << fehler;
    EXPECT_EQ(aus, "KST.DAT -> bogen.pdf: 30 von 60 Fragen, Startwert 4711 (mit --startwert 4711 derselbe Bogen).\n");
    const fs::path pdf = ordner / "bogen.pdf";
    EXPECT_NE(pdf_info(pdf).find("595 x 842 pts (A4)"), std::string::npos) << pdf_info(pdf);
    const int seiten = testhilfe::pdf_seiten(pdf);
    ASSERT_GE(seiten, 3);

    const std::string erste = pdf_text(pdf, 1, 1);
    for (const char* teil : {"Prüfungsbogen: Körperschaftsteuer", "Name:", "Datum:", "Klasse:", "30 Fragen"}) {
        EXPECT_NE(erste.find(teil), std::string::npos) << teil << "\n" << erste;
    }
    const Pruefungsbogen gezogen = bogen_ziehen(saetze, 30, 4711, "Körperschaftsteuer");
    const std::string ganz = pdf_text(pdf);
    // Every question once, in the order of the draw, with its four answers and their letters.
    std::size_t stelle = 0;
    for (std::size_t i = 0; i < gezogen.fragen.size(); ++i) {
        const std::string nummer = "Frage Nummer " + std::to_string(gezogen.fragen[i].satznummer) + " zur";
        const std::size_t da = ganz.find(nummer, stelle);
        ASSERT_NE(da, std::string::npos) << "Frage " << i + 1 << " des Bogens: " << nummer;
        stelle = da;
        EXPECT_NE(ganz.find("Antwort Ü" + std::to_string(gezogen.fragen[i].satznummer)), std::string::npos);
    }
    for (int s = 1; s <= seiten; ++s) {
        const std::string seite = pdf_text(pdf, s, s);
        EXPECT_NE(seite.find("Seite " + std::to_string(s) + " von " + std::to_string(seiten)), std::string::npos)
            << "Seite " << s;
    }
    // The key on the last page, and nowhere a question there.
    const std::string letzte = pdf_text(pdf, seiten, seiten);
    EXPECT_NE(letzte.find("Lösungen: Körperschaftsteuer"), std::string::npos) << letzte;
    EXPECT_EQ(letzte.find("Frage Nummer"), std::string::npos) << "eine Seite nur für die Lösungen";
    EXPECT_NE(letzte.find("höchstens " + std::to_string(gezogen.maxpunkte) + " Punkte"), std::string::npos);
    // Each number with its letters, "7. A, C", in the order of the sheet.
    std::string einzeilig = " " + letzte;
    for (char& c : einzeilig) c = c == '\n' ? ' ' : c;
    for (std::size_t i = 0; i < gezogen.fragen.size(); ++i) {
        const std::regex muster("\\s" + std::to_string(i + 1) + "\\.\\s+([A-F](, [A-F])*)");
        std::smatch treffer;
        ASSERT_TRUE(std::regex_search(einzeilig, treffer, muster)) << "Frage " << i + 1 << " im Schlüssel";
        EXPECT_EQ(treffer[1].str(), schluessel_text(gezogen.fragen[i].richtig)) << "Frage " << i + 1;
    }
}

TEST_F(Bogentest, DerselbeStartwertDerselbeBogen) {
    testhilfe::katalog_schreiben(ordner / "X.DAT", katalog(20));
    ASSERT_EQ(aufrufen({"bogen", "X.DAT", "a.pdf", "--fragen=5", "--startwert=99", "--titel", "Klausur 11b"}), 0);
    ASSERT_EQ(aufrufen({"bogen", "X.DAT", "b.pdf", "--fragen=5", "--startwert=99", "--titel", "Klausur 11b"}), 0);
    ASSERT_EQ(aufrufen({"bogen", "X.DAT", "c.pdf", "--fragen=5", "--startwert=100", "--titel", "Klausur 11b"}), 0);
    EXPECT_EQ(pdf_text(ordner / "a.pdf"), pdf_text(ordner / "b.pdf"));
    EXPECT_NE(pdf_text(ordner / "a.pdf"), pdf_text(ordner / "c.pdf"));
    EXPECT_NE(pdf_text(ordner / "a.pdf").find("Prüfungsbogen: Klausur 11b"), std::string::npos);
}

TEST_F(Bogentest, MeldungenDesBefehls) {
    testhilfe::katalog_schreiben(ordner / "KLEIN.DAT", katalog(3));
    testhilfe::katalog_schreiben(ordner / "LEER.DAT", {});
    EXPECT_EQ(aufrufen({"bogen", "KLEIN.DAT", "k.pdf", "--startwert", "1"}), 0);
    EXPECT_EQ(fehler, "lexim-daten: KLEIN.DAT enthält nur 3 Fragen; der Bogen hat 3.\n");
    EXPECT_EQ(aufrufen({"bogen", "LEER.DAT", "l.pdf"}), 1);
    EXPECT_EQ(fehler, "lexim-daten: LEER.DAT enthält keine Fragen. l.pdf wurde nicht geschrieben.\n");
    EXPECT_FALSE(testhilfe::existiert(ordner / "l.pdf"));
    EXPECT_EQ(aufrufen({"bogen", "FEHLT.DAT", "f.pdf"}), 1);
    EXPECT_NE(fehler.find("FEHLT.DAT kann nicht gelesen werden"), std::string::npos) << fehler;
    for (const std::vector<std::string>& falsch :
         std::vector<std::vector<std::string>>{{"bogen", "KLEIN.DAT", "k.pdf", "--fragen", "0"},
                                               {"bogen", "KLEIN.DAT", "k.pdf", "--fragen", "zehn"},
                                               {"bogen", "KLEIN.DAT", "k.pdf", "--startwert", "-1"},
                                               {"bogen", "KLEIN.DAT", "k.pdf", "--startwert", "4294967296"},
                                               {"bogen", "KLEIN.DAT", "k.pdf", "--fragen"},
                                               {"bogen", "KLEIN.DAT"}}) {
        EXPECT_EQ(aufrufen(falsch), 2) << falsch.back();
    }
}

TEST_F(Bogentest, OhneDruckbibliothekEineDeutscheMeldung) {
    testhilfe::katalog_schreiben(ordner / "X.DAT", katalog(3));
    EXPECT_EQ(aufrufen({"bogen", "X.DAT", "x.pdf"}, {ordner / "nirgends" / druckbibliothek}), 1);
    EXPECT_NE(fehler.find("Der Prüfungsbogen kann nicht gesetzt werden: Die Datei liblexim-druck.so fehlt"),
              std::string::npos)
        << fehler;
    EXPECT_FALSE(testhilfe::existiert(ordner / "x.pdf"));
}

TEST_F(Bogentest, DasGebauteWerkzeugFindetDieBibliothekNebenSichUndSchreibtAufDieStandardausgabe) {
    testhilfe::katalog_schreiben(ordner / "UST1.DAT", katalog(5));
    const auto lauf = testhilfe::programm_ausfuehren(testhilfe::gebautes_programm("lexim-daten"),
                                                     {"bogen", "UST1.DAT", "-", "--startwert", "3", "--fragen", "5"},
                                                     ordner.pfad());
    EXPECT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus.rfind("%PDF-", 0), 0u) << "das PDF auf der Standardausgabe";
    EXPECT_EQ(lauf.fehler,
              "lexim-daten: UST1.DAT -> Standardausgabe: 5 von 5 Fragen, Startwert 3 (mit --startwert 3 derselbe "
              "Bogen).\n")
        << "keine Meldung von Qt";
    testhilfe::datei_schreiben(ordner / "aus.pdf", lauf.aus);
    EXPECT_NE(pdf_text(ordner / "aus.pdf").find("Prüfungsbogen: Umsatzsteuer I"), std::string::npos)
        << "das Thema der CD zum Dateinamen";
}

}  // namespace
}  // namespace lexim
