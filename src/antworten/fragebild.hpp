#pragma once
// The rules of the question area that need no window: which answer rows a question shows and where they go,
// the letters of an answer, and the evaluation line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/aufgabensatz.hpp"

namespace lexim {

// Number of answer rows a question shows: 3 to 6, decided by the answers D, E and F. A gap (D empty, E filled)
// still shows row D, empty; F without E is not offered.
int zeilenzahl(const Aufgabensatz& satz);

// Place of one answer row in twips. `oben_a` is the designed top of row A, which six rows keep.
struct Zeilenlage {
    bool sichtbar = false;
    int oben = 0;
    int hoehe = 0;
};
Zeilenlage zeilenlage(int zeilen, int zeile, int oben_a);

// The characters of a UTF-8 text, one string each (letters of `richtig` and of an answer).
std::vector<std::string> buchstaben(std::string_view text);

// Letter of row 0 to 5 ("A" to "F") and the row of a letter (-1 for anything else, such as "#").
std::string zeilenbuchstabe(int zeile);
int zeile_von(std::string_view buchstabe);

// " Richtig ist A und C =  1 Zähler " for one to three correct letters; nothing for any other count.
std::optional<std::string> auswertungszeile(const std::string& loesungsbuchstaben, int treffer);

}  // namespace lexim
