#pragma once
// The statuses of the question set "ZUFALL.TMP" that the test windows look at or change as a whole: the deferred
// questions of test I, and the rewrite of the questions still open when a test ends.

#include <initializer_list>
#include <string_view>

#include "platform/dateien.hpp"

namespace lexim {

struct Zurueckgestellte {
    int anzahl = 0;  // questions with the status "Z"
    int erste = 0;   // number of the first of them, 0 = none
};

// Reads every question through a record buffer of its own (the shared `satz` keeps the question shown).
// Throws Dateifehler.
Zurueckgestellte zurueckgestellte_zaehlen(Dateidienste& dateien);

// Every question whose trimmed status is one of `alte` gets the status `neu`; its other fields stay as they are.
// Reads and writes through a record buffer of its own. Throws Dateifehler; a missing file is error 53 and is
// never created anew.
void stati_ersetzen(Dateidienste& dateien, std::initializer_list<std::string_view> alte, std::string_view neu);

}  // namespace lexim
