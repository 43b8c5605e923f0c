#pragma once
// The save dialog a test window runs when it is left after its result was shown.

#include <optional>
#include <string>

#include "antworten/pruefungsform.hpp"
#include "kern/fensterzustand.hpp"
#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"
#include "dienste/kalender.hpp"
#include "pruefung/ergebnissatz.hpp"

namespace lexim {

// Offers to save the result into "LISTE.DBF" under the candidate's name. `zustand` is the window's state:
// nothing happens when it closes already; declining or saving sets `schliesst` (the window may close); an abandoned name entry
// (Cancel, an empty answer or the preset unchanged) leaves it as it was, so that the next end asks again.
// A failure to write is shown as a "FEHLER" message naming the file; the list stays as it was and `zustand`
// stays, so the candidate can try again or decline. Returns the name the result was saved under.
std::optional<std::string> ergebnis_speichern(Pruefungsform form, Fensterzustand& zustand, const Ergebniswerte& werte,
                                              Dialoge& dialoge, Dateidienste& dateien, Kalender& kalender);

}  // namespace lexim
