#pragma once
// The learn window: pages through the open topic's catalogue in file order, marks the correct answers on
// request and opens the question's hint page. Nothing is scored or saved.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "fenster/modusfenster.hpp"

namespace lexim {

class zeiglern : public Modusfenster {
    Q_OBJECT
public:
    zeiglern(Programmzustand& programm, Plattform& plattform, QWidget* eltern);

    // Counts the records of the working copy, sets the caption `titel` and shows question `aktuell`.
    // false when the working copy cannot be read: the failure has been reported and the window is closed.
    bool starten();

    // Shows question `aktuell` from a fresh read of the working copy; false after a read failure (reported,
    // window closed).
    bool frage_zeigen();

    // The button actions.
    void vor_click();
    void zurueck_click();
    void Gehezu_click();
    void loesung_click();
    void Ergaenz_click();
    void ende_click();

    QLineEdit* Txtkopf;
    QPlainTextEdit* Frage;
    std::array<QPushButton*, 6> wahl;        // wahla ... wahlf
    std::array<QPlainTextEdit*, 6> antwort;  // aa ... af
    QLabel* bzf2ant;
    QPushButton* zurueck;
    QPushButton* Gehezu;
    QPushButton* vor;
    QPushButton* Ergaenz;
    QPushButton* loesung;
    QPushButton* ende;

protected:
private:
    void controls_anlegen();
    void tabfolge_setzen();
    void antwortzahl_zeigen();
    void beschriftung_setzen(const QString& text);
    void hinweis_einstellen();
    void zeilen_anordnen();
    void lesefehler(const Dateifehler& fehler);
};

}  // namespace lexim
