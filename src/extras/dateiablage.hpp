#pragma once
// Where a file the user saves goes: the save dialog, and the question whether a file of that name may be
// replaced (No asks again). Core code: it speaks through the `Dialoge` seam only.

#include <optional>
#include <string>

#include "dienste/dialoge.hpp"

namespace lexim {

// The path chosen, or none for Cancel.
std::optional<std::string> ablageort_erfragen(Dialoge& dialoge, const std::string& titel, const std::string& vorschlag,
                                              const std::string& dateiarten, const std::string& nl);

}  // namespace lexim
