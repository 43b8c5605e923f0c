#pragma once
// Long work (a migration of the learning history, an export) says how far it has come, as a share from 0 to 1,
// and learns whether it is to go on: the answer false means the user cancelled it. The work calls it now and
// then from the thread it runs on.

#include <functional>

namespace lexim {

using Fortschrittsmelder = std::function<bool(double anteil)>;

// Reports to `melder` when there is one; whether to go on.
inline bool fortschritt_melden(const Fortschrittsmelder& melder, double anteil) { return !melder || melder(anteil); }

}  // namespace lexim
