#pragma once
// A mode window that is not built yet: its caption, a note and an end button that runs the clean-up.

#include "app/modusfenster.hpp"

class QPushButton;

namespace lexim {

class Platzhalterfenster : public Modusfenster {
    Q_OBJECT
public:
    Platzhalterfenster(Programmzustand& zustand, Plattform& plattform, QWidget* eltern);
    QPushButton* ende;
};

}  // namespace lexim
