#pragma once
// The progress chart: one window beside the program with a line chart of the share of points of the finished
// sessions per topic (exercises, tests, the drill and the plan told apart by their marks, the grade bands as faint
// lines), a list to show or hide the topics, and the table of figures per topic, which is what screen readers read
// (the chart says the same in its description). While its figures are read, a line says so. Escape closes it.

#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "extras/fortschritt.hpp"
#include "extras/planansicht.hpp"
#include "extras/verlaufsdiagramm.hpp"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTimer;

namespace lexim {

class Fortschrittsfenster : public QWidget {
    Q_OBJECT
public:
    // The chart comes from its library (extras/diagrammladen.hpp).
    explicit Fortschrittsfenster(std::unique_ptr<Verlaufsdiagramm> diagramm, QWidget* eltern = nullptr);
    ~Fortschrittsfenster() override;

    // The plan of reviews below the table: its lines and its forecast.
    void plan_anzeigen(const Planansicht& plan);
    const Planansicht& plan() const { return plan_; }

    // The figures are being read: the line "Der Lernverlauf wird geladen …" shows until `anzeigen`.
    void laden_anzeigen();
    // Shows these figures in place of the ones before; a topic hidden in the list stays hidden.
    void anzeigen(const Fortschritt& fortschritt);
    // The figures are shown and the chart is drawn whole.
    bool geladen() const { return geladen_; }
    // The chart draws one topic a turn of the event loop after `anzeigen` (`zeichentakt`); this draws the rest
    // now.
    void zeichnen_abschliessen();
    // One turn: the next topic drawn.
    void weiterzeichnen();
    // The chart's width in pixels: the most places a series may have on the time axis.
    int diagrammbreite() const;
    // Shown, in front, with the keyboard focus.
    void vorholen();

    const Fortschritt& fortschritt() const { return fortschritt_; }
    // The series of a topic: its line, the marks of its exercises and those of its tests.
    std::vector<QObject*> reihen_von(const std::string& datei) const;

    QListWidget* themenliste;
    QWidget* diagramm;  // the chart view
    QLabel* zeichenerklaerung;
    QLabel* stand;  // "Der Lernverlauf wird geladen …"
    QLabel* plantext;    // the lines of the plan of reviews
    QWidget* vorschau;   // the forecast's bar chart
    // The bar set of the forecast (a Qt Charts QBarSet).
    QObject* vorschaubalken() const;
    QTableWidget* tabelle;
    QPushButton* schliessen;
    QTimer* zeichentakt;  // single shot, 0 ms: the next topic of the chart

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void tabelle_fuellen();
    void liste_fuellen();
    void thema_geschaltet(QListWidgetItem* eintrag);

    std::unique_ptr<Verlaufsdiagramm> diagramm_;
    Fortschritt fortschritt_;
    Planansicht plan_;
    std::set<std::string> verborgen_;  // catalogues whose series the user hid
    bool geladen_ = false;
};

}  // namespace lexim
