// "Fragen bearbeiten…": the list and the form, every change a step of the undo stack, new, copy, delete and move,
// storing (after asking when something is found), the live checks and hints, and the question before changes are
// lost.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "extras/fragenbearbeitung.hpp"
#include "extras/lehrerpult.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;

constexpr const char* titel = "Fragen bearbeiten";

Aufgabensatz gute(const std::string& text, const std::string& richtig = "A") {
    return testhilfe::frage(text, richtig, {"Der Unternehmer", "Der Kunde", "Das Finanzamt"});
}

class Bearbeitungstest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        ust = kataloge.anlegen("Umsatzsteuer");
        kataloge.speichern(ust, {gute("Erste?"), gute("Zweite?", "B"), gute("Dritte?", "C")});
    }
    void TearDown() override {
        t.dialoge.verwerfen();
        testhilfe::Fenstertest::TearDown();
    }
    std::vector<std::string> texte(const Fragenbearbeitung& f) {
        std::vector<std::string> liste;
        for (const auto& e : f.fragen()) liste.push_back(e.text);
        return liste;
    }
    std::vector<std::string> gespeicherte(const EigenerKatalog& k) {
        std::vector<std::string> liste;
        for (const auto& s : kataloge.fragen(k)) liste.push_back(s.feld(Aufgabensatz::fragetext));
        return liste;
    }
    QStringList befunde(const Fragenbearbeitung& f) {
        QStringList zeilen;
        for (int i = 0; i < f.befunde->count(); ++i) zeilen << f.befunde->item(i)->text();
        return zeilen;
    }
    testhilfe::Testplattform t;
    Eigenkataloge kataloge{t.dateien};
    EigenerKatalog ust;
};

TEST_F(Bearbeitungstest, ZeigtDieFragenDesKatalogs) {
    Fragenbearbeitung f(t.plattform, "\r\n");
    ASSERT_TRUE(f.bereit());
    EXPECT_EQ(f.katalogwahl->currentText(), "Umsatzsteuer");
    ASSERT_EQ(f.liste->count(), 3);
    EXPECT_EQ(f.liste->item(1)->text(), "2 Zweite?");
    EXPECT_EQ(f.aktuelle(), 0);
    EXPECT_EQ(f.fragetext->toPlainText(), "Erste?");
    EXPECT_EQ(f.antworten[1]->toPlainText(), "Der Kunde");
    EXPECT_TRUE(f.richtig[0]->isChecked());
    EXPECT_FALSE(f.richtig[1]->isChecked());
    EXPECT_TRUE(f.antworten[5]->toPlainText().isEmpty());
    EXPECT_FALSE(f.speichern_knopf->isEnabled()) << "nichts geändert";
    f.liste->setCurrentRow(2);
    EXPECT_EQ(f.fragetext->toPlainText(), "Dritte?");
    EXPECT_TRUE(f.richtig[2]->isChecked());
}

TEST_F(Bearbeitungstest, TippenIstEinSchrittDenRueckgaengigZuruecknimmt) {
    Fragenbearbeitung f(t.plattform, "\r\n");
    f.show();
    f.fragetext->setFocus();
    f.fragetext->moveCursor(QTextCursor::End);
    QTest::keyClicks(f.fragetext, " Mit Zusatz");
    EXPECT_EQ(f.fragen()[0].text, "Erste? Mit Zusatz");
    EXPECT_EQ(f.schritte->count(), 1) << "Tippen in einem Feld ist ein Schritt";
    EXPECT_EQ(f.liste->item(0)->text(), "1 Erste? Mit Zusatz");
    testhilfe::klicken(f.richtig[1]);
    EXPECT_EQ(f.schritte->count(), 2) << "ein anderes Feld ist ein neuer Schritt";
    EXPECT_TRUE(f.speichern_knopf->isEnabled());

    testhilfe::klicken(f.rueckgaengig);
    EXPECT_FALSE(f.richtig[1]->isChecked());
    testhilfe::klicken(f.rueckgaengig);
    EXPECT_EQ(f.fragetext->toPlainText(), "Erste?");
    EXPECT_FALSE(f.geaendert()) << "zurück beim gespeicherten Stand";
    testhilfe::klicken(f.wiederholen);
    EXPECT_EQ(f.fragetext->toPlainText(), "Erste? Mit Zusatz");
    f.schritte->setClean();
    f.close();
}

