// "Eigene Kataloge…": the list of own catalogues, new, rename and delete after asking, the hint help file and the
// contents text, and the question about changes not yet taken over.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "extras/katalogverwaltung.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;
using testhilfe::existiert;

constexpr const char* titel = "Eigene Kataloge";
constexpr int frage_drei = stil::ja_nein_abbrechen + stil::frage;

class Katalogverwaltungstest : public testhilfe::Fenstertest {
protected:
    void TearDown() override {
        t.dialoge.verwerfen();
        testhilfe::Fenstertest::TearDown();
    }
    QStringList zeilen(const Katalogverwaltung& f) {
        QStringList texte;
        for (int i = 0; i < f.liste->count(); ++i) texte << f.liste->item(i)->text();
        return texte;
    }
    testhilfe::Testplattform t;
    Eigenkataloge kataloge{t.dateien};
};

TEST_F(Katalogverwaltungstest, OhneKatalogNurNeuUndSchliessen) {
    Katalogverwaltung f(t.plattform, "\r\n");
    EXPECT_EQ(f.liste->count(), 0);
    EXPECT_TRUE(f.neu->isEnabled());
    EXPECT_TRUE(f.schliessen->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{f.umbenennen, f.loeschen, f.bearbeiten, f.uebernehmen_knopf,
                                                      f.hinweise, f.inhalt}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
}

TEST_F(Katalogverwaltungstest, ZeigtJedenKatalogMitSeinerFragenzahl) {
    kataloge.speichern(kataloge.anlegen("Umsatzsteuer Übungen"), testhilfe::nummerierte_fragen(12));
    kataloge.speichern(kataloge.anlegen("Abgabenordnung"), testhilfe::nummerierte_fragen(1));
    Katalogverwaltung f(t.plattform, "\r\n");
    EXPECT_EQ(zeilen(f), (QStringList{"Abgabenordnung (1 Frage)", QString::fromUtf8("Umsatzsteuer Übungen (12 Fragen)")}));
    EXPECT_EQ(f.liste->currentRow(), 0);
    EXPECT_EQ(f.fragenzahl->text(), "1 Frage");
}

TEST_F(Katalogverwaltungstest, NeuFragtNachEinemFreienNamen) {
    kataloge.anlegen("Abgabenordnung");
    Katalogverwaltung f(t.plattform, "\r\n");
    t.dialoge.erwarte_eingabe("Name des neuen Katalogs:", "Neuer Katalog", "abgabenordnung")
        .erwarte_eingabe("Es gibt schon einen eigenen Katalog „Abgabenordnung“.\r\n\r\nName des neuen Katalogs:",
                         "Neuer Katalog", "Buchungssätze");
    testhilfe::klicken(f.neu);
    EXPECT_EQ(zeilen(f), (QStringList{"Abgabenordnung (0 Fragen)", QString::fromUtf8("Buchungssätze (0 Fragen)")}));
    EXPECT_EQ(f.liste->currentRow(), 1) << "der neue Katalog ist gewählt";
    EXPECT_TRUE(existiert(t.ordner / "eigene/K002.DAT"));

    t.dialoge.erwarte_eingabe("Name des neuen Katalogs:", "Neuer Katalog", std::nullopt);
    testhilfe::klicken(f.neu);
    EXPECT_EQ(f.liste->count(), 2) << "Abbrechen legt nichts an";
}

TEST_F(Katalogverwaltungstest, UmbenennenBietetDenAltenNamenAn) {
    kataloge.anlegen("Alt");
    Katalogverwaltung f(t.plattform, "\r\n");
    t.dialoge.erwarte_eingabe("Neuer Name für „Alt“:", "Katalog umbenennen", "Neu", "Alt");
    testhilfe::klicken(f.umbenennen);
    EXPECT_EQ(zeilen(f), QStringList{"Neu (0 Fragen)"});
    EXPECT_EQ(kataloge.liste().front().name, "Neu");
}

TEST_F(Katalogverwaltungstest, LoeschenFragtMitNeinAlsVorgabe) {
    kataloge.speichern(kataloge.anlegen("Weg"), testhilfe::nummerierte_fragen(7));
    Katalogverwaltung f(t.plattform, "\r\n");
    const std::string frage =
        "Den Katalog „Weg“ mit 7 Fragen löschen?\r\n\r\nDie Fragen und der Inhaltstext gehen dabei verloren; das "
        "lässt sich nicht rückgängig machen.";
    const int stil_loeschen = stil::ja_nein + stil::ausruf + stil::zweiter_knopf;
    t.dialoge.erwarte_meldung(frage, "Katalog löschen", stil_loeschen, antwort::nein);
    testhilfe::klicken(f.loeschen);
    EXPECT_EQ(f.liste->count(), 1);
    EXPECT_TRUE(existiert(t.ordner / "eigene/K001.DAT"));
    t.dialoge.erwarte_meldung(frage, "Katalog löschen", stil_loeschen, antwort::ja);
    testhilfe::klicken(f.loeschen);
    EXPECT_EQ(f.liste->count(), 0);
    EXPECT_FALSE(existiert(t.ordner / "eigene/K001.DAT"));
}

TEST_F(Katalogverwaltungstest, HinweiseUndInhaltstextWerdenUebernommen) {
    kataloge.anlegen("Einkommensteuer");
    Katalogverwaltung f(t.plattform, "\r\n");
    f.hinweise->setCurrentIndex(1);
    f.inhalt->setPlainText(QString::fromUtf8("§§ 1 - 10 EStG"));
    testhilfe::klicken(f.uebernehmen_knopf);
    const EigenerKatalog k = kataloge.liste().front();
    EXPECT_EQ(k.hinweis, Hinweisquelle::elk);
    EXPECT_EQ(kataloge.inhalt(k), "§§ 1 - 10 EStG");
    f.close();
}

TEST_F(Katalogverwaltungstest, EinWechselFragtNachNichtUebernommenenAenderungen) {
    kataloge.anlegen("Erster");
    kataloge.anlegen("Zweiter");
    Katalogverwaltung f(t.plattform, "\r\n");
    f.inhalt->setPlainText("Neuer Text");
    const std::string frage = "Die Änderungen an „Erster“ (Hinweise, Inhaltstext) übernehmen?";

    t.dialoge.erwarte_meldung(frage, titel, frage_drei, antwort::abbrechen);
    f.liste->setCurrentRow(1);
    EXPECT_EQ(f.liste->currentRow(), 0) << "Abbrechen bleibt beim ersten";
    EXPECT_EQ(f.inhalt->toPlainText(), "Neuer Text");

    t.dialoge.erwarte_meldung(frage, titel, frage_drei, antwort::ja);
    f.liste->setCurrentRow(1);
    EXPECT_EQ(f.liste->currentRow(), 1);
    EXPECT_EQ(kataloge.inhalt(*kataloge.finden("Erster")), "Neuer Text");
    EXPECT_EQ(kataloge.inhalt(*kataloge.finden("Zweiter")), "");
    EXPECT_EQ(f.inhalt->toPlainText(), "");

    f.inhalt->setPlainText("Verworfen");
    t.dialoge.erwarte_meldung("Die Änderungen an „Zweiter“ (Hinweise, Inhaltstext) übernehmen?", titel, frage_drei,
                              antwort::nein);
    f.liste->setCurrentRow(0);
    EXPECT_EQ(f.inhalt->toPlainText(), "Neuer Text");
    EXPECT_EQ(kataloge.inhalt(*kataloge.finden("Zweiter")), "");
}

TEST_F(Katalogverwaltungstest, SchliessenMitAenderungenFragtZuerst) {
    kataloge.anlegen("Erster");
    Katalogverwaltung f(t.plattform, "\r\n");
    f.show();
    f.inhalt->setPlainText("Noch nicht übernommen");
    t.dialoge.erwarte_meldung(beliebig, titel, frage_drei, antwort::abbrechen);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible()) << "Abbrechen lässt das Fenster offen";
    t.dialoge.erwarte_meldung(beliebig, titel, frage_drei, antwort::ja);
    testhilfe::klicken(f.schliessen);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(kataloge.inhalt(kataloge.liste().front()), "Noch nicht übernommen");
}

