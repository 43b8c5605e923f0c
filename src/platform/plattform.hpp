#pragma once
// The platform services a window works with. The application holds the real ones; a test builds its own.

#include "platform/dateien.hpp"
#include "platform/dialoge.hpp"
#include "platform/hilfe.hpp"
#include "platform/kalender.hpp"
#include "platform/lernverlauf.hpp"
#include "platform/zufall.hpp"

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
