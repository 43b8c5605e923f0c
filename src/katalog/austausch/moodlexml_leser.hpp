#pragma once
// Moodle XML, the question export of the Moodle learning platform: `<quiz>` holding `<question type="...">`
// elements. Read by pugixml, which never loads a DTD or an external entity: a DOCTYPE is passed over and an entity
// it declares stays as its reference text ("&name;").

#include <string_view>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

// Every question of the file except the category entries, in their order. Of a multiple-choice question: its
// name, its `<questiontext>` in the format its `format` attribute names (Moodle's auto-format when it names
// none), and its answers, correct when their `fraction` is above 0. Embedded files (`<file>`) and pictures are
// dropped, as are feedback texts; each is noted in `aenderungen`. Throws Einlesefehler, with the line and column
// of the fault, when the file is not well-formed XML or its root is not `<quiz>`.
std::vector<Fremdfrage> moodlexml_lesen(std::string_view bytes);

}  // namespace lexim
