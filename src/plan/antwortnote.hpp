#pragma once
// The one place that turns an answer of the learning history into a note of the memory model. Every answer
// counts, from the exercise, both tests, the drill and the plan, with what the history keeps of it:
//
//   status blank, "-" (left open at an early end), "Z" (still deferred)   no review: nullopt
//   "#" (deselected), "*" (the time ran out)                               1 nochmal
//   letters other than the correct ones (fewer right, or any wrong)       1 nochmal
//   the correct letters, after the question was deferred first            2 schwer
//   the correct letters, when the time taken reached the time allowed     2 schwer
//   the correct letters in at most half the time allowed                  4 leicht
//   the correct letters otherwise, and whenever a time is not known       3 gut
//
// The history keeps the last status of each question of a session and the seconds per question of the session,
// not the time a question took nor whether it was deferred before it was answered: without those the correct
// letters are always "gut".

#include <optional>
#include <string_view>

#include "plan/fsrs.hpp"

namespace lexim {

struct Antwort {
    std::string_view status;       // the trimmed status: the chosen letters, "*", "#", "-", "Z" or blank
    std::string_view richtig;      // the trimmed correct letters
    std::optional<int> sekunden;   // the seconds allowed for the question; nullopt or 0: no clock
    std::optional<int> gebraucht;  // the seconds until it was answered; nullopt: not known
    bool zurueckgestellt = false;  // it was deferred before it was answered
};

std::optional<Note> antwortnote(const Antwort& antwort);

// True when the letters are the correct ones, in any order.
bool richtig_beantwortet(std::string_view status, std::string_view richtig);

}  // namespace lexim
