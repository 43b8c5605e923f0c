#pragma once
// A file that a second start was asked to open ("lexim fragen.gift", a double click on a question file) while a
// trainer already runs on the data folder: the second start leaves its name in "LEXIM.OEFFNEN" in the data folder
// and wakes the running trainer, which takes the names and opens each in the import preview once its main window
// is the active one again (not in the middle of an exercise or a test).

#include <string>
#include <vector>

#include "dateien/dateien.hpp"

namespace lexim {

inline constexpr const char* oeffnungsauftrag_datei = "LEXIM.OEFFNEN";

// Adds the file's full name (UTF-8) to the waiting ones; the file is replaced whole, as every file the trainer
// writes. Throws Dateifehler.
void oeffnung_hinterlegen(Dateidienste& dateien, const std::string& datei);

// The waiting names in the order they came, each once, and the file removed; none when there is no file. A file
// that cannot be read or removed gives none (its names are not opened twice).
std::vector<std::string> oeffnungen_abholen(Dateidienste& dateien);

}  // namespace lexim
