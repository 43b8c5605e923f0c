#pragma once
// The teacher's desk in "E&xtras": own catalogues, the import of questions from learning platforms, the question
// editor and the printed test sheets. Each entry opens its window modally over the main window; what the windows
// decide lives in the core (katalog/eigene.hpp and the files beside it).

#include <string>

#include "dienste/plattform.hpp"
#include "kern/programmzustand.hpp"

class QWidget;

namespace lexim {

class Lehrerpult {
public:
    Lehrerpult(Programmzustand& programm, Plattform& plattform, QWidget* eltern);

    // "Eigene &Kataloge…"
    void eigene_kataloge();

private:
    Programmzustand& programm_;
    Plattform& plattform_;
    QWidget* eltern_;
};

}  // namespace lexim
