#pragma once
// The texts of the two messages of an exercise: its state while it runs and its result (counted by
// `auswertungslauf`).

#include <string>

#include "antworten/auswertung.hpp"
#include "antworten/bewertung.hpp"

namespace lexim {

// The message while the exercise runs ("Stand dieser Übung").
std::string standtext(const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte, const std::string& nl);

// The result once the exercise is finished ("Ergebnis dieser Übung"), ending with the question for the review.
std::string ergebnistext(const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte, const Note& note,
                         const std::string& nl);

}  // namespace lexim
