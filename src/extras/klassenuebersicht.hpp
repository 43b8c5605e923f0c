#pragma once
// "Klassenüber&sicht…", for a teacher's login: the class's report in four tables (topics, trainees and topics,
// the questions most missed, the weeks), read on a thread of the class service while the window says "wird
// geladen …"; from a day on, or all. The report with its charts is saved as one HTML file or as CSV.

#include <QWidget>
#include <optional>

#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"
#include "dienste/klassenanschluss.hpp"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lexim {

class Klassenuebersicht : public QWidget {
    Q_OBJECT
public:
    Klassenuebersicht(Klassenanschluss& klasse, Dialoge& dialoge, Dateidienste& dateien, std::string nl,
                      QWidget* eltern = nullptr);

    // Reads the report anew ("Akt&ualisieren", and when the window opens).
    void laden();
    // The report as it came from the service (on the window's thread).
    void zeigen(const Berichtsergebnis& ergebnis);
    // "Als &HTML speichern…", "Als &CSV speichern…".
    void speichern(bool html);

    const std::optional<Klassenbericht>& bericht() const { return bericht_; }

    static constexpr const char* titel = "Klassenübersicht";

    QCheckBox* ab;
    QDateEdit* von;
    QPushButton* aktualisieren;
    QLabel* stand;
    QTabWidget* reiter;
    QTableWidget* themen;
    QTableWidget* teilnehmer;
    QTableWidget* fragen;
    QTableWidget* wochen;
    QPushButton* als_html;
    QPushButton* als_csv;
    QPushButton* schliessen;

private:
    Klassenanschluss& klasse_;
    Dialoge& dialoge_;
    Dateidienste& dateien_;
    std::string nl_;
    std::optional<Klassenbericht> bericht_;
    int anfrage_ = 0;  // the reading whose result is awaited; an older result is dropped
};

}  // namespace lexim
