#pragma once
// The results list as text, for the command-line tool ("lexim-daten liste LISTE.DBF").

#include <filesystem>
#include <ostream>
#include <string_view>

#include "dateien/dateien.hpp"

namespace lexim {

// Prints the records of a results list, oldest first, one line each of seven tab-separated trimmed fields
// (name, date, topic, questions, attainable, reached, grade) in UTF-8. Returns the exit code: 0, or 1 after a
// message on `fehler` ("lexim-daten: X kann nicht gelesen werden: ...") when the file is missing or cannot be
// read.
int ergebnisliste_ausgeben(Dateidienste& dateien, std::string_view name, std::ostream& aus, std::ostream& fehler);

// The same for a file given by its path (relative to the current folder or absolute).
int ergebnisliste_ausgeben(const std::filesystem::path& datei, std::ostream& aus, std::ostream& fehler);

}  // namespace lexim
