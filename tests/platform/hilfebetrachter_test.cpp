#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "platform/hilfebetrachter.hpp"
#include "support/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::datei_schreiben;
using testhilfe::TempOrdner;

class Hilfebetrachtertest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        datei_schreiben(
            ordner / "U_G_VST.HLP",
            "<section data-kontext=\"1\"><h2>Übersicht</h2><p><a href=\"#112\">§ 1 UStG</a></p></section>\n"
            "<section data-kontext=\"112\"><h2>§ 1 UStG</h2><p>Lieferungen und sonstige Leistungen."
            "</p><p><a href=\"#1\">Zur Übersicht</a></p></section>\n"
            "<section data-kontext=\"130\"><h2>§ 3a UStG</h2><p>Ort der sonstigen Leistung.</p></section>\n");
    }
    void TearDown() override {
        betrachter.close();
        testhilfe::Fenstertest::TearDown();
    }
    TempOrdner ordner;
    Hilfebetrachter betrachter{ordner.pfad()};
};

TEST_F(Hilfebetrachtertest, OeffnetDasThemaMitThemenliste) {
    betrachter.oeffnen("U_G_VST.HLP", 112);
    EXPECT_TRUE(betrachter.isVisible());
    EXPECT_EQ(betrachter.kontext(), 112);
    EXPECT_TRUE(betrachter.anzeige()->toPlainText().contains("Lieferungen und sonstige Leistungen."));
    EXPECT_EQ(betrachter.themenliste()->count(), 3);
    EXPECT_EQ(betrachter.themenliste()->currentItem()->text(), QString::fromUtf8("§ 1 UStG"));
    EXPECT_TRUE(betrachter.meldung().isEmpty());
}

TEST_F(Hilfebetrachtertest, VerweisZurueckUndVor) {
    betrachter.oeffnen("U_G_VST.HLP", 1);
    EXPECT_FALSE(betrachter.zurueckknopf()->isEnabled());
    betrachter.verweis_folgen(QUrl("#112"));
    EXPECT_EQ(betrachter.kontext(), 112);
    EXPECT_TRUE(betrachter.zurueckknopf()->isEnabled());
    QTest::mouseClick(betrachter.zurueckknopf(), Qt::LeftButton);
    EXPECT_EQ(betrachter.kontext(), 1);
    EXPECT_TRUE(betrachter.vorknopf()->isEnabled());
    QTest::mouseClick(betrachter.vorknopf(), Qt::LeftButton);
    EXPECT_EQ(betrachter.kontext(), 112);
    EXPECT_FALSE(betrachter.vorknopf()->isEnabled());
}

TEST_F(Hilfebetrachtertest, SucheFindetEinWort) {
    betrachter.oeffnen("U_G_VST.HLP", 1);
    QTest::keyClicks(betrachter.suchfeld(), "ort der");
    QTest::keyClick(betrachter.suchfeld(), Qt::Key_Return);
    EXPECT_EQ(betrachter.kontext(), 130);
    EXPECT_EQ(betrachter.themenliste()->count(), 1);
    betrachter.suchen("Grundsteuer");
    EXPECT_TRUE(betrachter.meldung().contains(QString::fromUtf8("Kein Thema enthält")));
}

TEST_F(Hilfebetrachtertest, FehlendesThemaWirdImBetrachterGemeldet) {
    betrachter.oeffnen("U_G_VST.HLP", 999);
    EXPECT_EQ(betrachter.meldung(),
              QString::fromUtf8("Das Thema Nr. 999 ist in der Hilfedatei „U_G_VST.HLP“ nicht vorhanden."));
    EXPECT_EQ(betrachter.themenliste()->count(), 3);
}

TEST_F(Hilfebetrachtertest, FehlendeDateiWirdImBetrachterGemeldet) {
    betrachter.oeffnen("E_L_KST.HLP", 1);
    EXPECT_EQ(betrachter.meldung(),
              QString::fromUtf8("Die Hilfedatei „E_L_KST.HLP“ wurde im Programmordner nicht gefunden."));
    EXPECT_EQ(betrachter.themenliste()->count(), 0);
    EXPECT_TRUE(betrachter.isVisible());
}

}  // namespace
}  // namespace lexim
