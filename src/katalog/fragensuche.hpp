#pragma once
// Finding questions of a catalogue again by their question key (the drill of missed questions).

#include <string>
#include <vector>

#include "dateien/dateien.hpp"

namespace lexim {

// The record numbers (from 1) of the catalogue `datei` whose question key (`fragenschluessel`) is one of
// `schluessel`, in the order of `schluessel`, at most `hoechstens` of them. A key the catalogue does not hold is
// passed over; a question the catalogue holds twice is taken once, as its first record. Throws Dateifehler.
std::vector<int> fragen_finden(Dateidienste& dateien, const std::string& datei,
                               const std::vector<std::string>& schluessel, std::size_t hoechstens);

}  // namespace lexim
