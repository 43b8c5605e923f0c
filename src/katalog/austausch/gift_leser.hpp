#pragma once
// The GIFT text format of Moodle: questions separated by blank lines, `//` comment lines, `$CATEGORY:` lines
// (the category of the questions after them), an optional `::title::`, a format marker `[html]`, `[moodle]`,
// `[plain]` or `[markdown]` (Moodle's auto-format when there is none), the question text and its answers in
// braces. Multiple choice is `{=right ~wrong}`, or `~%50%` weights where several are right; an answer may carry
// a format marker of its own after its mark; `#` starts an answer's feedback, `####` the general one. The escapes
// \~ \= \# \{ \} \: \\ stand for the character, \n for a line break; a line end inside a text is a blank. Text
// after the braces makes the question a missing-word one: the braces become "_____".

#include <string_view>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

// Every question of a GIFT text (UTF-8), multiple choice or not (`typ` names the other kinds as Moodle does:
// truefalse, shortanswer, matching, numerical, essay, description), each handed to `empfang` as soon as it is
// read. Throws Einlesefehler at a brace that is not closed within its question, or a closing one that none
// opened. The correct answers follow the weights as `schluessel_festlegen` says.
void gift_lesen(std::string_view text, const Fragenempfang& empfang);
std::vector<Fremdfrage> gift_lesen(std::string_view text);

}  // namespace lexim
