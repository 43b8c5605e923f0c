#pragma once
// The two test modes evaluate and save alike; where they differ, the form of the calling test decides.

namespace lexim {

enum class Pruefungsform {
    eins,  // test I (`zeigprf1`): deferral, deselection, early end
    zwei,  // test II (`zeigprf2`): one total time, free navigation
};

}  // namespace lexim
