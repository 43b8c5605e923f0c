#pragma once
// The teacher's report read from the server (dienste/klassenbericht.hpp says what it holds), as the
// connection's login may see it: a teacher of the class reads the whole class, anyone else only their own rows.
// A class's report reads its own partition of the answers only.

#include <string>

#include "dienste/klassenbericht.hpp"
#include "klasse/pq.hpp"

namespace lexim {

// How many questions the report names as most missed.
inline constexpr int problemfragen_hoechstens = 20;

// `von`: ISO date of the first day counted, empty for all; `erstellt`: the report's time, ISO local time.
// Throws Pqfehler.
Klassenbericht klassenbericht_lesen(Pqverbindung& verbindung, const std::string& klasse, const std::string& von,
                                    const std::string& erstellt);

}  // namespace lexim
