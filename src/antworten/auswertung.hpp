#pragma once
// The evaluation pass of a running or finished exercise or test over "ZUFALL.TMP".

#include <vector>

#include "antworten/pruefungsform.hpp"
#include "kern/aufgabensatz.hpp"
#include "dateien/dateien.hpp"

namespace lexim {

// Counters of one pass. Every question falls into exactly one class by its trimmed status, tested in this
// order: "*" time ran out; "#" deselected (exercise, test I); blank open; "-" left unanswered (exercise,
// test I); "Z" deferred (test I); anything else answered. Test II knows only the first, the blank and the last
// class, so "#", "-" and "Z" count as answered there.
struct Auswertung {
    int zeitueber = 0;
    int abgewaehlt = 0;
    int offen = 0;
    int unbeantwortet = 0;
    int zurueckgestellt = 0;
    int bearbeitet = 0;
    int punkte = 0;        // points of the answered questions
    int erste_offene = 0;  // test II: number of the first question with a blank status, 0 = none
};

// Reads the records of "ZUFALL.TMP" through a record buffer of its own (the shared `satz` keeps the question
// shown). A file that cannot be read is reported as Dateifehler; the window reports it.
// `anzfragen` > 0: exactly the questions 1 to `anzfragen` of the test are counted. A file changed since the
// draw cannot pass for the test then: one cut short is error 62, records beyond the test do not count.
// 0: every whole record of the file.
// `saetze`, when given, receives every record counted, in order (the history takes the final statuses from it).
Auswertung auswertungslauf(Dateidienste& dateien, Pruefungsform form, int anzfragen = 0,
                           std::vector<Aufgabensatz>* saetze = nullptr);

}  // namespace lexim
