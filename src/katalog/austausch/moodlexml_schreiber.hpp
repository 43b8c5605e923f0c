#pragma once
// Questions as a Moodle XML file, for the question bank of a learning platform.

#include <string>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

// One `<question type="multichoice">` a question: its title as name, plain text in CDATA (`format="plain_text"`),
// answers in their order (numbered A, B, C, not shuffled) with their fractions (`bruchteil`), `single` when
// exactly one is correct, the LEXIM note as a comment. The default grade is the number of correct answers, the
// points the trainer gives. UTF-8.
std::string moodlexml_schreiben(const std::vector<Fremdfrage>& fragen);

}  // namespace lexim
