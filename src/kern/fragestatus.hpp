#pragma once
// The markers a question's trimmed `status` holds besides the chosen letters (blank = still open).

#include <string>

namespace lexim::fragestatus {

inline const std::string offen;                  // not answered yet
inline const std::string zeitablauf = "*";       // the time ran out
inline const std::string abgewaehlt = "#";       // deselected
inline const std::string ausgelassen = "-";      // left unanswered at an early end
inline const std::string zurueckgestellt = "Z";  // deferred to the second pass (test I)

}  // namespace lexim::fragestatus
