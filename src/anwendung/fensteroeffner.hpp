#pragma once
// The opener of the running program: builds the mode window on the shared state, lets it run its opening steps
// and shows it modally over the main window.

#include "anwendung/modusoeffner.hpp"
#include "katalog/mischen.hpp"
#include "kern/programmzustand.hpp"
#include "dienste/plattform.hpp"

class QWidget;

namespace lexim {

class Fensteroeffner : public Modusoeffner {
public:
    Fensteroeffner(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige, QWidget* hauptfenster);
    void oeffnen(Modus modus) override;
    void fehlertraining_oeffnen(const std::vector<int>& nummern) override;
    void plan_oeffnen(const std::vector<int>& nummern) override;

private:
    // The exercise window on these records, recorded in the history as `art`.
    void vorgegeben_oeffnen(const std::vector<int>& nummern, Sitzungsart art);
    Programmzustand& programm_;
    Plattform& plattform_;
    Mischanzeige& mischanzeige_;
    QWidget* hauptfenster_;
};

}  // namespace lexim
