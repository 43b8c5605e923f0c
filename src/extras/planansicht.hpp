#pragma once
// What the progress window shows of the plan of reviews: the questions due today, tomorrow and in the next seven
// days, the measured retention beside the desired one, with an exam date the share expected to be known on that
// day and the reviews a day it takes, and the forecast of the next days as bars. Plain data and German texts; the
// window and the chart only show them.

#include <string>
#include <vector>

#include "dienste/kalender.hpp"
#include "dienste/lernverlauf.hpp"
#include "verlauf/verlaufsabfragen.hpp"

namespace lexim {

// The days of the forecast.
inline constexpr int vorschautage = 21;

struct Vorschautag {
    std::string name;  // "05.03."
    std::string kurz;  // "5": the day of the month, under its bar
    int faellig = 0;
};

struct Planansicht {
    Planlage lage;
    std::vector<std::string> zeilen;  // the lines of text, in order
    std::vector<Vorschautag> vorschau;
};

// Reads the plan's outlook on `heute` with the settings. Throws what the reader throws.
Planansicht planansicht_lesen(Verlaufsleser& leser, const Tagesdatum& heute, const Planeinstellung& einstellung);
// The texts and the bars of an outlook (the reading's second half, without a file).
Planansicht planansicht_aus(const Planlage& lage, const Tagesdatum& heute, const Planeinstellung& einstellung);

// 12 -> "12.05.2027" of a date.
std::string datum_deutsch(const Tagesdatum& datum);

}  // namespace lexim
