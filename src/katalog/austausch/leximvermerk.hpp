#pragma once
// The catalogue's own fields of a question (`zusatz1`, `hilfenr`, `ohnehinweis`, `zusatz2`, `zusatz3`), which the
// exchange formats have no place for. `lexim-daten ausgeben` writes them as a comment beside each question, which
// learning platforms pass over, and `einlesen` takes them back from there, so that a catalogue comes back with its
// hints:
//
//     LEXIM zusatz1= hilfenr=100 ohnehinweis= zusatz2= zusatz3=
//
// Each value is the field's code page 1252 bytes without trailing blanks; every byte other than A-Z, a-z, 0-9,
// "." and "_" is written as %XX (so a comment never holds "--" or a line end).

#include <optional>
#include <string>
#include <string_view>

#include "kern/aufgabensatz.hpp"

namespace lexim {

// True when a comment's text (blanks at both ends ignored) is such a note, readable or not.
bool ist_leximvermerk(std::string_view kommentar);

std::string leximvermerk_schreiben(const Aufgabensatz& satz);

// Sets the five fields from a note; false (and `satz` unchanged) when it is not one, names a field twice or not
// at all, holds a broken %XX or a value longer than 5 bytes.
bool leximvermerk_anwenden(std::string_view kommentar, Aufgabensatz& satz);

}  // namespace lexim
