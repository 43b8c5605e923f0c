// "Fragen einlesen…": the preview of every question, the choice where they go, nothing written before
// "Übernehmen", one more question before an existing catalogue changes; and the boxes instead of a preview for a
// file that cannot be read or is none of the formats.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "extras/einlesefenster.hpp"
#include "extras/lehrerpult.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;

const std::string gift =
    "$CATEGORY: $course$/top/Umsatzsteuer\n"
    "\n"
    "::Satz::Wie hoch ist der Regelsteuersatz? {=19 % ~7 % ~16 %}\n"
    "\n"
    "Welcher Steuersatz gilt für Bücher? {=7 %}\n"
    "\n"
    "$CATEGORY: $course$/top/Lohnsteuer\n"
    "\n"
    "Welche Steuerklasse haben Ledige? {=I ~III ~V}\n";

class Einlesefenstertest : public testhilfe::Fenstertest {
protected:
    void TearDown() override {
        t.dialoge.verwerfen();
        testhilfe::Fenstertest::TearDown();
    }
    std::unique_ptr<Einlesefenster> fenster(const std::string& text = gift, const std::string& name = "berger.gift") {
        return std::make_unique<Einlesefenster>(t.plattform, "\r\n", name, vorschau_lesen(text, name));
    }
    std::vector<std::string> fragetexte(const EigenerKatalog& k) {
        std::vector<std::string> texte;
        for (const auto& s : kataloge.fragen(k)) texte.push_back(s.feld(Aufgabensatz::fragetext));
        return texte;
    }
    testhilfe::Testplattform t;
    Eigenkataloge kataloge{t.dateien};
};

TEST_F(Einlesefenstertest, ZeigtJedeFrageMitAntwortenSchluesselUndGrund) {
    const auto f = fenster();
    EXPECT_EQ(f->kopf->text(),
              QString::fromUtf8("Datei: berger.gift (GIFT): 3 Fragen gelesen, 2 davon übernehmbar, 1 nicht."));
    ASSERT_EQ(f->fragen->topLevelItemCount(), 3);
    QTreeWidgetItem* erste = f->fragen->topLevelItem(0);
    EXPECT_EQ(erste->text(0), "1 (Zeile 3)");
    EXPECT_EQ(erste->text(1), QString::fromUtf8("übernommen, richtig: A"));
    EXPECT_EQ(erste->text(2), "Wie hoch ist der Regelsteuersatz?");
    QStringList kinder;
    for (int i = 0; i < erste->childCount(); ++i) {
        kinder << erste->child(i)->text(0) + "|" + erste->child(i)->text(1) + "|" + erste->child(i)->text(2);
    }
    EXPECT_EQ(kinder, (QStringList{"|Titel|Satz", "|Kategorie|$course$/top/Umsatzsteuer", "A|richtig|19 %",
                                   "B|falsch|7 %", "C|falsch|16 %"}));
    QTreeWidgetItem* zweite = f->fragen->topLevelItem(1);
    EXPECT_EQ(zweite->text(1), QString::fromUtf8("nicht übernommen"));
    EXPECT_EQ(zweite->child(zweite->childCount() - 1)->text(2),
              QString::fromUtf8("Fragetyp shortanswer wird nicht übernommen"));
    ASSERT_EQ(f->uebergangen->count(), 1);
    EXPECT_EQ(f->uebergangen->item(0)->text(),
              QString::fromUtf8("Frage 2 (Zeile 5): Fragetyp shortanswer wird nicht übernommen."));
    ASSERT_EQ(f->kategorien->count(), 2);
    EXPECT_EQ(f->kategorien->item(0)->text(),
              QString::fromUtf8("$course$/top/Umsatzsteuer (1 Frage, Katalog „Umsatzsteuer“)"));
    EXPECT_TRUE(f->ziel_kategorien->isEnabled());
    EXPECT_FALSE(f->ziel_vorhanden->isEnabled()) << "noch kein eigener Katalog";
}

