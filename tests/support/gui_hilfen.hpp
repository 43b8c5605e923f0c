#pragma once
// Helpers of the widget tests: a platform of test doubles on a temp program folder, and checks that no window
// is left open after a test.

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>
#include <memory>

#include "platform/plattform.hpp"
#include "support/tempordner.hpp"
#include "support/testdialoge.hpp"
#include "support/testverlauf.hpp"

namespace lexim::testhilfe {

struct Testplattform {
    TempOrdner ordner;
    TestDialoge dialoge;
    TestHilfe hilfe;
    Dateidienste dateien{ordner.pfad(), ordner.pfad() / "keine-mounts"};
    TestZufall zufall;
    TestKalender kalender;
    TestVerlauf verlauf;
    Plattform plattform{dialoge, hilfe, dateien, zufall, kalender, verlauf};
};

// Base of widget tests: after each test no top-level window and no modal window may be left open.
class Fenstertest : public ::testing::Test {
protected:
    void TearDown() override;
};

// Visible top-level windows, not counting the ones a test deliberately keeps.
int offene_fenster();

}  // namespace lexim::testhilfe

namespace lexim::testhilfe {

// Runs `tat` on the next modal window as soon as it is open (from the event loop of its exec()).
void bei_modalem_fenster(std::function<void(QWidget*)> tat);

}  // namespace lexim::testhilfe
