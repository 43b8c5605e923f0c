// The class on the main window, with the class service's test double: the status line instead of boxes, the tick,
// the password asked once at start, "Kl&asse…" with its check of the connection, and "Klassenüber&sicht…" for a
// teacher's login with its tables and saved files. A build without the class connection says so in the dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <thread>

#include "anwendung/menue.hpp"
#include "extras/klassenbedienung.hpp"
#include "extras/klassendialog.hpp"
#include "extras/klassenuebersicht.hpp"
#include "klasse/klasse.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "testhilfe/testklasse.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;
using testhilfe::ereignisse_bis;

Klassenstand stand(Klassenstand::Lage lage, long long wartend, Klassenrolle rolle = Klassenrolle::unbekannt) {
    Klassenstand s;
    s.lage = lage;
    s.wartend = wartend;
    s.rolle = rolle;
    s.klasse = "2b";
    return s;
}

class KlasseImFenster : public testhilfe::Fenstertest {
protected:
    void TearDown() override {
        if (menue.isVisible()) menue.menuend();
        testhilfe::Fenstertest::TearDown();
    }
    Klassenbedienung& bedienung() { return *menue.klassenbedienung(); }

    testhilfe::Testplattform t;
    Programmzustand zustand;
    testhilfe::TestKlasse klasse;  // outlives the window, as in the application
    Menue menue{zustand, t.plattform};
};

TEST_F(KlasseImFenster, OhneKlasseKeineZeileUndKeinTakt) {
    EXPECT_FALSE(menue.mnuklasse->isEnabled()) << "bis die Klasse angeschlossen ist";
    menue.klasse_anschliessen(klasse);
    EXPECT_TRUE(menue.mnuklasse->isEnabled());
    EXPECT_FALSE(menue.mnuklassensicht->isEnabled());
    EXPECT_FALSE(menue.statusBar()->isVisibleTo(&menue));
    EXPECT_FALSE(bedienung().uhr()->isActive()) << "ohne Klasse weckt den Trainer keine Uhr";
}

TEST_F(KlasseImFenster, DieZeileZeigtWasWartetUndJederTaktBewegtDieWarteschlange) {
    klasse.zustand = stand(Klassenstand::Lage::nicht_verbunden, 37);
    klasse.zustand.grund = "Der Server ist nicht erreichbar (Connection refused).";
    menue.klasse_anschliessen(klasse);
    EXPECT_TRUE(bedienung().uhr()->isActive());
    EXPECT_EQ(bedienung().uhr()->interval(), 1000);
    bedienung().takt();
    EXPECT_EQ(klasse.takte, 1);
    EXPECT_TRUE(menue.statusBar()->isVisibleTo(&menue));
    EXPECT_EQ(bedienung().statuszeile()->text(), "Klasse: nicht verbunden, 37 Antworten warten");
    EXPECT_EQ(bedienung().statuszeile()->toolTip(), "Der Server ist nicht erreichbar (Connection refused).");
    EXPECT_FALSE(menue.mnuklassensicht->isEnabled());
    EXPECT_TRUE(t.dialoge.gezeigt().empty()) << "keine Box";

    // A result of the sender brings the next tick at once (posted from its thread).
    klasse.zustand = stand(Klassenstand::Lage::verbunden, 0, Klassenrolle::lehrer);
    std::thread([&] { klasse.aenderung(); }).join();
    ASSERT_TRUE(ereignisse_bis([&] { return klasse.takte == 2; }));
    EXPECT_EQ(bedienung().statuszeile()->text(),
              QString::fromUtf8("Klasse: verbunden (Lehreranmeldung), alle Antworten gesendet"));
    EXPECT_TRUE(menue.mnuklassensicht->isEnabled()) << "die Übersicht für eine Lehreranmeldung";
}

TEST_F(KlasseImFenster, DasKennwortWirdEinmalGefragt) {
    klasse.zustand = stand(Klassenstand::Lage::kennwort_fehlt, 2);
    menue.klasse_anschliessen(klasse);
    t.dialoge.erwarte_eingabe("Der Server der Klasse „2b“ verlangt ein Kennwort.\r\n\r\nKennwort (gilt bis zum Ende "
                              "dieser Sitzung; dauerhaft steht es in der Kennwortdatei von PostgreSQL):",
                              "Klasse", std::string("geheim"));
    bedienung().takt();
    ASSERT_FALSE(t.dialoge.gezeigt().empty());
    EXPECT_TRUE(t.dialoge.gezeigt().back().kennwort) << "eine Box, die das Getippte nicht zeigt";
    EXPECT_EQ(klasse.kennwoerter, std::vector<std::string>{"geheim"});
    bedienung().takt();  // still missing (say the password was wrong): no second box
    EXPECT_EQ(t.dialoge.gezeigt().size(), 1u);
    EXPECT_EQ(bedienung().statuszeile()->text(), QString::fromUtf8("Klasse: Kennwort fehlt (Extras, Klasse…), 2 Antworten warten"));
}

