#pragma once
// The messages of the two test windows: the state of a running test, the result of a finished one, and the
// warning when test II is ended with questions still open.

#include <string>

#include "antworten/auswertung.hpp"
#include "antworten/bewertung.hpp"
#include "antworten/pruefungsform.hpp"

namespace lexim {

// Test I while it runs ("Stand dieser Prüfung (I)").
std::string standtext_eins(const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte, const std::string& nl);

// Test II while it runs ("Stand dieser Prüfung (II):"), ending with the offer to find the next open question.
std::string standtext_zwei(const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte, const std::string& nl);

// The result of a finished test, ending with the offer to look at all questions again. Test I names the
// deselected questions and counts the ones left at an early end as not answered; test II counts the open ones.
std::string ergebnistext(Pruefungsform form, const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte,
                         const Note& note, const std::string& nl);

// Test II ended while `offen` questions are unanswered and `restminuten` whole minutes are left.
std::string fertig_warnung(int restminuten, int offen, const std::string& nl);

}  // namespace lexim
