#pragma once
// The class on the main window: the status line ("Klasse: nicht verbunden, 37 Antworten warten") instead of a box
// on every answer, the tick that moves the queue on, the password asked once at start when the server wants one
// and the password file has none, and the entries "Kl&asse…" and "Klassenüber&sicht…" (this for a teacher's
// login only).

#include <QObject>
#include <memory>

#include "dienste/klassenanschluss.hpp"
#include "dienste/plattform.hpp"
#include "kern/programmzustand.hpp"

class QAction;
class QLabel;
class QMainWindow;
class QTimer;

namespace lexim {

class Klassenuebersicht;

class Klassenbedienung : public QObject {
    Q_OBJECT
public:
    Klassenbedienung(Klassenanschluss& klasse, Plattform& plattform, const Programmzustand& programm,
                     QMainWindow& fenster, QAction& einrichten, QAction& uebersicht);
    ~Klassenbedienung() override;

    // One tick (each second, and soon after the sender has a result): the queue moves on, the line shows it.
    void takt();
    // "Kl&asse…"
    void einrichten();
    // "Klassenüber&sicht…": one window, brought to the front when chosen again.
    void uebersicht();

    QLabel* statuszeile() const { return zeile_; }
    QTimer* uhr() const { return uhr_; }
    Klassenuebersicht* fenster() const { return fenster_.get(); }

private:
    void anzeigen();

    Klassenanschluss& klasse_;
    Plattform& plattform_;
    const Programmzustand& programm_;
    QMainWindow& hauptfenster_;
    QAction& einrichten_;
    QAction& uebersicht_;
    QLabel* zeile_;
    QTimer* uhr_;
    std::unique_ptr<Klassenuebersicht> fenster_;
    bool kennwort_gefragt_ = false;
};

}  // namespace lexim
