// Brought to the front: the main window, shown again when minimised; a modal window over it takes the focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>

#include "oberflaeche/vorholen.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

class Vorholen : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        haupt.show();
        anderes.show();
        anderes.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &anderes);
    }
    void TearDown() override {
        anderes.close();
        haupt.close();
        testhilfe::Fenstertest::TearDown();
    }
    QMainWindow haupt;
    QWidget anderes;
};

TEST_F(Vorholen, DasHauptfensterWirdAktiv) {
    haupt.showMinimized();
    QApplication::processEvents();
    nach_vorn_holen(&haupt);
    QApplication::processEvents();
    EXPECT_FALSE(haupt.isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &haupt);
}

TEST_F(Vorholen, EinModalesFensterBehaeltDenVorrang) {
    QWidget* aktiv = nullptr;
    testhilfe::bei_modalem_fenster([&](QWidget* modal) {
        anderes.activateWindow();
        QApplication::processEvents();
        nach_vorn_holen(&haupt);
        QApplication::processEvents();
        aktiv = QApplication::activeWindow();
        qobject_cast<QDialog*>(modal)->reject();
    });
    QDialog box(&haupt);
    box.exec();
    EXPECT_EQ(aktiv, &box) << "der Benutzer arbeitet im modalen Fenster weiter";
}

}  // namespace
}  // namespace lexim
