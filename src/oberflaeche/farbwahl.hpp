#pragma once
// The colour choice of the trainer: the designed colours (the default), or high contrast, in which every pair
// of background and text below 4.5:1 is shown as the nearest pair of the same hue that reaches it.

#include <QColor>
#include <utility>

namespace lexim {

bool hoher_kontrast();
// Also sets the application's colours of disabled text (grey letters), which every control without colours of
// its own shows. Controls coloured later take the choice; a window opened before keeps its colours.
void hoher_kontrast_setzen(bool an);

// Background and text as the current choice shows the designed pair.
std::pair<QColor, QColor> gezeigtes_paar(const QColor& hintergrund, const QColor& text);

// The contrast of two colours (1 to 21).
double kontrast(const QColor& a, const QColor& b);

}  // namespace lexim
