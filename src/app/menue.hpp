#pragma once
// The main window: full screen, dark red, the title picture in the middle and the menu bar with the modes.
// It lives from start to "&Ende"; a close request from the window system is ignored.

#include <QLabel>
#include <QMainWindow>
#include <QMenu>

#include "app/programmzustand.hpp"
#include "platform/bildfeld.hpp"
#include "platform/plattform.hpp"

namespace lexim {

class Menue : public QMainWindow {
    Q_OBJECT
public:
    Menue(Programmzustand& zustand, Plattform& plattform, QWidget* eltern = nullptr);

    // The layout applied each time the window becomes active: whole screen, pictures centred, title shown.
    void aktivierung();
    // "&Ende": hides the statistics and ends the program.
    void menuend();

    Programmzustand& zustand() { return zustand_; }
    Plattform& plattform() { return plattform_; }
    QWidget* flaeche() const { return flaeche_; }

    QLabel* Bldtitel;
    Bildfeld* bldstatistik;
    Bildfeld* bldzufall;

    QAction* menuend_eintrag;
    QMenu* menulern;
    QMenu* menuueb;
    QMenu* menuprue1;
    QMenu* menuprue2;
    QAction* menustat;
    QMenu* mnuinfo;

signals:
    void programmende();

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void bilder_zentrieren();

    Programmzustand& zustand_;
    Plattform& plattform_;
    QWidget* flaeche_;
    bool beenden_ = false;
};

}  // namespace lexim
