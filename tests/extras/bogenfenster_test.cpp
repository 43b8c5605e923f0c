// "Prüfungsbogen drucken…": the choice of topic, number and start value; the sheet of a disc topic staged as a topic
// start stages it and saved as PDF (read back with pdftotext), the print dialog, and the boxes when the module is
// missing or the file exists.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>

#include "extras/bogenfenster.hpp"
#include "katalog/themen.hpp"
#include "lehrerpult/druckmodul.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/pdftext.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;

constexpr const char* titel = "Prüfungsbogen drucken";

int themenstelle(const char* schluessel) {
    for (std::size_t i = 0; i < themen.size(); ++i) {
        if (std::string(themen[i].schluessel) == schluessel) return static_cast<int>(i);
    }
    return -1;
}

class Bogenfenstertest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        zustand.laufwerk = "D";
        zustand.nl = "\r\n";
        std::vector<Aufgabensatz> saetze;
        for (int i = 1; i <= 12; ++i) {
            saetze.push_back(testhilfe::frage("Körperschaftsteuer Frage " + std::to_string(i) + "?", i % 2 ? "A" : "BC",
                                              {"Ja", "Nein", "Vielleicht"}));
        }
        testhilfe::katalog_schreiben(t.ordner / "laufwerke/D/kvt/KST.DAT", saetze);
    }
    void TearDown() override {
        t.dialoge.verwerfen();
        testhilfe::Fenstertest::TearDown();
    }
    std::unique_ptr<Bogenfenster> fenster(std::vector<std::filesystem::path> orte = {
                                              testhilfe::programmordner_des_builds() / druckbibliothek}) {
        return std::make_unique<Bogenfenster>(zustand, t.plattform, std::move(orte), [this] { ++gefragt; });
    }
    testhilfe::Testplattform t;
    Programmzustand zustand;
    int gefragt = 0;  // the drive was asked for
};

TEST_F(Bogenfenstertest, VorgabenWiePruefenEins) {
    Eigenkataloge(t.dateien).anlegen("Abgabenordnung");
    const auto f = fenster();
    EXPECT_EQ(f->thema->count(), 17) << "die 16 Themen der CD und der eigene Katalog";
    EXPECT_EQ(f->thema->itemText(0), "Umsatzsteuer I");
    EXPECT_EQ(f->thema->itemText(16), "Abgabenordnung (eigener Katalog)");
    EXPECT_EQ(f->fragen->value(), 20);
    EXPECT_EQ(f->startwert->value(), 12 * 3600) << "die Sekunden seit Mitternacht";
}

TEST_F(Bogenfenstertest, EinThemaDerCdAlsPdf) {
    const auto f = fenster();
    f->thema->setCurrentIndex(themenstelle("kst"));
    f->fragen->setValue(5);
    f->startwert->setValue(4711);
    const std::string ziel = (t.ordner / "bogen.pdf").string();
    t.dialoge.erwarte_speichern("Prüfungsbogen als PDF speichern", beliebig, ziel, "PDF-Dateien (*.pdf)")
        .erwarte_meldung("Der Prüfungsbogen ist gespeichert:\r\n" + ziel +
                             "\r\n\r\nStartwert 4711, 5 Fragen, Lösungen auf der letzten Seite.",
                         titel, stil::information);
    testhilfe::klicken(f->pdf_knopf);
#ifdef _WIN32  // pdftotext is a program of the host: under Windows the sheet is only seen to be a PDF
    EXPECT_EQ(testhilfe::datei_lesen(ziel).rfind("%PDF-", 0), 0u);
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "KST.DAT")) << "die Arbeitsdatei ist wieder weg";
    return;
#endif
    const std::string text = testhilfe::pdf_text(ziel);
    EXPECT_NE(text.find("Prüfungsbogen: Körperschaftsteuer"), std::string::npos) << text;
    EXPECT_NE(text.find("Lösungen: Körperschaftsteuer"), std::string::npos);
    const Pruefungsbogen erwartet =
        bogen_ziehen(testhilfe::saetze_lesen(t.ordner / "laufwerke/D/kvt/KST.DAT"), 5, 4711, "Körperschaftsteuer");
    EXPECT_NE(text.find(erwartet.fragen[0].text), std::string::npos) << "die erste gezogene Frage";
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "KST.DAT")) << "die Arbeitsdatei ist wieder weg";
    EXPECT_EQ(zustand.datei, "");
    EXPECT_EQ(gefragt, 0) << "das Laufwerk ist bekannt";
}

TEST_F(Bogenfenstertest, OhneBekanntesLaufwerkWirdErstGefragt) {
    zustand.laufwerk = "?";
    const auto f = fenster();
    f->thema->setCurrentIndex(themenstelle("kst"));
    t.dialoge.erwarte_meldung(beliebig, "FEHLER 71", stil::ok_abbrechen + stil::stopp, antwort::abbrechen);
    EXPECT_FALSE(f->als_pdf_speichern());
    EXPECT_EQ(gefragt, 1);
}

TEST_F(Bogenfenstertest, EinEigenerKatalogUndEineVorhandeneDatei) {
    Eigenkataloge kataloge(t.dateien);
    kataloge.speichern(kataloge.anlegen("Abgabenordnung"), testhilfe::nummerierte_fragen(3));
    const auto f = fenster();
    f->thema->setCurrentIndex(16);
    const std::string ziel = (t.ordner / "ao.pdf").string();
    testhilfe::datei_schreiben(ziel, "alt");
    t.dialoge.erwarte_meldung("Der Katalog „Abgabenordnung“ enthält nur 3 Fragen; der Bogen hat 3.", titel,
                              stil::information)
        .erwarte_speichern("Prüfungsbogen als PDF speichern", beliebig, ziel)
        .erwarte_meldung("Die Datei „" + ziel + "“ gibt es schon.\r\n\r\nErsetzen?", titel,
                         stil::ja_nein + stil::frage + stil::zweiter_knopf, antwort::nein);
    EXPECT_FALSE(f->als_pdf_speichern());
    EXPECT_EQ(testhilfe::datei_lesen(ziel), "alt") << "Nein ersetzt nichts";
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "E_K001.DAT"));
}

TEST_F(Bogenfenstertest, DerDruckdialogKannAbgebrochenWerden) {
    LEXIM_NUR_POSIX("Windows zeigt seinen eigenen Druckdialog, kein Qt-Fenster");
    const auto f = fenster();
    f->thema->setCurrentIndex(themenstelle("kst"));
    f->fragen->setValue(10);
    QString dialogname;
    testhilfe::bei_modalem_fenster([&](QWidget* w) {
        dialogname = w->objectName();
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    });
    EXPECT_FALSE(f->drucken());
    EXPECT_EQ(dialogname, "Druckdialog");
    EXPECT_TRUE(t.dialoge.gezeigt().empty()) << "abgebrochen ist kein Fehler";
}

TEST_F(Bogenfenstertest, OhneDruckbibliothekEineMeldung) {
    const auto f = fenster({t.ordner / "nirgends" / druckbibliothek});
    t.dialoge.erwarte_meldung(beliebig, titel, stil::stopp);
    EXPECT_FALSE(f->als_pdf_speichern());
    EXPECT_NE(t.dialoge.gezeigt().front().text.find(std::string(druckbibliothek) + " fehlt"), std::string::npos);
}

}  // namespace
}  // namespace lexim
