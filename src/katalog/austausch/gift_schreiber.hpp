#pragma once
// Questions as a GIFT file, the text format for a learning platform's question bank.

#include <string>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

// Each question as its LEXIM note in a comment line, then `::title::[plain]text{`, one answer a line and `}`, a
// blank line after it. With one correct answer it is marked "=" and the others "~"; with several each answer
// carries its weight (`~%50%`, `~%-50%`, see `bruchteil`). The characters ~ = # { } : and the backslash are
// escaped with a backslash, a line break is written as \n. UTF-8, lines ended by LF.
std::string gift_schreiben(const std::vector<Fremdfrage>& fragen);

}  // namespace lexim
