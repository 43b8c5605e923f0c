#pragma once
// Test I: the drawn questions one after the other, each with its own minute. A question can be answered (and
// erased and answered again), deferred to a second pass or deselected; when its minute runs out unanswered it
// is deselected by itself. After the second pass the test is evaluated, can be reviewed with the solutions and
// its result saved.

#include "antworten/uhr.hpp"
#include "pruefung/pruefungsfenster.hpp"

namespace lexim {

class zeigprf1 : public Pruefungsfenster {
    Q_OBJECT
public:
    zeigprf1(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige, QWidget* eltern);

    // The opening: draws the question set and shows question 1. false when no test could be made (the failure
    // has been reported) and the window is closed again.
    bool starten();

    // Event handlers.
    void zurueckstellen_click();
    void Befradieren_click() { radieren(); }
    void weiter_click() { weiter_aktion(); }
    void statfeld_click() { stand_zeigen(); }
    void ende_click() override;
    void befvor_click();
    void befzurueck_click();
    void befhinweis_click() { hinweis_oeffnen(); }
    void Zeit1_Timer();      // one second of the question's countdown
    void timer3sek_Timer();  // end of the pause after a deferral or a deselection

    // Leaves the question shown: asks before deselecting an unanswered one, goes to the next question, to the
    // second pass over the deferred questions, or to the result.
    void weiter_aktion();
    // Erases the marks and the answer of the question shown; its countdown goes on from the same second.
    void radieren();
    // The state of the test while it runs, the result once it is evaluated (`zustand` ausgewertet).
    void stand_zeigen();

    QPushButton* zurueckstellen;
    QPushButton* weiter;
    QPushButton* befzurueck;
    QPushButton* befhinweis;
    QPushButton* befvor;
    QTimer* Zeit1;
    QTimer* timer3sek;

    int laufzeit = 0;         // seconds elapsed on the question shown
    int zurueckgestellt = 0;  // questions deferred, as last counted
    Uhrbild uhr;              // the last countdown drawing

protected:
    void anzeige_abschliessen() override;
    std::string frage_zusatz() const override;
    void buchung_beginnen() override { zurueckstellen->setEnabled(false); }
    void auswahl_offen() override;
    void markierung_geklickt() override;
    void nach_der_antwort() override;
    void uhren_anhalten() override;
    void nachholen() override;

private:
    void controls_anlegen();
    bool zurueckgestellte_zaehlen();
    void sekunden_zaehlen(int sekunden);
    void uhr_anhalten();
    void pause_beginnen();
    void pause_beenden();
    void pruefung_auswerten();

    int verpasste_sekunden_ = 0;   // countdown seconds that fell into a box
    bool pause_verpasst_ = false;  // the pause ended while a box was open
};

}  // namespace lexim
