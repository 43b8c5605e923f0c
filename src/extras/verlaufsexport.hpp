#pragma once
// "Verlauf e&xportieren...": the learning history written into a CSV file of the user's choice.

#include <filesystem>
#include <string>

#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"

namespace lexim {

inline constexpr const char* exporttitel = "Verlauf exportieren";
// The name the save dialog offers, in the user's documents folder.
inline constexpr const char* exportname = "lexim-verlauf.csv";

// Writes one line per session of the history `verlauf` as CSV (as `lexim-daten verlauf --csv` does) into the
// file the user names in the save dialog, which offers `vorschlag`. No history yet, or one that cannot be read:
// a box, and no dialog. A file of that name is replaced only when the user says so; the file is written so
// that an old one survives a failure. Reading and writing run through `Dialoge::mit_fortschritt` (in the trainer
// on a worker thread with a progress box that can be cancelled; a cancelled export writes nothing). A file that
// cannot be written is named in a box with the cause. Returns whether the file was written.
bool verlauf_exportieren(const std::filesystem::path& verlauf, const std::string& vorschlag, Dialoge& dialoge,
                         Dateidienste& dateien, const std::string& nl);

}  // namespace lexim
