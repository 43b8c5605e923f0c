#pragma once
// Records written as the comma-separated text of the floppy edition (".RDO"), exactly as `Rdoleser` reads them
// back: one question a line, the 13 fields in double quotes without their trailing blanks, an empty 14th value,
// CR LF. The format cannot carry a double quote or a line end inside a value.

#include <string>
#include <vector>

#include "kern/aufgabensatz.hpp"

namespace lexim {

// True when no field from `zusatz1` to `antwortf` holds a double quote, CR or LF.
bool rdo_darstellbar(const Aufgabensatz& satz);

// Makes a record fit the format: a line break (CR LF, or a lone CR or LF) becomes one blank, double quotes become
// the German quotes „ and “ by turns. Returns a German note for each kind of change made, none when it fitted.
std::vector<std::string> rdo_anpassen(Aufgabensatz& satz);

// The records as ".RDO" text (code page 1252 bytes). Throws std::invalid_argument for a record that is not
// `rdo_darstellbar`.
std::string rdo_text(const std::vector<Aufgabensatz>& saetze);
// One record's line of that text, appended to `text`; throws as `rdo_text` does.
void rdo_zeile_anhaengen(std::string& text, const Aufgabensatz& satz);

}  // namespace lexim
