// The progress chart window on a history in the temp data folder: one window, its table equal to the history's
// figures, its series, the keyboard, following the sessions that end while it is open; and the boxes instead
// of a window when there is nothing to show or the history cannot be read.

#include <gtest/gtest.h>

#include <QAbstractSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTest>

#include "extras/diagrammladen.hpp"
#include "extras/extras.hpp"
#include "extras/fortschrittsfenster.hpp"
#include "extras/planeinstellungsdialog.hpp"
#include "anwendung/menue.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "testhilfe/verlaufsbau.hpp"
#include "text/pfadtext.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;

// The chart's library as the build puts it beside the program.
std::vector<std::filesystem::path> diagramm_des_builds() {
    return {testhilfe::programmordner_des_builds() / diagrammbibliothek};
}

bool sichtbar(QObject* reihe) { return qobject_cast<QAbstractSeries*>(reihe)->isVisible(); }

const std::string keiner =
    "Es gibt noch keinen Lernverlauf.\r\n\r\nEr zeigt jede Übung und Prüfung, die bis zu ihrem Ergebnis bearbeitet "
    "wurde.";

Sitzungsbeginn uebung_ust2() {
    Sitzungsbeginn b;
    b.thema = "Umsatzsteuer, §§ 2, 3, und § 3a UStG";
    b.datei = "UST2.DAT";
    b.fragen = 20;
    b.moeglich = 30;
    return b;
}

class Fortschrittstest : public testhilfe::Fenstertest {
protected:
    void SetUp() override { extras.diagrammorte = diagramm_des_builds(); }
    void TearDown() override {
        if (extras.fenster()) extras.fenster()->close();
        testhilfe::Fenstertest::TearDown();
    }
    // UST1.DAT: an exercise at 10:00 (4 of 5 points, grade 3) and a test I at 10:30 (1 of 2, grade 4); BUCH1.DAT:
    // an exercise at 10:50 (all right); UST2.DAT: abandoned.
    void verlauf_anlegen() {
        testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 0,
                                     {{"k1", "A", "A"}, {"k2", "A", "B"}, {"k3", "A", "A"}, {"k4", "AC", "CA"}}, 3);
        testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 30, {{"k1", "A", "A"}, {"k5", "A", "#"}}, 4,
                                     Sitzungsart::pruefung1);
        buchfuehrung(50);
        const Sitzungsnummer abgebrochen = db.sitzung_begonnen(uebung_ust2());
        db.sitzung_beendet(abgebrochen, false);
        ASSERT_EQ(db.stoerung_abholen(), "");
    }
    void buchfuehrung(int minute) {
        testhilfe::sitzung_eintragen(db, t.kalender, "BUCH1.DAT", minute, {{"b1", "B", "B"}}, 1);
    }
    Fortschrittsfenster& fenster() {
        EXPECT_NE(extras.fenster(), nullptr);
        return *extras.fenster();
    }
    // The entry chosen, and the figures read on the worker thread shown.
    void zeigen() {
        extras.lernverlauf_zeigen();
        extras.lesen_abwarten();
    }
    std::vector<QStringList> tabelle() {
        std::vector<QStringList> zeilen;
        QTableWidget* t = fenster().tabelle;
        for (int z = 0; z < t->rowCount(); ++z) {
            QStringList zeile;
            for (int s = 0; s < t->columnCount(); ++s) zeile << t->item(z, s)->text();
            zeilen.push_back(zeile);
        }
        return zeilen;
    }

    testhilfe::Testplattform t;
    Verlaufsdatenbank db{t.ordner / verlaufsdatei, t.kalender};
    Plattform plattform{t.dialoge, t.hilfe, t.dateien, t.zufall, t.kalender, db};
    Programmzustand zustand;
    Extras extras{zustand, plattform};
};

