#pragma once
// The exercise and the two test modes count their questions alike; where they differ, the form of the calling
// window decides.

namespace lexim {

enum class Pruefungsform {
    uebung,  // the exercise (`zeigueb`): deselection and early end, no deferral
    eins,    // test I (`zeigprf1`): deferral, deselection, early end
    zwei,    // test II (`zeigprf2`): one total time, free navigation
};

}  // namespace lexim
