#pragma once
// The stable key of a question: the same question is found again in another order of the catalogue, in the
// other edition, and in a new edition that did not change it.

#include <string>

#include "kern/aufgabensatz.hpp"

namespace lexim {

// 16 lower-case hex digits: the 64-bit FNV-1a hash of the trimmed question text and the trimmed answers A to F
// (UTF-8), each followed by a unit separator (0x1F), so that text moved from one field into the next gives
// another key. The correct letters, the hint and the status are not part of it.
std::string fragenschluessel(const Aufgabensatz& satz);

}  // namespace lexim
