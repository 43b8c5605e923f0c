#pragma once
// The Aiken format: a question's text, its options one a line as "A. text" or "A) text" (the blank after the
// mark may be missing: "A)text"), then "ANSWER: X" with the letter of the one correct option. Blank lines
// between questions are passed over; text lines before the first option are the question, joined by line
// breaks.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

// Every question of an Aiken text (UTF-8), each handed to `empfang` as soon as it is read. As the learning
// platforms do, one broken question does not stop the rest: a question without its ANSWER line, an ANSWER line
// with no question before it, and an ANSWER line that is not a single letter of an option each give a question
// that cannot be taken (`hindernis`), with its line. Never throws Einlesefehler.
void aiken_lesen(std::string_view text, const Fragenempfang& empfang);
std::vector<Fremdfrage> aiken_lesen(std::string_view text);

// A line (without its outer blanks) "A. text", "A) text", "A.text" or "A)text": the letter and the text.
std::optional<std::pair<char, std::string_view>> aiken_option(std::string_view zeile);

// A line "ANSWER: X" (the word in any case): what follows the colon, without its outer blanks.
std::optional<std::string_view> aiken_antwort(std::string_view zeile);

}  // namespace lexim
