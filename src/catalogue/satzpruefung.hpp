#pragma once
// What a question record holds outside the data model of a catalogue: findings for the people who make or
// check catalogues. The windows read such records as the reading rules say; these checks only report.

#include <string>
#include <vector>

#include "kern/aufgabensatz.hpp"

namespace lexim {

// German findings of one record, each one sentence; empty when the record is sound.
std::vector<std::string> satz_befunde(const Aufgabensatz& satz);

}  // namespace lexim
