#pragma once
// What the two test windows have in common beyond the question area: the window's look, the clock image and
// picture, the answer buttons that mark a chosen letter "&X" (a click on a marked one erases the answer), the
// result message with the review, the save offer and the closing, and the clock ticks that arrive while one
// of the window's boxes is open: the time goes on counting, but what a tick does happens only after the box.

#include <QLabel>
#include <QTimer>
#include <optional>

#include "antworten/antwortfenster.hpp"
#include "antworten/auswertung.hpp"
#include "antworten/pruefungsform.hpp"
#include "oberflaeche/bildfeld.hpp"

namespace lexim {

class Mischanzeige;

class Pruefungsfenster : public Antwortfenster {
    Q_OBJECT
public:
    Pruefungsfenster(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige, Pruefungsform form,
                     int hilfekontext_fenster, const Fragebereichsmasse& masse, QWidget* eltern);

    // The end button ("E&NDE", "Fer&tig"/"E&nde"); also run by the result message's No.
    virtual void ende_click() = 0;

    // Whether the answer button of row 0 (A) to 5 (F) is marked as chosen.
    bool markiert(int zeile) const;

    QPushButton* Befradieren = nullptr;
    QPushButton* statfeld = nullptr;
    QPushButton* ende = nullptr;

    // Window state.
    Fensterzustand zustand = Fensterzustand::laeuft;
    int hoechste = 1;  // highest question number reached
    int punkte = 0;    // points of the last evaluation pass
    int note = 0;      // grade of the last result

protected:
    // The draw of the question set; false after a reported failure, then the window has closed itself.
    bool fragen_ziehen();
    // A push button of the window, its caption without "&" as accessible name.
    QPushButton* knopf(const char* name, const char* beschriftung, const QRect& lage, double punkte);

    // The evaluation pass over "ZUFALL.TMP"; sets `punkte`. Nothing after a reported failure (window closed).
    std::optional<Auswertung> auswerten();
    // The result message of a finished test: Yes shows question 1 for the review, No goes on to the end action.
    void ergebnis_anbieten(const Auswertung& stand, const std::string& titel);
    // The end after the result: the save offer, then the closing.
    void speichern_oder_schliessen();
    // `aktuell` = 1, the clocks stopped, the working files deleted and the window closed.
    void beenden();
    // The test is over: nothing can be answered any more, and a choice left unfinished is dropped.
    void antworten_sperren();

    // The window's own clocks stopped, with every tick that was waiting for a box to close.
    virtual void uhren_anhalten() = 0;
    // Runs after every box of the window has closed and its caller has finished: the ticks that arrived
    // meanwhile take effect.
    virtual void nachholen() = 0;

    // Answer buttons.
    void wahl_geklickt(int zeile) override;
    void antwort_fertig() override;
    void markieren(int zeile);
    // Captions, fonts and accessible names back to "&A" ... "&F" (the question area has reset the captions).
    void wahlknoepfe_zuruecksetzen();
    virtual void markierung_geklickt() = 0;  // a click on a marked button
    virtual void nach_der_antwort() = 0;     // the answer is complete and stored

    void nach_box() final;
    void hideEvent(QHideEvent* ereignis) override;

    const Pruefungsform form_;

private:
    Mischanzeige& mischanzeige_;
    bool nachholen_geplant_ = false;
};

}  // namespace lexim
