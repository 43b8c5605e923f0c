// Alt with the plain vowel opens a menu whose access key is an umlaut, unless another entry has that letter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "oberflaeche/umlauttasten.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

class Umlauttasten : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        ueben = fenster.menuBar()->addMenu(QString::fromUtf8("&Üben"));
        ueben->addAction("erstes");
        ueben->addAction("zweites");
        oelen = fenster.menuBar()->addMenu(QString::fromUtf8("&Ölen"));
        oelen->addAction("erstes");
        ordnen = fenster.menuBar()->addMenu("&Ordnen");
        ordnen->addAction("erstes");
        fenster.menuBar()->addAction("&&Aktion");  // a plain "&" in the caption is no access key
        umlauttasten_ergaenzen(fenster.menuBar());
        fenster.show();
        QApplication::setActiveWindow(&fenster);  // access keys reach the active window
    }
    void TearDown() override {
        for (QMenu* m : {ueben, oelen, ordnen}) m->hide();
        fenster.close();
        testhilfe::Fenstertest::TearDown();
    }
    QMainWindow fenster;
    QMenu* ueben = nullptr;
    QMenu* oelen = nullptr;
    QMenu* ordnen = nullptr;
};

TEST_F(Umlauttasten, AltUOeffnetDasMenueMitUe) {
    QTest::keyClick(&fenster, Qt::Key_U, Qt::AltModifier);
    ASSERT_TRUE(ueben->isVisible());
    ASSERT_NE(ueben->activeAction(), nullptr);
    EXPECT_EQ(ueben->activeAction()->text(), "erstes") << "wie mit Alt+Ü: der erste Eintrag ist gewählt";
    EXPECT_FALSE(oelen->isVisible());
}

// "&Ordnen" has O as its own key: Alt+O stays its, "&Ölen" is reached with Alt+Ö only.
TEST_F(Umlauttasten, EinVergebenerBuchstabeBleibtSeinemEintrag) {
    QTest::keyClick(&fenster, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(ordnen->isVisible());
    EXPECT_FALSE(oelen->isVisible());
    EXPECT_FALSE(ueben->isVisible());
}

TEST_F(Umlauttasten, AltAOeffnetNichts) {
    QTest::keyClick(&fenster, Qt::Key_A, Qt::AltModifier);
    for (QMenu* m : {ueben, oelen, ordnen}) EXPECT_FALSE(m->isVisible()) << m->title().toStdString();
}

}  // namespace
}  // namespace lexim
