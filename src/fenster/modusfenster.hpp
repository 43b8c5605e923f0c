#pragma once
// What the four mode windows (learn, exercise, test I, test II) have in common: the fixed size and place on
// every activation, no close box (a window closes only through its own end action, which runs the clean-up of
// the working files), the help key, the double-click help, and message boxes during which the window's clocks
// hold still.

#include <QDialog>
#include <optional>
#include <string>

#include "kern/programmzustand.hpp"
#include "dienste/plattform.hpp"

namespace lexim {

class Modusfenster : public QDialog {
    Q_OBJECT
public:
    // `hilfekontext_fenster`: topic of the main help file that a double-click on the background opens.
    Modusfenster(Programmzustand& programm, Plattform& plattform, int hilfekontext_fenster, QWidget* eltern);

    // 9600 x 6810 twips outside, centred, 180 twips above the centre; also on every activation.
    void platzieren();

    // Runs the clean-up of the working files, then closes the window. Safe to call before it was shown.
    void schliessen();
    bool geschlossen() const { return geschlossen_; }

    // The help key: the application's help file (`anwendungshilfe`) at the window's help context; nothing when
    // the application has no help file.
    void hilfetaste();
    void fensterhilfe_setzen(int kontext) { fensterhilfe_ = kontext; }
    int fensterhilfe() const { return fensterhilfe_; }

    // Double-click help: the main help file at the window's topic.
    void hauptfensterhilfe();

    // The hint switch for the question in `satz`: with a hint, the application's help file becomes the topic's
    // hint file and the help context (shared and the window's) the question's hint; without one the help key
    // opens nothing. Returns whether the question has a hint.
    bool hinweis_schalten();
    // The hint button: the question's hint topic (switched as above), or the message that it has none.
    void hinweis_oeffnen();

    // Message and input boxes of the window. While one is open, `box_offen()` is true, so that clock ticks can
    // hold still; when it closes, `nach_box()` runs.
    int meldung(const std::string& text, const std::string& titel, int stil);
    std::optional<std::string> eingabe(const std::string& prompt, const std::string& titel,
                                       const std::string& vorgabe = "");
    bool box_offen() const { return offene_boxen_ > 0; }

    // A failed file operation: a "FEHLER" message that names the file and the cause, then the window closes.
    void dateifehler_melden(const Dateifehler& fehler, const std::string& folge);

    void reject() override {}  // Escape does not close a mode window

protected:
    virtual void nach_box() {}
    // The window is about to close (the working files are still there).
    virtual void vor_dem_schliessen() {}
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

    Programmzustand& programm_;
    Plattform& plattform_;

private:
    int hilfekontext_fenster_;
    int fensterhilfe_ = 0;
    int offene_boxen_ = 0;
    bool geschlossen_ = false;
};

}  // namespace lexim
