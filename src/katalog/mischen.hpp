#pragma once
// The draw of a question set into "ZUFALL.TMP": at random, or the questions the drill chose.

#include <vector>

#include "kern/programmzustand.hpp"
#include "dienste/plattform.hpp"

namespace lexim {

// The progress panel shown while the questions are drawn (the main window's `bldzufall`).
class Mischanzeige {
public:
    virtual ~Mischanzeige() = default;
    virtual void beginnen() = 0;                               // made visible and cleared
    virtual void fortschritt(int gezogen, int anzfragen) = 0;  // after each question, repainted at once
    virtual void beenden() = 0;                                // hidden
};

// A catalogue without records (`anzahl` below 1) is refused with a "FEHLER" message that names `datei`.
// Returns true when it refused. The set-up dialogs ask it first, so that no other box comes before it.
bool leeren_katalog_abweisen(const Programmzustand& zustand, Dialoge& dialoge);

// Draws `anzfragen` distinct records of the working copy `datei` in random order into "ZUFALL.TMP" and sets
// `maxpunkte`. Every drawn question starts open: its `status` is written blank, whatever the catalogue holds. Counts the working copy itself (`anzahl`). Returns false, after a "FEHLER" message, when no
// question set could be made (an empty catalogue, a file that cannot be read or written); then no window may
// open on "ZUFALL.TMP". A request for more questions than the catalogue holds is lowered to `anzahl` with a
// message.
bool aufgaben_mischen(Programmzustand& zustand, Plattform& plattform, Mischanzeige& anzeige);

// The record numbers (from 1) of a draw of `anzfragen` distinct records from a catalogue of `anzahl`, in draw order,
// as `aufgaben_mischen` draws them: k = the whole part of (anzahl x r + 1) for the next number r of `zufall`, drawn
// again while it was drawn before. Needs 1 <= anzfragen <= anzahl.
std::vector<int> ziehung(Zufall& zufall, int anzahl, int anzfragen);

// The drill: records `nummern` of the working copy `datei` (from 1), in this order, become the question set in
// "ZUFALL.TMP"; `anzfragen` is their number, `maxpunkte` their points. Counts the working copy itself
// (`anzahl`); a number beyond it is passed over. Returns false, after a "FEHLER" message, when no question set
// could be made (no number left, an empty catalogue, a file that cannot be read or written).
bool aufgaben_uebernehmen(Programmzustand& zustand, Plattform& plattform, Mischanzeige& anzeige,
                          const std::vector<int>& nummern);

}  // namespace lexim