TEST_F(KlasseImFenster, EinrichtenPruefenUndUebernehmen) {
    klasse.vorhanden = {"schule", "", "", "", "anna", "2b"};
    Klassendialog dialog(klasse, t.dialoge);
    EXPECT_EQ(dialog.verbindung->text(), "schule");
    EXPECT_EQ(dialog.benutzer->text(), "anna");
    EXPECT_EQ(dialog.kennwort->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.kennwort->text().isEmpty()) << "ein Kennwort wird nie vorgegeben";

    dialog.server->setText(" db.schule.example ");
    dialog.kennwort->setText("geheim");
    dialog.testen();
    ASSERT_EQ(klasse.geprueft.size(), 1u);
    EXPECT_EQ(klasse.geprueft[0].first.server, "db.schule.example");
    EXPECT_EQ(klasse.geprueft[0].second, "geheim");
    EXPECT_FALSE(dialog.testknopf->isEnabled()) << "bis die Prüfung zurück ist";
    EXPECT_EQ(dialog.ergebnis->text(), QString::fromUtf8("Die Verbindung wird geprüft …"));
    std::thread([&] { klasse.pruefung_beenden({false, "Der Server ist nicht erreichbar (timeout).", {}}); }).join();
    ASSERT_TRUE(ereignisse_bis([&] { return dialog.testknopf->isEnabled(); }));
    EXPECT_EQ(dialog.ergebnis->text(), "Keine Verbindung: Der Server ist nicht erreichbar (timeout).");

    klasse.abweisung = "Die Verbindungsangabe enthält ein Kennwort.";
    t.dialoge.erwarte_meldung("Die Verbindungsangabe enthält ein Kennwort.", "Klasse", stil::ausruf);
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "bleibt offen";
    klasse.abweisung.clear();
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(klasse.uebernommen.size(), 2u);
    EXPECT_EQ(klasse.uebernommen[1].first, (Klassenangaben{"schule", "db.schule.example", "", "", "anna", "2b"}));
    EXPECT_EQ(klasse.uebernommen[1].second, "geheim");
}

TEST_F(KlasseImFenster, DerDialogEinerAusgabeOhneKlassenverbindung) {
    klasse.mit_klasse = false;
    Klassendialog dialog(klasse, t.dialoge);
    EXPECT_EQ(dialog.hinweis->text(), QString::fromUtf8(klasse_nicht_enthalten));
    EXPECT_FALSE(dialog.verbindung->isEnabled());
    EXPECT_FALSE(dialog.testknopf->isEnabled());
    dialog.accept();
    EXPECT_TRUE(klasse.uebernommen.empty());
}

Klassenbericht bericht() {
    Klassenbericht b;
    b.klasse = "2b";
    b.erstellt = "2025-03-20T08:15:00";
    b.teilnehmer = {"anna", "ben", "carla"};
    b.themen = {{"anna", "UST1.DAT", "Umsatzsteuer", 10, 8, 9, 12, "2025-03-12T12:09:00"},
                {"ben", "UST1.DAT", "Umsatzsteuer", 6, 4, 5, 8, "2025-03-05T10:00:00"}};
    Problemfrage f;
    f.schluessel = "0123456789abcdef";
    f.datei = "UST1.DAT";
    f.thema = "Umsatzsteuer";
    f.fragetext = "Wer schuldet die Umsatzsteuer?";
    f.antworten = {"Der Unternehmer", "Der Käufer", "", "", "", ""};
    f.richtig = "A";
    f.teilnehmer = 2;
    f.verfehlt = 2;
    f.antwortzahl = 3;
    f.falsch_meist = "B";
    f.falsch_meist_zahl = 2;
    b.problemfragen = {f};
    b.wochen = {{"2025-03-03", 16, 12, 14, 20, 2}};
    return b;
}