TEST_F(Fortschrittstest, DieTabelleGibtDieZahlenDesVerlaufs) {
    verlauf_anlegen();
    zeigen();
    ASSERT_TRUE(fenster().isVisible());
    QStringList koepfe;
    for (int s = 0; s < fenster().tabelle->columnCount(); ++s) {
        koepfe << fenster().tabelle->horizontalHeaderItem(s)->text();
    }
    EXPECT_EQ(koepfe, (QStringList{"Thema", "Sitzungen", "Zuletzt", "Durchschnitt", "Beste Note", "Letzte Note",
                                   "Zuletzt falsch beantwortet"}));
    // Umsatzsteuer I: 80 % and 50 %; k2 and k5 missed at their latest answer. Nothing of the abandoned UST2.DAT.
    EXPECT_EQ(tabelle(), (std::vector<QStringList>{{"Umsatzsteuer I", "2", "05.03.1997 10:31", "65,0 %",
                                                    "3 (befriedigend)", "4 (ausreichend)", "2"},
                                                   {QString::fromUtf8("Buchführung I"), "1", "05.03.1997 10:50",
                                                    "100,0 %", "1 (sehr gut)", "1 (sehr gut)", "0"}}));

    // The same figures as the history's own reading.
    const auto zahlen = Verlaufsleser(t.ordner / verlaufsdatei).themenzahlen();
    ASSERT_EQ(zahlen.size(), 2u);
    EXPECT_EQ(tabelle()[0][1].toInt(), zahlen[1].sitzungen) << zahlen[1].datei;
    EXPECT_EQ(tabelle()[0][6].toInt(), zahlen[1].falsch);
}

// The window shows at once; its figures are read on a worker thread meanwhile, and a line says so.
TEST_F(Fortschrittstest, DasFensterSofortDieZahlenAusDemHintergrund) {
    verlauf_anlegen();
    extras.lernverlauf_zeigen();
    ASSERT_TRUE(fenster().isVisible());
    EXPECT_FALSE(fenster().geladen());
    EXPECT_TRUE(fenster().stand->isVisibleTo(&fenster()));
    EXPECT_EQ(fenster().stand->text(), QString::fromUtf8("Der Lernverlauf wird geladen …"));
    extras.lesen_abwarten();
    EXPECT_TRUE(fenster().geladen());
    EXPECT_FALSE(fenster().stand->isVisibleTo(&fenster()));
    EXPECT_EQ(tabelle().size(), 2u);
    EXPECT_FALSE(extras.liest());
}

// A drill and a plan session have marks of their own.
TEST_F(Fortschrittstest, FehlertrainingUndPlanMitEigenenZeichen) {
    testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 0, {{"k1", "A", "B"}, {"k2", "A", "A"}}, 5,
                                 Sitzungsart::fehlertraining);
    testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 10, {{"k1", "A", "A"}}, 1, Sitzungsart::plan);
    zeigen();
    const auto reihen = fenster().reihen_von("UST1.DAT");
    ASSERT_EQ(reihen.size(), 5u);
    auto* drill = qobject_cast<QScatterSeries*>(reihen[3]);
    auto* plan = qobject_cast<QScatterSeries*>(reihen[4]);
    ASSERT_TRUE(drill && plan);
    EXPECT_EQ(drill->markerShape(), QScatterSeries::MarkerShapeTriangle);
    ASSERT_EQ(drill->count(), 1);
    EXPECT_DOUBLE_EQ(drill->at(0).y(), 50.0);
    EXPECT_EQ(drill->name(), "Umsatzsteuer I, Fehlertraining");
    EXPECT_EQ(plan->markerShape(), QScatterSeries::MarkerShapeRotatedRectangle);
    EXPECT_EQ(plan->count(), 1);
    EXPECT_EQ(qobject_cast<QScatterSeries*>(reihen[1])->count(), 0) << "keine Übung";
    EXPECT_TRUE(fenster().diagramm->accessibleDescription().contains(
        QString::fromUtf8("Fehlertraining am 05.03.1997 10:01 50,0 %, Note 5 (mangelhaft); Wiederholen nach Plan am")));
    EXPECT_TRUE(fenster().zeichenerklaerung->text().contains(QString::fromUtf8("▲ Dreieck: Fehlertraining")));
}

