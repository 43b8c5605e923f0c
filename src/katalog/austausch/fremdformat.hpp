#pragma once
// The three exchange formats, told apart by a file's content, and read into questions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim {

enum class Fremdformat { moodle, gift, aiken };

// "Moodle XML", "GIFT", "Aiken".
std::string formatname(Fremdformat format);

// The names a user gives: "moodle", "gift", "aiken".
std::optional<Fremdformat> format_aus_angabe(std::string_view angabe);

// True for a file that holds nothing but white space (and a byte order mark).
bool ohne_inhalt(std::string_view bytes);

// The format of a file by its content: markup at its start is Moodle XML; a line "ANSWER: X" beside a line
// "A. ..." or "A) ..." is Aiken; an unescaped "{", or a line beginning with "::" or "$CATEGORY:", is GIFT.
// nullopt for anything else.
std::optional<Fremdformat> format_erkennen(std::string_view bytes);

struct Fremddatei {
    std::vector<Fremdfrage> fragen;
    std::vector<std::string> hinweise;  // on the file as a whole
};

// Reads a file in the given format and hands each question to `empfang` as soon as it is read; returns the notes
// on the file as a whole. GIFT and Aiken are UTF-8 (a byte order mark is passed over); a file that is not UTF-8 is
// read as code page 1252, the encoding of older Windows editors, and says so. Moodle XML carries its encoding
// itself. Throws Einlesefehler as the readers do.
std::vector<std::string> fremddatei_lesen(Fremdformat format, std::string_view bytes, const Fragenempfang& empfang);
// The same with every question kept.
Fremddatei fremddatei_lesen(Fremdformat format, std::string_view bytes);

}  // namespace lexim
