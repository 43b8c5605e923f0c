#pragma once
// What the entries of "E&xtras" share when they read the learning history: the box for a history that cannot
// be read.

#include <filesystem>
#include <string>

#include "dienste/dialoge.hpp"
#include "verlauf/verlaufsabfragen.hpp"

namespace lexim {

// After `verlauf_lesen` of `datei`: a history that could not be read is told in a box with the title `titel`
// (the file, the cause, and that nothing was changed). Returns whether there was such a failure.
bool lesefehler_melden(const Verlaufslesung& lesung, const std::filesystem::path& datei, Dialoge& dialoge,
                       const std::string& titel, const std::string& nl);

}  // namespace lexim
