#pragma once
// Helpers of the widget tests: a platform of test doubles on a temp program folder, and checks that no window
// is left open after a test.

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "dienste/plattform.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "testhilfe/testverlauf.hpp"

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

// A click with the left mouse button.
void klicken(QWidget* w);
// What waited for a box of the window to close takes effect (the window's event is over).
void nach_dem_ereignis(QObject* fenster);

// The choice buttons of an answering window clicked in the order of the letters ("CA": C, then A).
template <typename Fenster>
void waehlen(Fenster& fenster, const std::string& buchstaben) {
    for (char c : buchstaben) klicken(fenster.wahl[static_cast<std::size_t>(c - 'A')]);
}

// At the end of a test: a window still open is closed, the rest of the script of boxes forgotten.
template <typename Fenster>
void offenes_fenster_schliessen(Fenster& fenster, TestDialoge& dialoge) {
    if (fenster.geschlossen()) return;
    dialoge.verwerfen();
    fenster.schliessen();
}

}  // namespace lexim::testhilfe

namespace lexim::testhilfe {

// Runs `tat` on the next modal window as soon as it is open (from the event loop of its exec()).
void bei_modalem_fenster(std::function<void(QWidget*)> tat);

// Handles events as they come until `erfuellt` holds (what another thread posts, say); it waits for events, not
// for a time. False when the condition still fails after 20 seconds, the bound of a failing test.
bool ereignisse_bis(const std::function<bool()>& erfuellt);

}  // namespace lexim::testhilfe
