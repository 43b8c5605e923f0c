#pragma once
// The settings of the plan of reviews in "einstellungen.ini": "pruefungstermin" (an ISO date "2027-06-15", or
// "keiner") and "behalten" (the desired retention in whole percent, 70 to 97). A missing or unreadable value
// means the default: no exam date, 90 %.

#include "dateien/einstellungen.hpp"
#include "dienste/lernverlauf.hpp"

namespace lexim {

inline constexpr int behalten_kleinstes = 70;
inline constexpr int behalten_groesstes = 97;

Planeinstellung planeinstellung_lesen(const Einstellungen& einstellungen);
// Writes both values (safely replaced); a failure is thrown as Dateifehler.
void planeinstellung_speichern(Einstellungen& einstellungen, const Planeinstellung& plan);

}  // namespace lexim
