#pragma once
// Reading and writing one question of the question set "ZUFALL.TMP". The file is opened for each access and
// closed again. Failures are thrown as Dateifehler.

#include "kern/aufgabensatz.hpp"
#include "dateien/dateien.hpp"
#include "dateien/satzdatei.hpp"

#include <initializer_list>
#include <string_view>

namespace lexim {

// Question `nummer` (from 1).
Aufgabensatz frage_lesen(Dateidienste& dateien, int nummer);

// Writes the record as question `nummer`, which must be in the file (error 62 when the file is shorter).
void frage_schreiben(Dateidienste& dateien, int nummer, const Aufgabensatz& satz);

// Error 53 when "ZUFALL.TMP" is gone: opening it for writing would create an empty question set anew.
void zufallsdatei_pruefen(const Dateidienste& dateien);

// How many questions a pass over the open question set takes: `anzfragen` > 0 are exactly the questions of the
// exercise or test, so that a file changed since the draw cannot pass for it (one cut short is error 62, records
// beyond it do not count); 0 takes every whole record of the file.
std::size_t fragen_im_satz(Satzdatei& zufall, int anzfragen);

// Every question whose trimmed status is one of `alte` gets the status `neu`; its other fields stay as they are.
// Reads and writes through a record buffer of its own (the shared `satz` keeps the question shown). A missing
// file is error 53 and is never created anew.
void stati_ersetzen(Dateidienste& dateien, std::initializer_list<std::string_view> alte, std::string_view neu,
                    int anzfragen = 0);

}  // namespace lexim
