#include "app/fensteroeffner.hpp"

#include "app/platzhalterfenster.hpp"
#include "exercise/zeigueb.hpp"
#include "learn/zeiglern.hpp"
#include "test/zeigprf1.hpp"

namespace lexim {

namespace {

// The opening steps run before the window is shown; a window that could not open has closed itself already.
template <typename Fenster>
void zeigen(Fenster& fenster) {
    if (fenster.starten()) fenster.exec();
}

}  // namespace

Fensteroeffner::Fensteroeffner(Programmzustand& zustand, Plattform& plattform, Mischanzeige& mischanzeige,
                               QWidget* hauptfenster)
    : zustand_(zustand), plattform_(plattform), mischanzeige_(mischanzeige), hauptfenster_(hauptfenster) {}

void Fensteroeffner::oeffnen(Modus modus) {
    switch (modus) {
        case Modus::lernen: {
            zeiglern fenster(zustand_, plattform_, hauptfenster_);
            zeigen(fenster);
            break;
        }
        case Modus::ueben: {
            zeigueb fenster(zustand_, plattform_, mischanzeige_, hauptfenster_);
            zeigen(fenster);
            break;
        }
        case Modus::pruefen1: {
            zeigprf1 fenster(zustand_, plattform_, mischanzeige_, hauptfenster_);
            zeigen(fenster);
            break;
        }
        case Modus::pruefen2: {
            Platzhalterfenster fenster(zustand_, plattform_, hauptfenster_);
            fenster.exec();
            break;
        }
    }
}

}  // namespace lexim
