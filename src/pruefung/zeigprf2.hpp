#pragma once
// Test II: one time budget for the whole test (one minute per question). The candidate moves freely between
// the questions, answers them in any order, erases and answers again, and can look for the next open question.
// "Fer&tig" or the end of the budget evaluates the test; then it can be reviewed and its result saved.

#include "antworten/uhr.hpp"
#include "pruefung/pruefungsfenster.hpp"

namespace lexim {

class zeigprf2 : public Pruefungsfenster {
    Q_OBJECT
public:
    zeigprf2(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige, QWidget* eltern);

    // The opening: draws the question set, starts the budget and shows question 1. false when no test could be
    // made (the failure has been reported) and the window is closed again.
    bool starten();

    // Event handlers.
    void vor_click();
    void zurueck_click();
    void Befradieren_click();
    void statfeld_click() { stand_zeigen(); }
    void ende_click() override;
    void gesamtzeit_Timer();  // one second of the budget

    // Erases the answer of the question shown.
    void radieren();
    // The state of the test with the offer to find the next open question; the result once it is evaluated.
    void stand_zeigen();

    QPushButton* zurueck;
    QPushButton* vor;
    QTimer* gesamtzeit;

    int testzeit = 0;     // seconds since the test started
    int restminuten = 0;  // whole minutes of the budget left
    Uhrbild uhr;          // the last drawing of the budget (`rest` = seconds left)

protected:
    void anzeige_abschliessen() override;
    void auswahl_offen() override;
    void markierung_geklickt() override { radieren(); }
    void nach_der_antwort() override;
    void uhren_anhalten() override;
    void nachholen() override;

private:
    void controls_anlegen();
    void sekunden_zaehlen(int sekunden);
    void zeit_abgelaufen();
    void beendet_beschriften();
    int budget() const { return programm_.anzfragen * 60; }

    int verpasste_sekunden_ = 0;  // seconds of the budget that fell into a box
};

}  // namespace lexim