TEST_F(Fortschrittstest, EineLinieJeThemaUndDieArtAmZeichen) {
    verlauf_anlegen();
    zeigen();
    const auto reihen = fenster().reihen_von("UST1.DAT");
    ASSERT_EQ(reihen.size(), 5u) << "die Linie und die Zeichen der vier Arten";
    auto* linie = qobject_cast<QLineSeries*>(reihen[0]);
    auto* uebungen = qobject_cast<QScatterSeries*>(reihen[1]);
    auto* pruefungen = qobject_cast<QScatterSeries*>(reihen[2]);
    ASSERT_TRUE(linie && uebungen && pruefungen);
    ASSERT_EQ(linie->count(), 2);
    EXPECT_DOUBLE_EQ(linie->at(0).y(), 80.0);
    EXPECT_DOUBLE_EQ(linie->at(1).y(), 50.0);
    EXPECT_LT(linie->at(0).x(), linie->at(1).x()) << "nach der Zeit";
    ASSERT_EQ(uebungen->count(), 1);
    EXPECT_DOUBLE_EQ(uebungen->at(0).y(), 80.0);
    EXPECT_EQ(uebungen->markerShape(), QScatterSeries::MarkerShapeCircle);
    ASSERT_EQ(pruefungen->count(), 1);
    EXPECT_DOUBLE_EQ(pruefungen->at(0).y(), 50.0);
    EXPECT_EQ(pruefungen->markerShape(), QScatterSeries::MarkerShapeRectangle);
    EXPECT_EQ(uebungen->color(), linie->color()) << "die Zeichen in der Farbe ihrer Linie";
    EXPECT_EQ(linie->name(), "Umsatzsteuer I");
    EXPECT_EQ(fenster().reihen_von("BUCH1.DAT").size(), 5u);
    EXPECT_TRUE(fenster().reihen_von("UST2.DAT").empty());
}

TEST_F(Fortschrittstest, DieThemenlisteZeigtUndVerbirgtEinThema) {
    verlauf_anlegen();
    zeigen();
    QListWidget* liste = fenster().themenliste;
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(1)->text(), QString::fromUtf8("Buchführung I"));
    liste->item(1)->setCheckState(Qt::Unchecked);
    for (QObject* s : fenster().reihen_von("BUCH1.DAT")) EXPECT_FALSE(sichtbar(s));
    for (QObject* s : fenster().reihen_von("UST1.DAT")) EXPECT_TRUE(sichtbar(s));
    // Hidden stays hidden when the window shows the history anew.
    zeigen();
    EXPECT_EQ(fenster().themenliste->item(1)->checkState(), Qt::Unchecked);
    for (QObject* s : fenster().reihen_von("BUCH1.DAT")) EXPECT_FALSE(sichtbar(s));
    fenster().themenliste->item(1)->setCheckState(Qt::Checked);
    for (QObject* s : fenster().reihen_von("BUCH1.DAT")) EXPECT_TRUE(sichtbar(s));
}

TEST_F(Fortschrittstest, EinFensterDasWiederVorkommt) {
    verlauf_anlegen();
    zeigen();
    Fortschrittsfenster* erstes = extras.fenster();
    zeigen();
    EXPECT_EQ(extras.fenster(), erstes);
    EXPECT_EQ(testhilfe::offene_fenster(), 1);
    EXPECT_FALSE(erstes->isModal()) << "neben dem Programm";
    erstes->close();
    zeigen();
    EXPECT_EQ(extras.fenster(), erstes);
    EXPECT_TRUE(erstes->isVisible());
}

TEST_F(Fortschrittstest, EscapeSchliesstAusJedemTeil) {
    verlauf_anlegen();
    zeigen();
    for (QWidget* teil :
         std::vector<QWidget*>{fenster().themenliste, fenster().diagramm, fenster().tabelle, fenster().schliessen}) {
        zeigen();
        ASSERT_TRUE(fenster().isVisible());
        QTest::keyClick(teil, Qt::Key_Escape);
        EXPECT_FALSE(fenster().isVisible()) << teil->objectName().toStdString();
    }
    zeigen();
    testhilfe::klicken(fenster().schliessen);
    EXPECT_FALSE(fenster().isVisible());
}

