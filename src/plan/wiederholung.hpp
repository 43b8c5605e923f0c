#pragma once
// One review of a question as the scheduler books it: the memory state after it and the next interval, in whole
// days, with no fuzz. This is the reference mode that `lexim-daten plan` prints and that the vectors of
// tests/plan/referenz/ check; the trainer adds its fuzz and its limits on top (planen.hpp).
//
// There are no learning steps in minutes: a question is either new (no state yet) or in review. The intervals of
// the four notes keep their order as the published scheduler keeps it: after the first review each note's
// interval stands alone; later "schwer" is at most the interval of "gut", "gut" at least one day more than
// "schwer", and "leicht" at least one day more than "gut"; "nochmal" stands alone.

#include <optional>

#include "plan/fsrs.hpp"
#include "plan/tag.hpp"

namespace lexim {

// What the plan keeps of a question.
struct Kartenstand {
    Gedaechtnis gedaechtnis;
    Tag letzte;    // the day of the last review
    Tag faellig;   // the day the question is due again

    int intervall() const { return faellig - letzte; }
    friend bool operator==(const Kartenstand&, const Kartenstand&) = default;
};

// The state after a review on `tag` with `note`; `bisher` is the state before it (nullopt: the first review).
// `tag` must not lie before `bisher->letzte` (std::invalid_argument).
Kartenstand wiederholen(const Fsrs& modell, const std::optional<Kartenstand>& bisher, Tag tag, Note note);

}  // namespace lexim
