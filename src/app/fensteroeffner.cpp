#include "app/fensteroeffner.hpp"

#include <memory>

#include "app/platzhalterfenster.hpp"

namespace lexim {

Fensteroeffner::Fensteroeffner(Programmzustand& zustand, Plattform& plattform, Mischanzeige& mischanzeige,
                               QWidget* hauptfenster)
    : zustand_(zustand), plattform_(plattform), mischanzeige_(mischanzeige), hauptfenster_(hauptfenster) {}

void Fensteroeffner::oeffnen(Modus modus) {
    // Each mode gets its own window as it is built; until then a placeholder stands in.
    switch (modus) {
        case Modus::lernen:
        case Modus::ueben:
        case Modus::pruefen1:
        case Modus::pruefen2: {
            Platzhalterfenster fenster(zustand_, plattform_, hauptfenster_);
            fenster.exec();
            break;
        }
    }
}

}  // namespace lexim