TEST_F(Einlesefenstertest, NichtsWirdGeschriebenBisUebernehmen) {
    const auto f = fenster();
    EXPECT_TRUE(f->ziel_neu->isChecked());
    EXPECT_EQ(f->neuer_name->text(), "berger") << "nach der Datei benannt";
    f->neuer_name->setText("Frau Berger");
    EXPECT_EQ(f->planzeilen->text(), QString::fromUtf8("2 Fragen in den neuen Katalog „Frau Berger“."));
    EXPECT_TRUE(kataloge.liste().empty());
    t.dialoge.erwarte_meldung("Übernommen:\r\n2 Fragen in den neuen Katalog „Frau Berger“.", "Fragen einlesen",
                              stil::information);
    testhilfe::klicken(f->uebernehmen);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    ASSERT_EQ(f->geschrieben().size(), 1u);
    EXPECT_EQ(fragetexte(f->geschrieben()[0]), (std::vector<std::string>{"Wie hoch ist der Regelsteuersatz?",
                                                                         "Welche Steuerklasse haben Ledige?"}));
}

TEST_F(Einlesefenstertest, AbbrechenSchreibtNichts) {
    const auto f = fenster();
    f->show();
    testhilfe::klicken(f->abbrechen);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_TRUE(kataloge.liste().empty());
}

TEST_F(Einlesefenstertest, EinVorhandenerKatalogAendertSichErstNachDerRueckfrage) {
    EigenerKatalog alt = kataloge.anlegen("Steuersätze");
    kataloge.speichern(alt, testhilfe::nummerierte_fragen(4));
    const auto f = fenster();
    ASSERT_TRUE(f->ziel_vorhanden->isEnabled());
    f->ziel_vorhanden->setChecked(true);
    EXPECT_EQ(f->vorhandene->currentText(), QString::fromUtf8("Steuersätze (4 Fragen)"));
    EXPECT_EQ(f->planzeilen->text(), QString::fromUtf8("2 Fragen an den Katalog „Steuersätze“ angehängt."));
    const std::string frage =
        "Diese Kataloge gibt es schon; die Fragen werden an ihr Ende angehängt:\r\n„Steuersätze“: 4 Fragen, dazu 2 "
        "neue\r\n\r\nFortfahren?";
    t.dialoge.erwarte_meldung(frage, "Fragen einlesen", stil::ja_nein + stil::frage, antwort::nein);
    testhilfe::klicken(f->uebernehmen);
    EXPECT_EQ(kataloge.fragenzahl(alt), 4u) << "Nein ändert nichts";
    EXPECT_NE(f->result(), QDialog::Accepted);

    t.dialoge.erwarte_meldung(frage, "Fragen einlesen", stil::ja_nein + stil::frage, antwort::ja)
        .erwarte_meldung(beliebig, "Fragen einlesen", stil::information);
    testhilfe::klicken(f->uebernehmen);
    EXPECT_EQ(kataloge.fragenzahl(alt), 6u);
}

TEST_F(Einlesefenstertest, JedeKategorieInIhrenKatalog) {
    const auto f = fenster();
    f->ziel_kategorien->setChecked(true);
    EXPECT_EQ(f->planzeilen->text(), QString::fromUtf8("1 Frage in den neuen Katalog „Umsatzsteuer“.\n"
                                                       "1 Frage in den neuen Katalog „Lohnsteuer“."));
    t.dialoge.erwarte_meldung(beliebig, "Fragen einlesen", stil::information);
    testhilfe::klicken(f->uebernehmen);
    EXPECT_EQ(kataloge.liste().size(), 2u);
}

TEST_F(Einlesefenstertest, EinUnbrauchbarerNameSperrtUebernehmen) {
    const auto f = fenster();
    f->neuer_name->setText("   ");
    EXPECT_FALSE(f->uebernehmen->isEnabled());
    EXPECT_EQ(f->planzeilen->text(), "Bitte geben Sie einen Namen ein.");
    f->neuer_name->setText("Gut");
    EXPECT_TRUE(f->uebernehmen->isEnabled());
}

TEST_F(Einlesefenstertest, OhneUebernehmbareFrageNurAbbrechen) {
    const auto f = fenster("Nur Text? {=frei}\n", "frei.gift");
    EXPECT_FALSE(f->uebernehmen->isEnabled());
    EXPECT_EQ(f->planzeilen->text(), QString::fromUtf8("Keine Frage der Datei kann übernommen werden."));
}

