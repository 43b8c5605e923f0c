#pragma once
// The texts of exchange files as the plain text a record holds: HTML without its markup, entities decoded,
// pictures dropped.

#include <optional>
#include <string>
#include <string_view>

namespace lexim {

enum class Textformat { html, moodle, klartext, markdown };

// The format names of Moodle XML ("html", "moodle_auto_format", "plain_text", "markdown") and of GIFT's markers
// ("html", "moodle", "plain", "markdown"); nullopt for any other name.
std::optional<Textformat> textformat_aus_namen(std::string_view name);

struct Textbefund {
    bool bild = false;  // a picture was dropped
};

// The plain text of a text in the given format.
// - HTML: tags removed; `<br>` and the start and end of a paragraph or other block become line breaks; comments,
//   scripts and styles dropped; entities and CDATA sections decoded; every run of white space folded to one
//   blank. A picture (`<img>`, `<svg>`) is dropped and noted in `befund`.
// - Moodle's auto-format: HTML in which a line end is a line break.
// - Plain text and Markdown: kept as they are, their line ends become line breaks.
// In every format the line break is "\n", any other control character becomes a blank, and blanks and line
// breaks at both ends are removed.
std::string klartext(std::string_view roh, Textformat format, Textbefund& befund);

// A category of a platform's question bank (`Fremdfrage::kategorie`, as the file writes it) as a name to show: the
// path without its context and its top level, "$course$/top/Steuern/USt" -> "Steuern/USt"; blanks at the ends
// removed, broken UTF-8 as U+FFFD.
std::string kategoriename(std::string_view pfad);

}  // namespace lexim
