#pragma once
// What the entries of "E&xtras" and the drill share when they read the learning history: a history of an older
// form migrated first, and the box for a history that cannot be read.

#include <filesystem>
#include <string>

#include "dienste/dialoge.hpp"
#include "dienste/lernverlauf.hpp"
#include "verlauf/verlaufsabfragen.hpp"

namespace lexim {

// After `verlauf_lesen` of `datei`: a history that could not be read is told in a box with the title `titel`
// (the file, the cause, and that nothing was changed). Returns whether there was such a failure.
bool lesefehler_melden(const Verlaufslesung& lesung, const std::filesystem::path& datei, Dialoge& dialoge,
                       const std::string& titel, const std::string& nl);

// `verlauf_lesen` on the file of `verlauf`; a history of an older form is brought to the current one by
// `verlauf.vorbereiten` (with its progress box) and read again.
Verlaufslesung verlauf_lesen(Lernverlauf& verlauf, Dialoge& dialoge, const std::function<void(Verlaufsleser&)>& lesen);

}  // namespace lexim
