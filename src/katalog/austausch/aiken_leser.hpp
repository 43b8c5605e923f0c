#pragma once
// The Aiken format: a question's text, its options one a line as "A. text" or "A) text", then "ANSWER: X" with
// the letter of the one correct option. Blank lines between questions are passed over; text lines before the
// first option are the question, joined by line breaks.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

// Every question of an Aiken text (UTF-8). An ANSWER line that is not a single letter of an option makes the
// question unusable (`hindernis`). Throws Einlesefehler at a question without its ANSWER line and at an ANSWER
// line with no question before it.
std::vector<Fremdfrage> aiken_lesen(std::string_view text);

// A line (without its outer blanks) "A. text" or "A) text": the letter and the text.
std::optional<std::pair<char, std::string_view>> aiken_option(std::string_view zeile);

// A line "ANSWER: X" (the word in any case): what follows the colon, without its outer blanks.
std::optional<std::string_view> aiken_antwort(std::string_view zeile);

}  // namespace lexim