TEST_F(Katalogverwaltungstest, EinSchreibgeschuetzterOrdnerWirdGemeldet) {
    Katalogverwaltung f(t.plattform, "\r\n");
    t.dateien.fehlerplan().schreibgeschuetzt = t.ordner.pfad();
    t.dialoge.erwarte_eingabe("Name des neuen Katalogs:", "Neuer Katalog", "Gesperrt")
        .erwarte_meldung(
            "Der Katalog „Gesperrt“ kann nicht angelegt werden:\r\n„eigene“: Der Zugriff wurde verweigert (schreibgeschützt?).",
            titel, stil::ausruf);
    testhilfe::klicken(f.neu);
    EXPECT_EQ(f.liste->count(), 0);
}

TEST_F(Katalogverwaltungstest, FragenBearbeitenOeffnetDenGewaehltenKatalog) {
    kataloge.anlegen("Erster");
    Katalogverwaltung f(t.plattform, "\r\n");
    std::vector<std::string> bearbeitet;
    EXPECT_TRUE(f.bearbeiten->isHidden()) << "ohne Bearbeitung kein Knopf";
    f.bearbeiten_erlauben([&](const EigenerKatalog& k) {
        bearbeitet.push_back(k.name);
        kataloge.speichern(k, testhilfe::nummerierte_fragen(3));
    });
    EXPECT_FALSE(f.bearbeiten->isHidden());
    testhilfe::klicken(f.bearbeiten);
    EXPECT_EQ(bearbeitet, std::vector<std::string>{"Erster"});
    EXPECT_EQ(zeilen(f), QStringList{"Erster (3 Fragen)"}) << "die neue Fragenzahl";
}

}  // namespace
}  // namespace lexim
