#pragma once
// The finished sessions counted per catalogue, day and kind, kept as the history is written (table `tageszahl`):
// the progress chart and the figures per topic add up these rows instead of reading every session.
//
// A finished session is one that ended with its evaluation (`ausgang` "beendet"); the day is that of its end. It
// counts for the chart when it had points to reach and has its points; its share is 100 * reached / attainable.

#include "verlauf/sqlite.hpp"

namespace lexim {

// Session `sitzung` has just been ended: a finished one is added to the count of its day.
void tageszahl_eintragen(Verbindung& verbindung, std::int64_t sitzung);

// Every count built anew from the sessions.
void tageszahlen_aufbauen(Verbindung& verbindung);

}  // namespace lexim
