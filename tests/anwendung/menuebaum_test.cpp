#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "anwendung/menue.hpp"
#include "anwendung/menuebaum.hpp"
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
                                  "mnuprue1vst", "mnuprue1wirt", "mnuprue1buch"}));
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
