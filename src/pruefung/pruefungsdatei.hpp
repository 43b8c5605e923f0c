#pragma once
// The deferred questions of test I in the question set "ZUFALL.TMP". (The rewrite of the questions still open
// when an exercise or test ends is `stati_ersetzen` of the question area.)

#include "dateien/dateien.hpp"

namespace lexim {

struct Zurueckgestellte {
    int anzahl = 0;  // questions with the status "Z"
    int erste = 0;   // number of the first of them, 0 = none
};

// Reads the questions 1 to `anzfragen` (0: every record) through a record buffer of its own (the shared `satz`
// keeps the question shown). Throws Dateifehler.
Zurueckgestellte zurueckgestellte_zaehlen(Dateidienste& dateien, int anzfragen = 0);

}  // namespace lexim
