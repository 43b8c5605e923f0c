#pragma once
// A staged catalogue with damaged records is named before the mode starts: one warning with the catalogue and
// how many of its records fail the catalogue checks (the rules of `lexim-daten pruefen`). What the modes do with
// such a record stays as it is; the warning only says what the trainee is about to see.

#include <cstddef>

#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"
#include "kern/programmzustand.hpp"

namespace lexim {

inline constexpr const char* katalogbefund_titel = "Fragenkatalog beschädigt";

// The records of the working copy `zustand.datei` that fail the checks; a copy that cannot be read counts none
// (the mode reports it when it reads).
std::size_t beschaedigte_saetze(const Programmzustand& zustand, Dateidienste& dateien);

// Shows the warning when there are damaged records and returns their number.
std::size_t beschaedigte_saetze_melden(const Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

}  // namespace lexim
