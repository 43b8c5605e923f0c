#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "anwendung/menue.hpp"
#include "anwendung/menuebaum.hpp"
#include "katalog/eigene.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::datei_schreiben;

class Menuebaumtest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        zustand.hilfedatei = "LXKVTHLP.HLP";
        zustand.hilfe_ELK = "E_L_KST.HLP";
        zustand.hilfe_UGV = "U_G_VST.HLP";
    }
    void TearDown() override {
        menue.menuend();
        testhilfe::Fenstertest::TearDown();
    }
    QAction* eintrag(const QString& name) {
        for (QMenu* m :
             {menue.menulern, menue.menuueb, menue.menuprue1, menue.menuprue2, menue.mnuinfo, menue.mnuextras}) {
            if (m->objectName() == name) return m->menuAction();
            if (QAction* a = menueeintrag(m, name)) return a;
        }
        return nullptr;
    }
    testhilfe::Testplattform t;
    Programmzustand zustand;
    Menue menue{zustand, t.plattform};
};

TEST_F(Menuebaumtest, JederEintragMitNamenUndBeschriftung) {
    const std::vector<std::pair<const char*, const char*>> themeneintraege = {
        {"ust", "&Umsatzsteuer"},
        {"ust1", "Allgemeines, §§ &1 - 2  UStG"},
        {"ust2", "§§  &3 - 12 UStG"},
        {"ust3", "§§ 13 - 1&6 UStG"},
        {"ust4", "§§ 1&8 - 25a UStG"},
        {"est", "&Einkommensteuer"},
        {"est1", "§§ &1 - 6 EStG"},
        {"est2", "§§ &7, 7a - 7k EStG, § 82a EStDV"},
        {"est3", "§§ &8, 9, 13 - 23 EStG "},
        {"est4", "&Sonstige..."},
        {"lst", "&Lohnsteuer"},
        {"gst", "&Gewerbesteuer"},
        {"kst", "&Körperschaftsteuer"},
        {"vst", "&Vermögensteuer/BewG"},
        {"wirt", "&Wirtschaftslehre"},
        {"buch", "&Buchführung"},
        {"buch1", "&Grundlagen, Buchungen"},
        {"buch2", "&Organisation, Jahresabschluß"},
        {"buch3", "&Bewertung, Besonderheiten SKR03"}};
    int themen = 0;
    for (const char* modus : {"lern", "ueb", "prue1", "prue2", "fehler"}) {
        for (const auto& [schluessel, text] : themeneintraege) {
            const QString name = QString("mnu%1%2").arg(modus, schluessel);
            QAction* a = eintrag(name);
            ASSERT_NE(a, nullptr) << name.toStdString();
            EXPECT_EQ(a->text(), QString::fromUtf8(text)) << name.toStdString();
            if (!a->menu()) ++themen;
        }
    }
    EXPECT_EQ(themen, 64 + 16) << "die vier Modusmenüs und das Fehlertraining";
    const std::vector<std::pair<const char*, const char*>> info = {{"mnuinfohotline", "&Hotline"},
                                                                   {"mnuinfoprg", "&Programm =LEXIM="},
                                                                   {"mnuinfoverlaut", " &Verlag und Autoren"},
                                                                   {"mnudatenbank", "&Datenbank"},
                                                                   {"mnuinfo_E_L_K", "&EStG, LStG, KStG"},
                                                                   {"mnuinfo_U_G_V", "&UStG, GewStG, BewG/VStR"}};
    for (const auto& [name, text] : info) {
        ASSERT_NE(eintrag(name), nullptr) << name;
        EXPECT_EQ(eintrag(name)->text(), QString::fromUtf8(text)) << name;
    }
}

TEST_F(Menuebaumtest, ReihenfolgeEinesModusmenues) {
    QStringList texte;
    for (QAction* a : menue.menuprue1->actions()) texte << a->objectName();
    EXPECT_EQ(texte, (QStringList{"mnuprue1ust", "mnuprue1est", "mnuprue1lst", "mnuprue1gst", "mnuprue1kst",
                                  "mnuprue1vst", "mnuprue1wirt", "mnuprue1buch", "", "mnuprue1eigen"}))
        << "die Themen der CD, dann hinter einem Strich die eigenen Kataloge";
}