TEST_F(Fortschrittstest, JederTeilMitDerTabulatortasteErreichbar) {
    verlauf_anlegen();
    zeigen();
    Fortschrittsfenster& f = fenster();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.themenliste->setFocus();
    std::vector<QWidget*> reihe;
    for (int i = 0; i < 5; ++i) {
        reihe.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(reihe, (std::vector<QWidget*>{f.themenliste, f.diagramm, f.tabelle, f.vorschau, f.schliessen}));
    EXPECT_EQ(QApplication::focusWidget(), f.themenliste) << "und wieder von vorn";
}

TEST_F(Fortschrittstest, DeutscheNamenFuerVorleserUndDasDiagrammSagtWasDieTabelleSagt) {
    verlauf_anlegen();
    zeigen();
    Fortschrittsfenster& f = fenster();
    EXPECT_EQ(f.windowTitle(), "=LEXIM= Lernverlauf");
    EXPECT_EQ(f.themenliste->accessibleName(), "Themen im Diagramm");
    EXPECT_EQ(f.tabelle->accessibleName(), "Zahlen je Thema");
    EXPECT_EQ(f.diagramm->accessibleName(), "Diagramm: Anteil der erreichten Punkte je Sitzung");
    EXPECT_EQ(f.schliessen->accessibleName(), QString::fromUtf8("Schließen"));
    const QString beschreibung = f.diagramm->accessibleDescription();
    EXPECT_TRUE(
        beschreibung.contains(QString::fromUtf8("Umsatzsteuer I: Übung am 05.03.1997 10:03 80,0 %, Note 3 "
                                                "(befriedigend); Prüfung am 05.03.1997 10:31 50,0 %")))
        << beschreibung.toStdString();
    EXPECT_TRUE(beschreibung.contains(QString::fromUtf8("Buchführung I: Übung am 05.03.1997 10:50 100,0 %")));
    int beschriftungen = 0;
    for (QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->buddy()) continue;
        ++beschriftungen;
        EXPECT_TRUE(l->text().contains('&')) << "Zugriffstaste für " << l->text().toStdString();
    }
    EXPECT_EQ(beschriftungen, 2) << "Themen und Tabelle sind mit Alt und ihrem Buchstaben zu erreichen";
}

TEST_F(Fortschrittstest, EineSitzungDieEndetErscheintImOffenenFenster) {
    verlauf_anlegen();
    zeigen();
    ASSERT_EQ(tabelle()[1][1], "1");
    buchfuehrung(70);  // ends while the window is open
    extras.lesen_abwarten();
    EXPECT_EQ(tabelle()[1][1], "2");
    EXPECT_EQ(tabelle()[1][2], "05.03.1997 11:10");
    EXPECT_EQ(fenster().reihen_von("BUCH1.DAT")[0]->property("lexim_datei").toString(), "BUCH1.DAT");
    fenster().close();
    buchfuehrung(80);  // a closed window reads nothing, and shows the history as it is when chosen again
    zeigen();
    EXPECT_EQ(tabelle()[1][1], "3");
}

TEST_F(Fortschrittstest, OhneBeendeteSitzungEineBoxUndKeinFenster) {
    t.dialoge.erwarte_meldung(keiner, "Lernverlauf", 64);
    zeigen();  // no file at all
    const Sitzungsnummer s = db.sitzung_begonnen(uebung_ust2());
    db.sitzung_beendet(s, false);
    t.dialoge.erwarte_meldung(keiner, "Lernverlauf", 64);
    zeigen();  // only an abandoned session
    EXPECT_EQ(extras.fenster(), nullptr);
    EXPECT_EQ(testhilfe::offene_fenster(), 0);
}

