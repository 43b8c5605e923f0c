#pragma once
// The main window: full screen, dark red, the title picture in the middle and the menu bar with the modes.
// It lives from start to "&Ende"; a close request from the window system is ignored.

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <memory>

#include "anwendung/modusoeffner.hpp"
#include "kern/programmzustand.hpp"
#include "oberflaeche/bildfeld.hpp"
#include "dienste/plattform.hpp"

namespace lexim {

class Extras;
class Klassenanschluss;
class Klassenbedienung;
class Lehrerpult;
class Mischanzeige;
class Statistikansicht;
class Themenstart;

class Menue : public QMainWindow {
    Q_OBJECT
public:
    Menue(Programmzustand& programm, Plattform& plattform, QWidget* eltern = nullptr);
    ~Menue() override;

    // "&Hoher Kontrast": the colour choice for every window opened from now on, remembered in the data folder.
    // A choice that cannot be remembered says so and holds for this run.
    void kontrast_umschalten(bool an);

    // The layout applied each time the window becomes active: whole screen, pictures centred, title shown.
    void aktivierung();
    // The title picture into `Bldtitel`; the window does it itself right after its first frame.
    void titelbild_laden();
    // "&Ende": hides the statistics and ends the program.
    void menuend();
    // A mode menu opens: the statistics go, and the drive is asked for while it is not known.
    void modusmenue_geoeffnet();
    void statistik_verbergen();
    // F1: the program description in the main help file.
    void hilfetaste();
    static constexpr int hilfekontext_programm = 2;
    Statistikansicht& statistik() { return *statistik_; }

    // The mode windows open through this opener; tests put their own in.
    void oeffner_setzen(Modusoeffner& oeffner);
    Mischanzeige& mischanzeige() { return *mischanzeige_; }
    // The entries of "E&xtras" that read the learning history.
    Extras& extras() { return *extras_; }
    // The entries of the teacher's desk.
    Lehrerpult& lehrerpult() { return *lehrerpult_; }
    // The class on a server: its status line, "Kl&asse…" and "Klassenüber&sicht…". Until it is attached the two
    // entries are disabled and no line is shown.
    void klasse_anschliessen(Klassenanschluss& klasse);
    Klassenbedienung* klassenbedienung() const { return klassenbedienung_.get(); }

    Programmzustand& programm() { return programm_; }
    Plattform& plattform() { return plattform_; }
    // The settings of the plan as the settings file holds them now.
    Planeinstellung planeinstellung() const;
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
    // After the seven menus of the program: the learning history.
    QMenu* mnuextras;
    QAction* mnuverlauf;   // "&Lernverlauf..."
    QMenu* mnufehler;      // "&Fehlertraining": the drill's topics
    QMenu* mnuplan;        // "Wiederholen nach &Plan": "&Alle Themen" and the topics
    QAction* mnutermin;    // "Prüfungs&termin…": the settings of the plan
    QAction* mnuexport;    // "Verlauf e&xportieren..."
    // The teacher's desk.
    QAction* mnueigene;    // "Eigene &Kataloge…"
    QAction* mnueinlesen;  // "Fragen &einlesen…"
    QAction* mnubearbeiten;  // "Fragen &bearbeiten…"
    QAction* mnubogen;       // "Prüfungsbogen &drucken…"
    QAction* mnuklasse;      // "Kl&asse…"
    QAction* mnuklassensicht;  // "Klassenüber&sicht…", for a teacher's login
    QAction* mnukontrast;  // "&Hoher Kontrast", checkable
    QAction* mnuueber;     // "Über LEX&IM …"

signals:
    void programmende();
    // The main window became the active window (again), after a mode window or a box closed, say.
    void wieder_aktiv();
    // Right after the window's first frame has reached the screen (and the title picture is loaded): work that
    // need not delay the first frame starts here.
    void erstes_bild_gezeigt();

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void bilder_zentrieren();

    Programmzustand& programm_;
    Plattform& plattform_;
    QWidget* flaeche_;
    std::unique_ptr<Mischanzeige> mischanzeige_;
    std::unique_ptr<Modusoeffner> fensteroeffner_;
    std::unique_ptr<Themenstart> themenstart_;
    std::unique_ptr<Extras> extras_;
    std::unique_ptr<Lehrerpult> lehrerpult_;
    std::unique_ptr<Klassenbedienung> klassenbedienung_;
    Statistikansicht* statistik_;
    bool beenden_ = false;
};

}  // namespace lexim
