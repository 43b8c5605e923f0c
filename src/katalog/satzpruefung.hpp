#pragma once
// What a question record holds outside the data model of a catalogue: findings for the people who make or
// check catalogues. The windows read such records as the reading rules say; these checks only report.

#include <string>
#include <string_view>
#include <vector>

#include "kern/aufgabensatz.hpp"

namespace lexim {

// German findings of one record, each one sentence; empty when the record is sound.
std::vector<std::string> satz_befunde(const Aufgabensatz& satz);
// The same for the `Aufgabensatz::laenge` bytes of a record as they lie in a file.
std::vector<std::string> satz_befunde(std::string_view satz);

}  // namespace lexim
