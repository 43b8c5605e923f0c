#pragma once
// The exercise window: draws the question set, shows one question at a time with its clock, lets the user
// answer, deselect, go back and forth, pause, look at the state of the exercise, and ends with the result
// (points and grade) and the review of all questions.

#include <QTimer>
#include <vector>

#include "antworten/antwortfenster.hpp"
#include "antworten/uhr.hpp"
#include "oberflaeche/bildfeld.hpp"

namespace lexim {

class Mischanzeige;

class zeigueb : public Antwortfenster {
    Q_OBJECT
public:
    zeigueb(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige, QWidget* eltern);

    // The opening: counts the working copy, draws the question set and shows question 1. false when no
    // exercise could be made (the failure has been reported) and the window is closed again.
    bool starten();
    // The drill of missed questions (or the questions due by the plan): `starten` takes these records of the
    // working copy (from 1), in this order, instead of drawing at random, and the history records the session as
    // `art`; everything else is the exercise as it is.
    void fragen_vorgeben(std::vector<int> nummern, Sitzungsart art) {
        vorgabe_ = std::move(nummern);
        art_ = art;
    }

    // Event handlers.
    void vor_click();
    void zurueck_click();
    void bsfpause_click();
    void statfeld_click() { stand_zeigen(); }
    void uebende_click();
    void Zeit1_Timer();  // one second of the question's clock

    // The state of the exercise while it runs, the result once it is finished (`zustand` ausgewertet).
    void stand_zeigen();

    QPushButton* zurueck;
    QPushButton* vor;
    QPushButton* statfeld;
    QPushButton* bsfpause;
    QPushButton* uebende;
    QLabel* wieder_am;  // "Wieder am TT.MM.JJJJ" in a session of the plan
    QTimer* Zeit1;

    // Window state.
    int laufzeit = 0;                                 // seconds elapsed on the question shown
    int merkzeit = 0;                                 // the seconds the next display of the open question starts from
    Fensterzustand zustand = Fensterzustand::laeuft;  // laeuft, ausgewertet (result offered, review), schliesst
    int hoechste = 1;                                 // highest question number shown so far
    Uhrbild uhr;                                      // the last clock drawing

protected:
    // The opening steps after the draw: the session reported to the learning history, question 1 shown. A
    // test that writes "ZUFALL.TMP" itself starts here.
    bool mit_frage_eins_beginnen();

    void anzeige_abschliessen() override;
    void nach_auswertung(bool mit_hinweis) override;
    void wahl_geklickt(int zeile) override;
    void buchung_beginnen() override { vor->setEnabled(true); }
    void auswahl_offen() override;
    void antwort_fertig() override;
    void auswahl_verworfen() override;

    void nach_box() override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void controls_anlegen();
    void navigation_freigeben(bool frei);
    void beenden();

    Mischanzeige& mischanzeige_;
    // "Wieder am 12.03.2027" under an answered question of the plan: the day it is due again.
    void wieder_am_zeigen();

    std::vector<int> vorgabe_;  // the drill's questions; empty: a random draw
    Sitzungsart art_ = Sitzungsart::uebung;  // what the history records the session as
};

}  // namespace lexim