TEST_F(Fortschrittstest, EinUnlesbarerVerlaufEineMeldungUndNichtsVerloren) {
    const auto datei = t.ordner / verlaufsdatei;
    const std::string bytes = "SQLite format 3" + std::string(3000, '\x01');
    testhilfe::datei_schreiben(datei, bytes);
    t.dialoge.erwarte_meldung(beliebig, "Lernverlauf", 48);
    zeigen();
    ASSERT_EQ(t.dialoge.gezeigt().size(), 1u);
    EXPECT_EQ(t.dialoge.gezeigt()[0].text.rfind("Der Lernverlauf „" + datei.string() + "“ ", 0), 0u);
    EXPECT_NE(t.dialoge.gezeigt()[0].text.find("Die Datei bleibt, wie sie ist"), std::string::npos);
    EXPECT_EQ(extras.fenster(), nullptr);
    EXPECT_EQ(testhilfe::datei_lesen(datei), bytes);
}

TEST_F(Fortschrittstest, DerMenueeintragOeffnetDasFenster) {
    verlauf_anlegen();
    Menue menue{zustand, plattform};
    menue.extras().diagrammorte = diagramm_des_builds();
    menue.mnuverlauf->trigger();
    ASSERT_NE(menue.extras().fenster(), nullptr);
    EXPECT_TRUE(menue.extras().fenster()->isVisible());
    menue.extras().fenster()->close();
}

// Without its library the window stays shut and a box names the file and the places looked at; the program goes
// on, and the entry tries again when chosen again.
TEST_F(Fortschrittstest, OhneDieBibliothekDesDiagrammsEineBox) {
    verlauf_anlegen();
    testhilfe::TempOrdner leer;
    extras.diagrammorte = diagrammorte(leer / "bin");
    const std::string datei = diagrammbibliothek;
    t.dialoge.erwarte_meldung("Das Diagramm des Lernverlaufs kann nicht gezeigt werden.\r\n\r\nDie Datei " + datei +
                                  " fehlt (gesucht: " + utf8_aus_pfad(leer / "bin" / datei) + ", " +
                                  utf8_aus_pfad(leer / "lib" / "lexim" / "module" / datei) + ").",
                              "Lernverlauf", 16);
    zeigen();
    EXPECT_EQ(extras.fenster(), nullptr);

    // A file of that name that is no such library: the loader's reason, then the same box.
    testhilfe::datei_schreiben(leer / "bin" / datei, "keine Bibliothek");
    t.dialoge.erwarte_meldung(beliebig, "Lernverlauf", 16);
    zeigen();
    ASSERT_EQ(t.dialoge.gezeigt().size(), 2u);
    EXPECT_NE(t.dialoge.gezeigt()[1].text.find("Die Datei " + utf8_aus_pfad(leer / "bin" / datei) +
                                                " lässt sich nicht laden: "),
              std::string::npos)
        << t.dialoge.gezeigt()[1].text;
    EXPECT_EQ(extras.fenster(), nullptr);

    extras.diagrammorte = diagramm_des_builds();
    zeigen();
    ASSERT_NE(extras.fenster(), nullptr);
    EXPECT_TRUE(extras.fenster()->isVisible());
}

#ifdef _WIN32
// Windows names the documents folder itself (a known folder of the profile, no environment variable).
TEST(Exportvorschlag, ImDokumentenordnerDesProfils) {
    const std::filesystem::path profil = pfad_aus_utf8(qEnvironmentVariable("USERPROFILE").toStdString());
    ASSERT_TRUE(std::filesystem::is_directory(profil / "Documents"));
    EXPECT_EQ(Extras::exportvorschlag(), utf8_aus_pfad(profil / "Documents" / "lexim-verlauf.csv"));
}
#else
// ---- the plan of reviews ----

TEST_F(Fortschrittstest, DerPlanUnterDerTabelleMitDerVorschau) {
    verlauf_anlegen();  // on 5 March 1997
    zeigen();
    const QString text = fenster().plantext->text();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Im Plan: 6 Fragen. Heute fällig: 0, morgen: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Behalten gemessen: noch keine fällige Wiederholung (gewünscht: 90 %).")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Kein Prüfungstermin"))) << text.toStdString();
    auto* balken = qobject_cast<QBarSet*>(fenster().vorschaubalken());
    ASSERT_NE(balken, nullptr);
    EXPECT_EQ(balken->count(), 21);
    int summe = 0;
    for (int i = 0; i < balken->count(); ++i) summe += static_cast<int>(balken->at(i));
    EXPECT_EQ(summe, 6) << "jede Frage im Plan einmal in den nächsten drei Wochen fällig";
    EXPECT_TRUE(fenster().vorschau->accessibleDescription().startsWith(QString::fromUtf8("Fällige Fragen je Tag: 05.03. 0")));
}

