#pragma once
// The platform services a window works with. The application holds the real ones; a test builds its own.

#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"
#include "dienste/hilfe.hpp"
#include "dienste/kalender.hpp"
#include "dienste/lernverlauf.hpp"
#include "dienste/zufall.hpp"

namespace lexim {

struct Plattform {
    Dialoge& dialoge;
    Hilfe& hilfe;
    Dateidienste& dateien;
    Zufall& zufall;
    Kalender& kalender;
    Lernverlauf& verlauf;  // the learning history the exercise and test windows report to
};

}  // namespace lexim
