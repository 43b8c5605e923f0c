#pragma once
// The state of an exercise or test window (`zustand`). The values are the documented numbers 1 to 5; the
// exercise uses 1, 3 and 5, test II never uses 2.

namespace lexim {

enum class Fensterzustand {
    laeuft = 1,             // the exercise or the test runs (test I: its first pass)
    zweiter_durchgang = 2,  // test I: the pass over the deferred questions
    ausgewertet = 3,        // the result was shown; the questions can be reviewed
    speichern_offen = 4,    // test: the result is still to be offered for saving
    schliesst = 5,          // the window closes
};

// Still answering: the first or the second pass, before the result.
constexpr bool laeuft_noch(Fensterzustand zustand) { return zustand < Fensterzustand::ausgewertet; }

}  // namespace lexim