TEST_F(Fortschrittstest, DerPruefungsterminWirdBehaltenUndDerPlanNeuGemacht) {
    verlauf_anlegen();
    bool gezeigt = false;
    testhilfe::bei_modalem_fenster([&](QWidget* w) {
        auto* dialog = qobject_cast<Planeinstellungsdialog*>(w);
        ASSERT_NE(dialog, nullptr);
        gezeigt = true;
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Prüfungstermin"));
        EXPECT_FALSE(dialog->mit_termin->isChecked()) << "die Vorgabe: kein Termin";
        EXPECT_FALSE(dialog->termin->isEnabled());
        EXPECT_EQ(dialog->behalten->value(), 90);
        EXPECT_EQ(dialog->termin->minimumDate(), QDate(1997, 3, 5)) << "kein Tag vor heute";
        dialog->mit_termin->setChecked(true);
        EXPECT_TRUE(dialog->termin->isEnabled());
        dialog->termin->setDate(QDate(1997, 6, 16));
        dialog->behalten->setValue(85);
        testhilfe::klicken(dialog->ok);
    });
    extras.pruefungstermin_einstellen();
    ASSERT_TRUE(gezeigt);
    const std::string ini = testhilfe::datei_lesen(t.ordner / "einstellungen.ini");
    EXPECT_NE(ini.find("pruefungstermin=1997-06-16\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("behalten=85\n"), std::string::npos) << ini;
    EXPECT_EQ(extras.planeinstellung().behalten, 0.85);
    ASSERT_FALSE(t.dialoge.fortschritte.empty()) << "der offene Verlauf macht seine Pläne neu";
    EXPECT_EQ(t.dialoge.fortschritte.back().text, "Der Plan der Wiederholungen wird neu berechnet …");

    zeigen();
    EXPECT_TRUE(fenster().plantext->text().contains(QString::fromUtf8("Prüfungstermin 16.06.1997: voraussichtlich gewusst")))
        << fenster().plantext->text().toStdString();

    // Cancel changes nothing; a new start reads what was kept.
    testhilfe::bei_modalem_fenster([](QWidget* w) {
        auto* dialog = qobject_cast<Planeinstellungsdialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->mit_termin->isChecked());
        EXPECT_EQ(dialog->termin->date(), QDate(1997, 6, 16));
        dialog->mit_termin->setChecked(false);
        testhilfe::klicken(dialog->abbrechen);
    });
    extras.pruefungstermin_einstellen();
    EXPECT_EQ(testhilfe::datei_lesen(t.ordner / "einstellungen.ini"), ini);
    Extras neu{zustand, plattform};
    ASSERT_TRUE(neu.planeinstellung().pruefung);
    EXPECT_EQ(iso_datum(*neu.planeinstellung().pruefung), "1997-06-16");
}

TEST(Exportvorschlag, ImDokumentenordnerSonstImHeimatordner) {
    testhilfe::TempOrdner heim;
    const QByteArray altes_heim = qgetenv("HOME");
    const QByteArray alte_konfiguration = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(heim.pfad().string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((heim / ".config").string()));
    testhilfe::datei_schreiben(heim / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(Extras::exportvorschlag(), (heim / "lexim-verlauf.csv").string()) << "der Ordner fehlt";
    std::filesystem::create_directory(heim / "Dokumente");
    EXPECT_EQ(Extras::exportvorschlag(), (heim / "Dokumente" / "lexim-verlauf.csv").string());
    qputenv("HOME", altes_heim);
    qputenv("XDG_CONFIG_HOME", alte_konfiguration);
}
#endif

}  // namespace
}  // namespace lexim
