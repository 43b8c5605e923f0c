#pragma once
// The trainer's fuzz: questions learnt on the same day would otherwise come back on the same day again and
// again, so an interval of at least 2.5 days is moved by a few days, as the published schedulers do (about 15 %
// of the part up to 7 days, 10 % up to 20, 5 % beyond, plus one day). Unlike them the draw is not random but
// comes from the question's key and the day of the review, so that rebuilding the plan from the history gives the
// same due days again. The reference mode (`wiederholen`, `lexim-daten plan`) has no fuzz.

#include <string_view>

#include "plan/tag.hpp"

namespace lexim {

struct Streubereich {
    int kuerzestes;
    int laengstes;
};

// The days an interval of at least 3 days may move to, as the published scheduler draws them: never below 2
// days, never above `hoechstintervall`, and, when the interval was longer than the days since the last review
// (`vergangene_tage`), longer than those.
Streubereich streubereich(int intervall, int vergangene_tage, int hoechstintervall);

// The interval moved to a day of its range chosen by the key and the day; an interval below 3 days stays.
int streuen(int intervall, int vergangene_tage, int hoechstintervall, std::string_view schluessel, Tag tag);

// The number in [0, 1) that chooses the place in the range.
double streuwert(std::string_view schluessel, Tag tag);

}  // namespace lexim
