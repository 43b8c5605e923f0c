#pragma once
// The state and the result of an exercise, counted from "ZUFALL.TMP", and the texts of the two messages.

#include <string>

#include "answering/bewertung.hpp"
#include "platform/dateien.hpp"

namespace lexim {

// Every question falls into exactly one of the first five counters by its trimmed status.
struct Uebungsstand {
    int zeitueber = 0;      // "*"
    int abgewaehlt = 0;     // "#"
    int offen = 0;          // blank
    int unbeantwortet = 0;  // "-"
    int bearbeitet = 0;     // an answer
    int punkte = 0;         // points of the answered questions
};

// Counts the questions of "ZUFALL.TMP" (read into a buffer of its own). Throws Dateifehler.
Uebungsstand uebungsstand_zaehlen(Dateidienste& dateien);

// Ending with an evaluation: every question still open gets the status "-". Throws Dateifehler.
void offene_auslassen(Dateidienste& dateien);

// The message while the exercise runs ("Stand dieser Übung").
std::string standtext(const Uebungsstand& stand, int anzfragen, int hoechste, int maxpunkte, const std::string& nl);

// The result once the exercise is finished ("Ergebnis dieser Übung"), ending with the question for the review.
std::string ergebnistext(const Uebungsstand& stand, int anzfragen, int hoechste, int maxpunkte, const Note& note,
                         const std::string& nl);

}  // namespace lexim