TEST_F(Einlesefenstertest, EinSchreibfehlerWirdGesagtUndDasFensterBleibt) {
    const auto f = fenster();
    t.dateien.fehlerplan().schreibgeschuetzt = t.ordner.pfad();
    t.dialoge.erwarte_meldung(beliebig, "Fragen einlesen", stil::ausruf);
    testhilfe::klicken(f->uebernehmen);
    EXPECT_NE(f->result(), QDialog::Accepted);
    t.dateien.fehlerplan().schreibgeschuetzt.reset();
    EXPECT_TRUE(kataloge.liste().empty());
}

// ---- the entry of the Extras: the file dialog, the boxes, the preview ----

class Einlesetest : public Einlesefenstertest {
protected:
    Programmzustand zustand;
    Lehrerpult pult{zustand, t.plattform, nullptr};
};

TEST_F(Einlesetest, AbbrechenImDateidialogTutNichts) {
    t.dialoge.erwarte_oeffnen("Fragen einlesen", beliebig, std::nullopt, Lehrerpult::einlesearten);
    pult.fragen_einlesen();
}

TEST_F(Einlesetest, UnlesbareUndFremdeDateienWerdenDeutschGemeldet) {
    const std::string bild = (t.ordner / "bild.gift").string();
    testhilfe::datei_schreiben(bild, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const std::string fehlt = (t.ordner / "fehlt.xml").string();
    const std::string riesig = (t.ordner / "riesig.gift").string();
    testhilfe::datei_schreiben(riesig, "");
    std::filesystem::resize_file(riesig, 64u * 1024 * 1024 + 1);
    t.dialoge
        .erwarte_meldung("Die Datei „" + bild +
                             "“ kann nicht eingelesen werden:\r\nDas Format ist nicht zu erkennen: Die Datei ist weder "
                             "Moodle XML noch GIFT noch Aiken noch eine Textdatei der Diskettenausgabe (.RDO).",
                         "Fragen einlesen", stil::ausruf)
        .erwarte_meldung("Die Datei „" + fehlt + "“ kann nicht eingelesen werden:\r\nDie Datei wurde nicht gefunden.",
                         "Fragen einlesen", stil::ausruf)
        .erwarte_meldung("Die Datei „" + riesig +
                             "“ kann nicht eingelesen werden:\r\nDie Datei ist mit 64,0 MB größer als die 64 MB, die "
                             "eingelesen werden.",
                         "Fragen einlesen", stil::ausruf);
    pult.fragen_einlesen(bild);
    pult.fragen_einlesen(fehlt);
    pult.fragen_einlesen(riesig);
}

TEST_F(Einlesetest, EinKaputtesXmlNenntZeileUndSpalte) {
    const std::string datei = (t.ordner / "kaputt.xml").string();
    testhilfe::datei_schreiben(datei, "<?xml version=\"1.0\"?>\n<quiz>\n  <question>\n</quiz>\n");
    t.dialoge.erwarte_meldung(testhilfe::beliebig, "Fragen einlesen", stil::ausruf);
    pult.fragen_einlesen(datei);
    ASSERT_EQ(t.dialoge.gezeigt().size(), 1u);
    EXPECT_NE(t.dialoge.gezeigt()[0].text.find("Zeile 4, Spalte "), std::string::npos) << t.dialoge.gezeigt()[0].text;
}

TEST_F(Einlesetest, DerGewaehlteDateiOeffnetDieVorschau) {
    const std::string datei = (t.ordner / "berger.gift").string();
    testhilfe::datei_schreiben(datei, gift);
    t.dialoge.erwarte_oeffnen("Fragen einlesen", beliebig, datei);
    QString gesehen;
    testhilfe::bei_modalem_fenster([&](QWidget* w) {
        auto* f = qobject_cast<Einlesefenster*>(w);
        ASSERT_NE(f, nullptr);
        gesehen = f->kopf->text();
        f->reject();
    });
    pult.fragen_einlesen();
    EXPECT_TRUE(gesehen.contains("3 Fragen gelesen")) << gesehen.toStdString();
    EXPECT_TRUE(kataloge.liste().empty());
}

}  // namespace
}  // namespace lexim
