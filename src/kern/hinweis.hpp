#pragma once
// The hint of a question: whether it has one, and the help context its page has in the topic's hint file.

#include "kern/aufgabensatz.hpp"
#include "kern/programmzustand.hpp"

namespace lexim {

// A question has a hint when its topic has a hint file (`mithinweis` 1) and its trimmed `ohnehinweis` is blank.
bool hat_hinweis(const Aufgabensatz& satz, int mithinweis);

// The numeric value of the trimmed `hilfenr` + 10 as a whole number (halves to even; blanks or a text without a
// number count as 0). The context is a 16-bit integer: a value beyond its range is held at the nearest end.
int hinweiskontext(const Aufgabensatz& satz);
int hinweiskontext(std::string_view hilfenr);

}  // namespace lexim
