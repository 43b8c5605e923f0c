#pragma once
// The choice in progress on a question with two or three correct answers: the letters clicked so far, in the
// order of clicking, until as many are chosen as the question has correct answers.

#include <optional>
#include <string>

namespace lexim {

struct Auswahl {
    int klicks = 0;      // letters chosen so far
    std::string erster;  // one letter each, or empty
    std::string zweiter;
    std::string dritter;

    bool leer() const { return klicks == 0; }
    void leeren();

    // Takes the letter clicked on a question with `anzrichtig` correct answers. Returns the finished answer
    // once enough letters are chosen (and is empty again then); nothing while the choice is still pending.
    // A question outside the data model (no correct letter, or more than three) takes one letter, or three.
    std::optional<std::string> waehlen(const std::string& buchstabe, int anzrichtig);
};

// How many letters an answer to a question with `anzrichtig` correct answers has: 1 to 3.
int noetige_buchstaben(int anzrichtig);

}  // namespace lexim
