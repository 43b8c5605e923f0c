#pragma once
// A question as the exchange formats of learning platforms carry it (Moodle XML, GIFT, Aiken), on its way between
// such a file and the records of a catalogue: plain UTF-8 text with "\n" as line break, any number of answers.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lexim {

struct Fremdantwort {
    std::string text;
    bool richtig = false;            // counts as a correct answer of the record (see `schluessel_festlegen`)
    std::optional<double> prozent;   // the share of the grade the file gives it, in percent, where it gives one
};

struct Fremdfrage {
    std::size_t nummer = 0;  // place among the questions of its file, from 1
    std::size_t zeile = 0;   // line of the file on which it begins
    std::string titel;
    std::string kategorie;  // the category of the platform's question bank it stands in ("$course$/top/USt"); "" none
    std::string typ = "multichoice";  // the platform's name of the question type
    std::string text;
    std::vector<Fremdantwort> antworten;
    std::vector<std::string> aenderungen;  // what reading it left out ("Bild entfernt")
    std::vector<std::string> hinweise;     // what a teacher should know that changes nothing (a grade Moodle refuses)
    std::optional<std::string> hindernis;  // why it cannot become a record, as far as the reader could tell
    std::optional<std::string> vermerk;    // the catalogue's own fields, as `ausgeben` wrote them (leximvermerk.hpp)
};

// Where a reader hands each question as soon as it is read, so that a large file is never held as questions.
using Fragenempfang = std::function<void(Fremdfrage&&)>;

// A file that breaks off or is none of the formats: where (line and column from 1; 0 where it has none) and why.
class Einlesefehler : public std::runtime_error {
public:
    Einlesefehler(std::size_t zeile, std::size_t spalte, const std::string& text)
        : std::runtime_error(text), zeile_(zeile), spalte_(spalte) {}
    std::size_t zeile() const { return zeile_; }
    std::size_t spalte() const { return spalte_; }

private:
    std::size_t zeile_;
    std::size_t spalte_;
};

}  // namespace lexim
