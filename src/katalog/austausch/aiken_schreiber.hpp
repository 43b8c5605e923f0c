#pragma once
// Questions as an Aiken file, the plain format many learning platforms take where they take no other.

#include <optional>
#include <string>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

// Why a question cannot be written as Aiken, which holds exactly one correct answer, and whose readers take a line
// that begins like an answer ("A. ...") or like the answer line for one: nullopt when it can. Such a question is
// reported, never changed.
std::optional<std::string> aiken_hindernis(const Fremdfrage& frage);

// What writing a question as Aiken changes: a line break (Aiken has one line for the question and each answer)
// becomes a blank. Empty when it is written as it is.
std::vector<std::string> aiken_aenderungen(const Fremdfrage& frage);

// Each question (every one without `aiken_hindernis`): its text on one line, its answers as "A. text" one a
// line, "ANSWER: X", a blank line after it. UTF-8, lines ended by LF. Aiken has no comments: a question's LEXIM
// note is not written.
std::string aiken_schreiben(const std::vector<Fremdfrage>& fragen);

}  // namespace lexim
