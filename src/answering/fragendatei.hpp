#pragma once
// Reading and writing one question of the question set "ZUFALL.TMP". The file is opened for each access and
// closed again. Failures are thrown as Dateifehler.

#include "catalogue/aufgabensatz.hpp"
#include "platform/dateien.hpp"

namespace lexim {

// Question `nummer` (from 1).
Aufgabensatz frage_lesen(Dateidienste& dateien, int nummer);

// Writes the record as question `nummer`, which must be in the file (error 62 when the file is shorter).
void frage_schreiben(Dateidienste& dateien, int nummer, const Aufgabensatz& satz);

// Error 53 when "ZUFALL.TMP" is gone: opening it for writing would create an empty question set anew.
void zufallsdatei_pruefen(const Dateidienste& dateien);

}  // namespace lexim