TEST_F(Menuebaumtest, DasFehlertrainingHatDieThemenDerUebung) {
    QStringList uebung, fehlertraining;
    for (QAction* a : menue.menuueb->actions()) uebung << a->objectName().mid(6) + " " + a->text();
    for (QAction* a : menue.mnufehler->actions()) fehlertraining << a->objectName().mid(9) + " " + a->text();
    EXPECT_EQ(fehlertraining, uebung);
    EXPECT_EQ(fehlertraining.front(), "ust &Umsatzsteuer");
}

TEST_F(Menuebaumtest, UntermenueSetztHinweiswerteBeiJedemOeffnen) {
    for (const char* modus : {"lern", "ueb", "prue1", "prue2", "fehler"}) {
        zustand.hinweisdatei.clear();
        zustand.mithinweis = 0;
        emit eintrag(QString("mnu%1ust").arg(modus))->menu()->aboutToShow();
        EXPECT_EQ(zustand.hinweisdatei, "U_G_VST.HLP") << modus;
        EXPECT_EQ(zustand.mithinweis, 1);
        emit eintrag(QString("mnu%1buch").arg(modus))->menu()->aboutToShow();
        EXPECT_EQ(zustand.mithinweis, 0);
        EXPECT_EQ(zustand.hinweisdatei, "U_G_VST.HLP");
        emit eintrag(QString("mnu%1est").arg(modus))->menu()->aboutToShow();
        EXPECT_EQ(zustand.hinweisdatei, "E_L_KST.HLP");
        EXPECT_EQ(zustand.mithinweis, 1);
    }
}

TEST_F(Menuebaumtest, InformationseintraegeOeffnenDieHilfe) {
    zustand.hinweisdatei = "U_G_VST.HLP";
    zustand.hilfekontext = 55;
    for (const char* name : {"mnuinfohotline", "mnuinfoprg", "mnuinfoverlaut", "mnuinfo_E_L_K", "mnuinfo_U_G_V"}) {
        eintrag(name)->trigger();
    }
    EXPECT_EQ(
        t.hilfe.aufrufe,
        (std::vector<testhilfe::Hilfeaufruf>{
            {"LXKVTHLP.HLP", 110}, {"LXKVTHLP.HLP", 2}, {"LXKVTHLP.HLP", 3}, {"E_L_KST.HLP", 1}, {"U_G_VST.HLP", 1}}));
    EXPECT_EQ(zustand.hilfekontext, 55) << "ein Hilfeaufruf ändert nichts am Programmzustand";
}

TEST_F(Menuebaumtest, HilfetasteOeffnetDieProgrammbeschreibung) {
    menue.show();
    menue.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menue));
    QTest::keyClick(&menue, Qt::Key_F1);
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"LXKVTHLP.HLP", 2}}));
}

TEST_F(Menuebaumtest, MenueoeffnungVerbirgtDieStatistik) {
    for (QMenu* m : {menue.menulern, menue.menuueb, menue.menuprue1, menue.menuprue2, menue.mnuinfo, menue.mnuextras,
                     menue.mnufehler}) {
        zustand.laufwerk = "D";
        menue.bldstatistik->show();
        menue.Bldtitel->hide();
        emit m->aboutToShow();
        EXPECT_TRUE(menue.bldstatistik->isHidden()) << m->objectName().toStdString();
        EXPECT_FALSE(menue.Bldtitel->isHidden());
    }
}

TEST_F(Menuebaumtest, LaufwerksdialogBeiJedemOeffnenSolangeKeinLaufwerkBekannt) {
    const std::string titel = "CD-ROM-Laufwerk bestimmen...";
    zustand.laufwerk = "?";
    for (QMenu* m : {menue.menulern, menue.menuueb}) {
        t.dialoge.erwarte_eingabe(testhilfe::beliebig, titel, std::nullopt)
            .erwarte_meldung(testhilfe::beliebig, "ABBRUCH der Laufwerksbestimmung", 48);
        emit m->aboutToShow();
    }
    EXPECT_EQ(zustand.laufwerk, "?");
    datei_schreiben(t.ordner / "laufwerke/E/system/xxx.xxx", "");
    t.dialoge.erwarte_eingabe(testhilfe::beliebig, titel, "e")
        .erwarte_meldung("Laufwerk mit =LEXIM= CD vorhanden!", "Jetzt kann es los gehen...", 64);
    emit menue.menuprue1->aboutToShow();
    EXPECT_EQ(zustand.laufwerk, "E");
    for (QMenu* m : {menue.menulern, menue.menuueb, menue.menuprue1, menue.menuprue2}) emit m->aboutToShow();
    EXPECT_EQ(t.dialoge.gezeigt().size(), 6u) << "nach einem bestätigten Buchstaben kein Dialog mehr";
}

