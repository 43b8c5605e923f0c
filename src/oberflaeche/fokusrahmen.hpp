#pragma once
// A visible focus frame for text boxes whose colours must stay as they are (the answer boxes: white, or blue
// when marked). The frame is drawn over the box while it has the keyboard focus; the box's own colours and
// its text are not touched.

#include <QWidget>

namespace lexim {

// Gives `feld` a focus frame: black outside, white inside, so that it shows on a white box as on a blue one.
void fokusrahmen_geben(QWidget* feld);

// The frame of a box, or nullptr when it has none (for checks).
QWidget* fokusrahmen(const QWidget* feld);

}  // namespace lexim
