#include "anwendung/fensteroeffner.hpp"

#include "ueben/zeigueb.hpp"
#include "lernen/zeiglern.hpp"
#include "pruefung/zeigprf1.hpp"
#include "pruefung/zeigprf2.hpp"

namespace lexim {

namespace {

// The opening steps run before the window is shown; a window that could not open has closed itself already.
template <typename Fenster>
void laufen_lassen(Fenster& fenster) {
    if (fenster.starten()) fenster.exec();
}

template <typename Fenster, typename... Argumente>
void zeigen(Argumente&&... argumente) {
    Fenster fenster(std::forward<Argumente>(argumente)...);
    laufen_lassen(fenster);
}

}  // namespace

Fensteroeffner::Fensteroeffner(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige,
                               QWidget* hauptfenster)
    : programm_(programm), plattform_(plattform), mischanzeige_(mischanzeige), hauptfenster_(hauptfenster) {}

void Fensteroeffner::oeffnen(Modus modus) {
    // The history's long work (a migration, a check after an unclean end) with a progress box now, not inside the
    // first report of the window.
    if (modus != Modus::lernen) plattform_.verlauf.vorbereiten(plattform_.dialoge);
    switch (modus) {
        case Modus::lernen: zeigen<zeiglern>(programm_, plattform_, hauptfenster_); break;
        case Modus::ueben: zeigen<zeigueb>(programm_, plattform_, mischanzeige_, hauptfenster_); break;
        case Modus::pruefen1: zeigen<zeigprf1>(programm_, plattform_, mischanzeige_, hauptfenster_); break;
        case Modus::pruefen2: zeigen<zeigprf2>(programm_, plattform_, mischanzeige_, hauptfenster_); break;
    }
}

void Fensteroeffner::fehlertraining_oeffnen(const std::vector<int>& nummern) {
    vorgegeben_oeffnen(nummern, Sitzungsart::fehlertraining);
}

void Fensteroeffner::plan_oeffnen(const std::vector<int>& nummern) { vorgegeben_oeffnen(nummern, Sitzungsart::plan); }

void Fensteroeffner::vorgegeben_oeffnen(const std::vector<int>& nummern, Sitzungsart art) {
    plattform_.verlauf.vorbereiten(plattform_.dialoge);
    zeigueb fenster(programm_, plattform_, mischanzeige_, hauptfenster_);
    fenster.fragen_vorgeben(nummern, art);
    laufen_lassen(fenster);
}

}  // namespace lexim