TEST_F(Menuebaumtest, InformationsmenueFragtNichtNachDemLaufwerk) {
    zustand.laufwerk = "?";
    emit menue.mnuinfo->aboutToShow();
    emit menue.mnuextras->aboutToShow();
    EXPECT_TRUE(t.dialoge.gezeigt().empty()) << "Lernverlauf und Export brauchen kein Laufwerk";
}

TEST_F(Menuebaumtest, DasFehlertrainingFragtNachDemLaufwerkWieEinModusmenue) {
    zustand.laufwerk = "?";
    t.dialoge.erwarte_eingabe(testhilfe::beliebig, "CD-ROM-Laufwerk bestimmen...", std::nullopt)
        .erwarte_meldung(testhilfe::beliebig, "ABBRUCH der Laufwerksbestimmung", 48);
    emit menue.mnufehler->aboutToShow();
}

TEST_F(Menuebaumtest, FehlertrainingOhneVerlaufMeldetUndOeffnetNichts) {
    zustand.laufwerk = "D";
    t.dialoge.erwarte_meldung("Zu diesem Thema haben Sie bisher keine Frage falsch beantwortet.", "Fehlertraining", 64);
    eintrag("mnufehlerlst")->trigger();
    EXPECT_EQ(zustand.datei, "") << "nichts bereitgestellt";
    EXPECT_EQ(testhilfe::offene_fenster(), 0);
}

// ---- own catalogues ----

class Startrekorder : public Modusoeffner {
public:
    void oeffnen(Modus modus) override { geoeffnet.push_back(modus); }
    void fehlertraining_oeffnen(const std::vector<int>&) override {}
    void plan_oeffnen(const std::vector<int>&) override {}
    std::vector<Modus> geoeffnet;
};

TEST_F(Menuebaumtest, EigeneKatalogeStehenInJedemModusmenue) {
    Eigenkataloge kataloge(t.dateien);
    kataloge.anlegen("Zölle & Verbrauchsteuern");
    kataloge.anlegen("Abgabenordnung");
    for (const char* modus : {"lern", "ueb", "prue1", "prue2", "fehler"}) {
        QMenu* gruppe = eintrag(QString("mnu%1eigen").arg(modus))->menu();
        ASSERT_NE(gruppe, nullptr) << modus;
        EXPECT_EQ(gruppe->title(), "E&igene Kataloge");
        emit gruppe->aboutToShow();
        QStringList texte;
        for (QAction* a : gruppe->actions()) texte << a->objectName() + " " + a->text();
        EXPECT_EQ(texte, (QStringList{QString("mnu%1eigenK002 &1 Abgabenordnung").arg(modus),
                                      QString::fromUtf8("mnu%1eigenK001 &2 Zölle && Verbrauchsteuern").arg(modus)}));
    }
}

TEST_F(Menuebaumtest, DieGruppeNimmtKeinZugriffszeichenDerModusmenues) {
    QSet<QChar> zeichen;
    for (QAction* a : menue.menulern->actions()) {
        const int stelle = a->text().indexOf('&');
        if (stelle < 0) continue;
        const QChar z = a->text().at(stelle + 1).toLower();
        EXPECT_FALSE(zeichen.contains(z)) << a->text().toStdString();
        zeichen.insert(z);
    }
    EXPECT_EQ(zeichen.size(), 9) << "acht Einträge der CD und die eigenen Kataloge";
}