TEST_F(KlasseImFenster, DieUebersichtLaedtNebenherUndZeigtDieTabellen) {
    Klassenuebersicht fenster(klasse, t.dialoge, t.dateien, "\r\n");
    fenster.ab->setChecked(true);
    fenster.von->setDate(QDate(2025, 3, 1));
    fenster.laden();
    EXPECT_EQ(klasse.berichte_von, std::vector<std::string>{"2025-03-01"});
    EXPECT_EQ(fenster.stand->text(), QString::fromUtf8("Der Bericht der Klasse wird geladen …"));
    EXPECT_FALSE(fenster.als_html->isEnabled());
    std::thread([&] { klasse.bericht_liefern({true, "", bericht()}); }).join();
    ASSERT_TRUE(ereignisse_bis([&] { return fenster.bericht().has_value(); }));
    EXPECT_EQ(fenster.stand->text(), QString::fromUtf8("Klasse 2b · alle Antworten · 3 Teilnehmer, 16 Antworten · "
                                                       "Stand 20.03.2025 08:15\nOhne Antwort: carla"));
    ASSERT_EQ(fenster.teilnehmer->rowCount(), 2);
    EXPECT_EQ(fenster.teilnehmer->item(0, 0)->text(), "anna");
    EXPECT_EQ(fenster.teilnehmer->item(0, 3)->text(), QString::fromUtf8("80,0 %"));
    EXPECT_EQ(fenster.teilnehmer->item(0, 5)->text(), "12.03.2025 12:09");
    ASSERT_EQ(fenster.themen->rowCount(), 1);
    EXPECT_EQ(fenster.themen->item(0, 2)->text(), "2");
    EXPECT_EQ(fenster.themen->item(0, 5)->text(), QString::fromUtf8("70,0 %"));
    ASSERT_EQ(fenster.fragen->rowCount(), 1);
    EXPECT_EQ(fenster.fragen->item(0, 2)->text(), "2 von 2");
    EXPECT_EQ(fenster.fragen->item(0, 4)->text(), QString::fromUtf8("B – Der Käufer (2-mal)"));
    ASSERT_EQ(fenster.wochen->rowCount(), 1);
    EXPECT_EQ(fenster.wochen->item(0, 0)->text(), "KW 10");

    // The answer of an older reading, after a newer one was asked for, is dropped.
    fenster.laden();
    auto aeltere = std::exchange(klasse.offener_bericht, {});
    fenster.laden();
    aeltere({false, "veraltet", {}});
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.stand->text(), QString::fromUtf8("Der Bericht der Klasse wird geladen …"));
}

TEST_F(KlasseImFenster, DerBerichtWirdAlsHtmlGespeichert) {
    Klassenuebersicht fenster(klasse, t.dialoge, t.dateien, "\r\n");
    fenster.laden();
    klasse.bericht_liefern({true, "", bericht()});
    ASSERT_TRUE(ereignisse_bis([&] { return fenster.bericht().has_value(); }));
    const std::string ziel = (t.ordner / "bericht.html").string();
    t.dialoge.erwarte_speichern("Klassenübersicht", beliebig, ziel, "HTML-Dateien (*.html)");
    t.dialoge.erwarte_meldung("Der Bericht der Klasse wurde in die Datei „" + ziel + "“ geschrieben.",
                              "Klassenübersicht", stil::information);
    fenster.speichern(true);
    const std::string html = testhilfe::datei_lesen(t.ordner / "bericht.html");
    EXPECT_NE(html.find("<h1>Klassenbericht „2b“</h1>"), std::string::npos);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_TRUE(QString::fromStdString(t.dialoge.gezeigt().front().vorgabe).endsWith("/Klassenbericht-2b.html"))
        << "der Vorschlag nach der Klasse: " << t.dialoge.gezeigt().front().vorgabe;
}

TEST_F(KlasseImFenster, EinFehlerDesBerichtsStehtImFenster) {
    Klassenuebersicht fenster(klasse, t.dialoge, t.dateien, "\r\n");
    fenster.laden();
    klasse.bericht_liefern({false, "Die Klassenübersicht gibt es für eine Lehreranmeldung.", {}});
    ASSERT_TRUE(ereignisse_bis([&] { return fenster.aktualisieren->isEnabled(); }));
    EXPECT_EQ(fenster.stand->text(), QString::fromUtf8("Der Bericht kann nicht gelesen werden: Die Klassenübersicht "
                                                       "gibt es für eine Lehreranmeldung."));
    EXPECT_FALSE(fenster.als_html->isEnabled());
}

}  // namespace
}  // namespace lexim
