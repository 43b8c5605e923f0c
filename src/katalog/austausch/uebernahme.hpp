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

// A multiple-choice question with 3 to 6 answers, 1 to 3 of them correct, a question text and no empty answer
// becomes a record: the texts cut to their fields (line breaks as CR LF), characters outside code page 1252 as
// "?", `richtig` the letters of the correct answers, `status` blank. The catalogue's own fields come from the
// question's LEXIM note when it has a readable one; otherwise the question has no hint (`ohnehinweis` "X") and
// the other fields stay blank.
Uebernahme uebernehmen(const Fremdfrage& frage);

// Why a question with this many answers and correct ones cannot be a record; nullopt when it can.
std::optional<std::string> zahlen_hindernis(std::size_t antworten, std::size_t richtige);

// "A" for 0, "B" for 1, ...
std::string antwortbuchstabe(std::size_t index);

}  // namespace lexim