TEST_F(Menuebaumtest, OhneEigeneKatalogeEinHinweisStattEinesEintrags) {
    QMenu* gruppe = eintrag("mnuuebeigen")->menu();
    emit gruppe->aboutToShow();
    ASSERT_EQ(gruppe->actions().size(), 1);
    EXPECT_FALSE(gruppe->actions().front()->isEnabled());
    EXPECT_EQ(gruppe->actions().front()->text(), QString::fromUtf8("(noch keine – Extras, Eigene Kataloge…)"));
}

TEST_F(Menuebaumtest, EinEigenerKatalogStartetWieEinThemaDerCd) {
    Startrekorder rekorder;
    menue.oeffner_setzen(rekorder);
    Eigenkataloge kataloge(t.dateien);
    EigenerKatalog ao = kataloge.anlegen("Abgabenordnung");
    kataloge.speichern(ao, testhilfe::nummerierte_fragen(12));
    kataloge.inhalt_setzen(ao, "Fristen und Termine");
    kataloge.hinweis_setzen(ao, Hinweisquelle::elk);

    emit eintrag("mnulerneigen")->menu()->aboutToShow();
    t.dialoge.erwarte_meldung("Fristen und Termine", "Inhalt:", 65, antwort::ok);
    eintrag("mnulerneigenK001")->trigger();
    ASSERT_EQ(rekorder.geoeffnet, std::vector<Modus>{Modus::lernen});
    EXPECT_EQ(zustand.titel, "= LEXIM = Lernthema: Abgabenordnung");
    EXPECT_EQ(zustand.datei, "E_K001.DAT");
    EXPECT_EQ(testhilfe::datei_lesen(t.ordner / "E_K001.DAT"), testhilfe::datei_lesen(t.ordner / "eigene/K001.DAT"));
    EXPECT_EQ(zustand.hinweisdatei, "E_L_KST.HLP");
    EXPECT_EQ(zustand.mithinweis, 1);

    emit eintrag("mnuprue1eigen")->menu()->aboutToShow();
    t.dialoge.erwarte_eingabe(testhilfe::beliebig, "Anzahl der Prüfungsfragen", "10", "20");
    eintrag("mnuprue1eigenK001")->trigger();
    ASSERT_EQ(rekorder.geoeffnet.size(), 2u);
    EXPECT_EQ(rekorder.geoeffnet[1], Modus::pruefen1);
    EXPECT_EQ(zustand.titel, "= LEXIM = Prüfen 1 / Thema: Abgabenordnung");
    EXPECT_EQ(zustand.thema, "Abgabenordnung");
    EXPECT_EQ(zustand.anzahl, 12);
}

TEST_F(Menuebaumtest, DieCdWirdFuerEinenEigenenKatalogNichtGebraucht) {
    Startrekorder rekorder;
    menue.oeffner_setzen(rekorder);
    zustand.laufwerk = "?";  // no disc known: the own catalogue starts all the same
    Eigenkataloge kataloge(t.dateien);
    kataloge.speichern(kataloge.anlegen("Ohne CD"), testhilfe::nummerierte_fragen(3));
    emit eintrag("mnulerneigen")->menu()->aboutToShow();
    eintrag("mnulerneigenK001")->trigger();
    EXPECT_EQ(rekorder.geoeffnet, std::vector<Modus>{Modus::lernen}) << "ohne Inhaltstext kein Inhaltsfenster";
}

TEST_F(Menuebaumtest, DiskettenausgabeFragtNie) {
    zustand.laufwerk = "A";
    emit menue.menulern->aboutToShow();
    EXPECT_TRUE(t.dialoge.gezeigt().empty());
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

TEST_F(Menuebaumtest, StatistikZeigtDieListeBisZumNaechstenMenue) {
    zustand.laufwerk = "D";
    menue.menustat->trigger();
    EXPECT_FALSE(menue.bldstatistik->isHidden());
    EXPECT_TRUE(menue.Bldtitel->isHidden());
    EXPECT_EQ(menue.bldstatistik->zeilen().front(), QString::fromUtf8("Die letzten 20 Prüfungsergebnisse:"));
    emit menue.menuprue2->aboutToShow();
    EXPECT_TRUE(menue.bldstatistik->isHidden());
    EXPECT_FALSE(menue.Bldtitel->isHidden());
}

}  // namespace
}  // namespace lexim
