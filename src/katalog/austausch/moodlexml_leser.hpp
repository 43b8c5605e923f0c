#pragma once
// Moodle XML, the question export of the Moodle learning platform: `<quiz>` holding `<question type="...">`
// elements. The file is taken apart question by question (xmlzerlegung.hpp) and each question read by pugixml,
// so that no tree of the whole file is built; neither ever loads a DTD or an external entity: a DOCTYPE is passed
// over and an entity it declares stays as its reference text ("&name;").

#include <cstddef>
#include <string_view>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

// A question of more elements than this is not read (its tree alone would take megabytes); it is passed on with
// a `hindernis`.
inline constexpr std::size_t hoechstens_xml_elemente = 10000;

// Every question of the file except the category entries, in their order, each handed to `empfang` as soon as it
// is read; a category entry names the `kategorie` of the questions after it. Of a multiple-choice question: its
// name, its `<questiontext>` in the format its `format` attribute names (Moodle's auto-format when it names
// none), and its answers with the share of the grade their `fraction` gives (`schluessel_festlegen`). Pictures
// (`<file>` and `<image>`, HTML `<img>`) are dropped, as are feedback texts; each is noted in `aenderungen`. The
// bytes are UTF-8, or what their declaration names: ISO-8859-1 and windows-1252 are read as code page 1252, and
// a file with a UTF-16 byte order mark as UTF-16. Throws Einlesefehler, with the line and column of the fault,
// when the file is not well-formed XML or its root is not `<quiz>`.
void moodlexml_lesen(std::string_view bytes, const Fragenempfang& empfang);
std::vector<Fremdfrage> moodlexml_lesen(std::string_view bytes);

}  // namespace lexim
