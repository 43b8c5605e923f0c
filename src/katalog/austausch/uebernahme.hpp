#pragma once
// Which questions of an exchange file become records, and how: the rules of `lexim-daten einlesen`.

#include <optional>
#include <string>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"
#include "kern/aufgabensatz.hpp"

namespace lexim {

struct Uebernahme {
    std::optional<Aufgabensatz> satz;      // the record, when the question is taken
    std::vector<std::string> aenderungen;  // taken: each change, a German phrase ("Bild entfernt")
    std::string grund;                     // not taken: why ("7 Antworten, höchstens 6")
};

// A multiple-choice question with 3 to 6 answers, 1 to 3 of them correct, and a question text becomes a record:
// an empty answer is left out (and said so), the texts cut to their fields (line breaks as CR LF), characters
// outside code page 1252 as "?", `richtig` the letters of the correct answers, `status` blank. The catalogue's own fields come from the
// question's LEXIM note when it has a readable one; otherwise the question has no hint (`ohnehinweis` "X") and
// the other fields stay blank.
Uebernahme uebernehmen(const Fremdfrage& frage);

// The correct answers of a question whose file gives each answer a share of the grade (GIFT's `~%50%`, Moodle
// XML's `fraction`), as the platform grades it: where one or more answers earn full marks, those are the correct
// ones, and an answer of partial credit beside them becomes a wrong one (noted in `aenderungen`); otherwise every
// answer with a positive share is correct (only all of them together earn full marks). A share that Moodle
// itself refuses on import (33 % instead of 33.33333 %) is noted in `hinweise`. A question without shares is
// left as it is.
void schluessel_festlegen(Fremdfrage& frage);

// Whether Moodle takes a share of the grade, in percent: the values of its list (100, 90, 83.33333, ..., 5, 0
// and their negatives) within its tolerance of 0.001 percent.
bool moodle_gewicht(double prozent);

// Why a question with this many answers and correct ones cannot be a record; nullopt when it can.
std::optional<std::string> zahlen_hindernis(std::size_t antworten, std::size_t richtige);

// "A" for 0, "B" for 1, ... "Z" for 25; from 26 on the number of the answer ("27").
std::string antwortbuchstabe(std::size_t index);

}  // namespace lexim
