#include "extras/lehrerpult.hpp"

#include "extras/katalogverwaltung.hpp"

namespace lexim {

Lehrerpult::Lehrerpult(Programmzustand& programm, Plattform& plattform, QWidget* eltern)
    : programm_(programm), plattform_(plattform), eltern_(eltern) {}

void Lehrerpult::eigene_kataloge() {
    Katalogverwaltung fenster(plattform_, programm_.nl, eltern_);
    fenster.exec();
}

}  // namespace lexim
