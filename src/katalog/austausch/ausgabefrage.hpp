#pragma once
// A catalogue record as the question the exchange writers take: the rules of `lexim-daten ausgeben`.

#include <optional>
#include <string>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"
#include "kern/aufgabensatz.hpp"

namespace lexim {

struct Ausgabe {
    std::optional<Fremdfrage> frage;       // the question, when the record can be written
    std::vector<std::string> aenderungen;  // what writing it changes
    std::string grund;                     // why it cannot
};

// The question of a record: its text (CR LF as "\n", other control characters as blanks), its non-empty answers
// in the order A to F, correct as `richtig` names them, and the LEXIM note of its own fields. A record whose
// `richtig` names an answer that is not there, or whose counts break the rules of `uebernehmen`, is not written.
Ausgabe ausgabefrage(const Aufgabensatz& satz, std::size_t nummer, const std::string& titel);

std::size_t richtige_antworten(const Fremdfrage& frage);

// The share of the grade an answer earns, in percent, as both writers give it: with one correct answer it earns
// 100 and the others 0; with k correct answers each earns 100/k and each wrong one costs 100/k, so that ticking
// every box never earns full marks.
double bruchteil(const Fremdfrage& frage, const Fremdantwort& antwort);

// A fraction as Moodle writes it: up to 5 decimals, no trailing zeros ("100", "-50", "33.33333").
std::string bruchteil_text(double prozent);

}  // namespace lexim