TEST_F(Bearbeitungstest, StrgZImTextfeldGehoertDemEditor) {
    Fragenbearbeitung f(t.plattform, "\r\n");
    f.show();
    QApplication::setActiveWindow(&f);
    f.liste->setCurrentRow(1);
    testhilfe::klicken(f.richtig[2]);
    f.fragetext->setFocus();
    QTest::keyClick(f.fragetext, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(f.fragen()[1].richtig[2]) << "Strg+Z nimmt den letzten Schritt des Editors zurück";
    QTest::keyClick(f.fragetext, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(f.fragen()[1].richtig[2]);
    f.schritte->setClean();
    f.close();
}

TEST_F(Bearbeitungstest, NeuKopierenLoeschenVerschiebenUndZurueck) {
    Fragenbearbeitung f(t.plattform, "\r\n");
    f.waehlen(1);
    testhilfe::klicken(f.neu_knopf);
    EXPECT_EQ(texte(f), (std::vector<std::string>{"Erste?", "Zweite?", "", "Dritte?"})) << "hinter der gewählten";
    EXPECT_EQ(f.aktuelle(), 2);
    EXPECT_EQ(f.liste->item(2)->text(), "3 (ohne Text)  [Befund]");
    testhilfe::klicken(f.loeschen_knopf);
    EXPECT_EQ(texte(f), (std::vector<std::string>{"Erste?", "Zweite?", "Dritte?"}));
    f.waehlen(0);
    testhilfe::klicken(f.kopieren_knopf);
    EXPECT_EQ(texte(f), (std::vector<std::string>{"Erste?", "Erste?", "Zweite?", "Dritte?"}));
    testhilfe::klicken(f.runter_knopf);
    EXPECT_EQ(texte(f), (std::vector<std::string>{"Erste?", "Zweite?", "Erste?", "Dritte?"}));
    EXPECT_EQ(f.aktuelle(), 2) << "die verschobene bleibt gewählt";
    testhilfe::klicken(f.hoch_knopf);
    testhilfe::klicken(f.hoch_knopf);
    EXPECT_FALSE(f.hoch_knopf->isEnabled()) << "die erste kann nicht weiter hinauf";
    for (int i = 0; i < 6; ++i) f.schritte->undo();
    EXPECT_EQ(texte(f), (std::vector<std::string>{"Erste?", "Zweite?", "Dritte?"})) << "alles zurückgenommen";
    EXPECT_FALSE(f.geaendert());
}

TEST_F(Bearbeitungstest, SpeichernSchreibtDenKatalog) {
    Fragenbearbeitung f(t.plattform, "\r\n");
    f.waehlen(2);
    testhilfe::klicken(f.loeschen_knopf);
    f.waehlen(0);
    f.antworten[2]->setPlainText("Das Bundeszentralamt");
    testhilfe::klicken(f.speichern_knopf);
    EXPECT_FALSE(f.geaendert());
    EXPECT_FALSE(f.speichern_knopf->isEnabled());
    EXPECT_EQ(gespeicherte(ust), (std::vector<std::string>{"Erste?", "Zweite?"}));
    EXPECT_EQ(kataloge.fragen(ust)[0].antwort(2), "Das Bundeszentralamt");
    EXPECT_EQ(kataloge.fragen(ust)[1].bytes(), gute("Zweite?", "B").bytes()) << "eine unberührte Frage bleibt gleich";
}

TEST_F(Bearbeitungstest, BefundeUndHinweiseLaufenMitUndWarnenNur) {
    Fragenbearbeitung f(t.plattform, "\r\n");
    f.show();
    EXPECT_EQ(befunde(f), QStringList{"Frage 1: keine Befunde, keine Hinweise."});
    testhilfe::klicken(f.richtig[0]);  // no right answer any more
    EXPECT_TRUE(befunde(f).contains(
        QString::fromUtf8("Befund zu Frage 1: Feld richtig ist leer: die Frage hat keine richtige Antwort.")))
        << befunde(f).join("\n").toStdString();
    EXPECT_EQ(f.liste->item(0)->text(), "1 Erste?  [Befund]");
    testhilfe::klicken(f.richtig[0]);
    f.antworten[0]->setPlainText("Der leistende Unternehmer, der die Lieferung im Inland gegen Entgelt ausführt");
    bool hinweis = false;
    for (const QString& zeile : befunde(f)) hinweis |= zeile.startsWith("Hinweis zu Frage 1: ");
    EXPECT_TRUE(hinweis) << befunde(f).join("\n").toStdString();

    f.fragetext->setPlainText("Zweite?");
    EXPECT_TRUE(befunde(f).contains("Befund zu Frage 1: Denselben Fragetext hat auch Frage 2."));
    const std::string vorher = testhilfe::datei_lesen(t.ordner / "eigene/K001.DAT");
    t.dialoge.erwarte_meldung(
        "2 Fragen haben Befunde (Frage 1, 2); so gespeichert zeigen die Fenster sie, wie sie sind.\r\n\r\nTrotzdem "
        "speichern?",
        titel, stil::ja_nein + stil::frage, antwort::nein);
    testhilfe::klicken(f.speichern_knopf);
    EXPECT_EQ(testhilfe::datei_lesen(t.ordner / "eigene/K001.DAT"), vorher) << "Nein speichert nichts";
    t.dialoge.erwarte_meldung(beliebig, titel, stil::ja_nein + stil::frage, antwort::ja);
    testhilfe::klicken(f.speichern_knopf);
    EXPECT_EQ(gespeicherte(ust)[0], "Zweite?") << "ein Befund sperrt nicht";
    f.close();
}

TEST_F(Bearbeitungstest, SchliessenMitAenderungenFragt) {
    Fragenbearbeitung f(t.plattform, "\r\n");
    f.show();
    f.fragetext->setPlainText("Geändert?");
    const std::string frage = "Die Änderungen an „Umsatzsteuer“ speichern?";
    t.dialoge.erwarte_meldung(frage, titel, stil::ja_nein_abbrechen + stil::frage, antwort::abbrechen);
    testhilfe::klicken(f.schliessen);
    EXPECT_TRUE(f.isVisible());
    t.dialoge.erwarte_meldung(frage, titel, stil::ja_nein_abbrechen + stil::frage, antwort::nein);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(gespeicherte(ust)[0], "Erste?") << "Nein verwirft";
}

TEST_F(Bearbeitungstest, EinAndererKatalogErstNachDerFrage) {
    EigenerKatalog ao = kataloge.anlegen("Abgabenordnung");
    kataloge.speichern(ao, {gute("AO?")});
    Fragenbearbeitung f(t.plattform, "\r\n", ust.dateiname);
    EXPECT_EQ(f.katalogwahl->currentText(), "Umsatzsteuer");
    f.fragetext->setPlainText("Geändert?");
    t.dialoge.erwarte_meldung(beliebig, titel, stil::ja_nein_abbrechen + stil::frage, antwort::abbrechen);
    f.katalogwahl->setCurrentIndex(0);
    EXPECT_EQ(f.katalogwahl->currentText(), "Umsatzsteuer") << "Abbrechen bleibt";
    t.dialoge.erwarte_meldung(beliebig, titel, stil::ja_nein_abbrechen + stil::frage, antwort::ja);
    f.katalogwahl->setCurrentIndex(0);
    EXPECT_EQ(texte(f), std::vector<std::string>{"AO?"});
    EXPECT_EQ(gespeicherte(ust)[0], "Geändert?") << "Ja hat gespeichert";
    EXPECT_EQ(f.schritte->count(), 0) << "die Schritte gehören zum Katalog";
}

TEST_F(Bearbeitungstest, EinSpeicherfehlerVerliertNichts) {
    Fragenbearbeitung f(t.plattform, "\r\n");
    f.fragetext->setPlainText("Neu?");
    t.dateien.fehlerplan().schreibfehler_nach = 0;
    t.dialoge.erwarte_meldung(beliebig, titel, stil::ausruf);
    testhilfe::klicken(f.speichern_knopf);
    t.dateien.fehlerplan().schreibfehler_nach = -1;
    EXPECT_TRUE(f.geaendert()) << "die Änderung ist noch da";
    EXPECT_EQ(gespeicherte(ust)[0], "Erste?");
    EXPECT_NE(t.dialoge.gezeigt().back().text.find("Die Datei ist unverändert"), std::string::npos);
    testhilfe::klicken(f.speichern_knopf);
    EXPECT_EQ(gespeicherte(ust)[0], "Neu?");
}

TEST_F(Bearbeitungstest, EinLeererKatalogBeginntMitNeu) {
    const EigenerKatalog leer = kataloge.anlegen("Leer");
    Fragenbearbeitung f(t.plattform, "\r\n", leer.dateiname);
    EXPECT_EQ(f.liste->count(), 0);
    EXPECT_FALSE(f.fragetext->isEnabled());
    EXPECT_FALSE(f.loeschen_knopf->isEnabled());
    testhilfe::klicken(f.neu_knopf);
    EXPECT_TRUE(f.fragetext->isEnabled());
    f.fragetext->setPlainText("Die erste Frage?");
    EXPECT_EQ(texte(f), std::vector<std::string>{"Die erste Frage?"});
    f.schritte->setClean();
}

TEST_F(Bearbeitungstest, OhneEigenenKatalogSagtDerEintragWoManEinenAnlegt) {
    kataloge.loeschen(ust);
    Programmzustand zustand;
    Lehrerpult pult(zustand, t.plattform, nullptr);
    t.dialoge.erwarte_meldung(
        "Es gibt noch keinen eigenen Katalog.\r\n\r\nLegen Sie unter „Extras → Eigene Kataloge …“ einen an, oder "
        "lesen Sie unter „Extras → Fragen einlesen …“ Fragen in einen neuen ein.",
        titel, stil::information);
    pult.fragen_bearbeiten();
}

}  // namespace
}  // namespace lexim
