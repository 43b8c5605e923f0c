#pragma once
// The question area that the exercise window and the two test windows share: header, question text, three to
// six answer rows (answer text, choice button, face), the label `bzf2ant` with the number of correct answers,
// the evaluation display and the hint. Each answering window derives from this class, adds its own buttons and
// clocks, and gives what differs between the windows as measures (`Fragebereichsmasse`) and as the virtual
// steps below.

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <string>

#include <vector>

#include "antworten/auswahl.hpp"
#include "antworten/auswertung.hpp"
#include "antworten/gesichtsbild.hpp"
#include "antworten/verlaufsbericht.hpp"
#include "fenster/modusfenster.hpp"
#include "kern/fensterzustand.hpp"
#include "kern/fragestatus.hpp"
#include "oberflaeche/bildfeld.hpp"

namespace lexim {

// Left, top, width, height in twips.
struct Twipsmass {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
};

// The design of a window's question area.
struct Fragebereichsmasse {
    Twipsmass kopf;         // Txtkopf
    Twipsmass frage;        // Frage
    Twipsmass bzf2ant;      // the label
    int wahl_links = 4343;  // wahla ... wahlf
    int wahl_breite = 574;
    int text_links = 4958;  // aa ... af
    int text_breite = 4575;
    int zeilenhoehe = 975;             // designed height of choice buttons and answer texts
    std::array<int, 6> zeilen_oben{};  // designed tops of the rows A to F
    int bild_links = 4343;             // Imga ... Imgf
    int bild_breite = 574;
    int bild_hoehe = 465;
    std::array<int, 6> bilder_oben{};
    int uhr_oben = 5010;      // top of the clock image `Imguhr` and the time picture `Picuhr`
    QColor drei_antworten;    // background of " 3 Antworten! " (red; test II magenta)
    std::string fehlerfolge;  // last line of a file failure message, e.g. "Die Übung wird beendet."
};

class Antwortfenster : public Modusfenster {
    Q_OBJECT
public:
    Antwortfenster(Programmzustand& programm, Plattform& plattform, int hilfekontext_fenster,
                   const Fragebereichsmasse& masse, QWidget* eltern);

    // Shows question `aktuell` of "ZUFALL.TMP": the shared steps, then the window's `anzeige_abschliessen`.
    // false when the question could not be read: the failure has been reported and the window is closed.
    bool aufgabe_anzeigen();
    // Hides all rows, then places and shows the choice buttons and answer texts of 3 to 6 rows.
    void zeilen_anordnen(int zeilen);
    // Stores `antwort` as the status of question `aktuell` in "ZUFALL.TMP" and reports it to the learning
    // history; false after a reported failure.
    bool satz_schreiben();
    // The evaluation of the question shown: correct answers highlighted, a face beside every chosen letter,
    // the evaluation line, the hint switch.
    void auswertung_zeigen();
    // Click on a face: the clock picture cleared, then `hinweis_oeffnen`.
    void hinweis_zeigen();
    // One letter (`buchstabe`) taken into the choice; the answer is finished when enough letters are chosen.
    void antwort_buchen();

    QLineEdit* Txtkopf;
    QPlainTextEdit* Frage;
    std::array<QPlainTextEdit*, 6> antwortfeld;  // aa ... af
    std::array<QPushButton*, 6> wahl;            // wahla ... wahlf
    std::array<Gesichtsbild*, 6> Img;            // Imga ... Imgf
    QLabel* bzf2ant;
    QLabel* Imguhr;    // the clock image; a click shows or hides the time picture
    Bildfeld* Picuhr;  // the time picture the window's clock draws into

    void Imguhr_click();

    // State of the question shown.
    std::string loesungsbuchstaben;  // trimmed `richtig`
    std::string antwort;             // trimmed `status`
    std::string buchstabe;           // letter of the choice button clicked last
    std::string eingabe;             // the finished answer
    Auswahl auswahl;                 // the choice in progress

protected:
    // Step 9 of the display: the window finishes it (clock, evaluation of an answered question).
    virtual void anzeige_abschliessen() = 0;
    // Text added below the question text (test I: a deferred question in the second pass).
    virtual std::string frage_zusatz() const { return {}; }
    // After the evaluation display: the window's part of the hint switch (the exercise's "&Hinw." button)
    // and the status button enabled.
    virtual void nach_auswertung(bool mit_hinweis) { (void)mit_hinweis; }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // Click on choice button 0 (A) to 5 (F).
    virtual void wahl_geklickt(int zeile) = 0;
    // Steps of `antwort_buchen`: before the letter is taken, while a choice of two or three letters is
    // pending (the label is already visible), and when the answer `eingabe` is finished.
    virtual void buchung_beginnen() {}
    virtual void auswahl_offen() {}
    virtual void antwort_fertig() = 0;
    // A choice left unfinished was dropped because another question (or the same one anew) is shown.
    virtual void auswahl_verworfen() {}

    void bzf2ant_setzen(const std::string& text, const QColor& hintergrund, const QColor& textfarbe);
    // Reports a failed file operation and closes the window; always false.
    bool dateifehler(const Dateifehler& fehler);

    // The learning history of the session. The session is reported when the window opens on its drawn
    // questions; every status stored by `satz_schreiben` follows by itself; the result once, when it is shown;
    // the end when the window closes. A failure of the history is shown once through the window's boxes.
    void verlauf_beginnen(Sitzungsart art);
    // The evaluation pass over "ZUFALL.TMP" (throws Dateifehler). `ergebnis`: the pass is for the result, so
    // its records are kept for the history while the result is still to be reported.
    Auswertung auswertung_lesen(Pruefungsform form, bool ergebnis);
    // The result as shown, with the records of the last pass for the result.
    void verlauf_ergebnis(const Auswertung& stand, int note);
    void verlauf_name(const std::string& name);
    // The day the plan has the question shown due again, after its answer in this session.
    std::optional<Tagesdatum> wieder_faellig();
    void vor_dem_schliessen() override;

    const Fragebereichsmasse masse_;

private:
    void bereich_anlegen();
    void antwortzahl_zeigen();
    void verlaufsstoerung_zeigen();

    Verlaufsbericht verlauf_;
    std::vector<Aufgabensatz> ergebnissaetze_;  // the records of the last pass for the result
};

}  // namespace lexim
