#pragma once
// Pieces of the windows of the teacher's desk, laid out by Qt's layouts in the font of the system: a command
// button and a label that names the control it stands before.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace lexim {

// A button that acts at once on its access key (Alt + letter); its accessible name is the caption without the
// access key mark and without a trailing "…".
QPushButton* knopf(QWidget* eltern, const char* name, const char* beschriftung);

// A label whose access key moves the focus to `fuer`, and which screen readers read as its name.
QLabel* beschriftung(const char* text, QWidget* fuer);

}  // namespace lexim
