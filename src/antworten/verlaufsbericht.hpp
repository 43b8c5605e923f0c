#pragma once
// What an exercise or test window tells the learning history about its session: the window calls these at the
// moments it already has (opening after the draw, every status stored, the result, the saved name, closing);
// this class turns them into the reports of `Lernverlauf`, holds the session's number and makes sure that the
// result and the end are reported once.

#include <optional>
#include <string>
#include <vector>

#include "antworten/auswertung.hpp"
#include "kern/aufgabensatz.hpp"
#include "kern/programmzustand.hpp"
#include "dienste/lernverlauf.hpp"

namespace lexim {

// The question as the history keeps it: key, correct letters, trimmed status and the points it brought, with its
// texts.
Fragestand fragestand(int position, const Aufgabensatz& satz);

class Verlaufsbericht {
public:
    explicit Verlaufsbericht(Lernverlauf& verlauf) : verlauf_(verlauf) {}

    // The session opens on the drawn question set described by the shared state. Its attainable points are held at
    // three a question, and the points reached at its attainable points.
    void begonnen(Sitzungsart art, const Programmzustand& programm);
    // The status of question `position` as just stored.
    void gespeichert(int position, const Aufgabensatz& satz);
    // Whether the result of the session is still to be reported (the caller then collects the records).
    bool ergebnis_offen() const { return nummer_ != 0 && !ausgewertet_; }
    // The result as the window showed it, with the records of the evaluation pass; only the first counts.
    void ausgewertet(const Auswertung& stand, int note, const std::vector<Aufgabensatz>& saetze);
    void name_gespeichert(const std::string& name);
    // The window closes; a session without a reported result was abandoned.
    void beendet();

    // The day the plan has question `satz` due again after its answers so far; nullopt without one.
    std::optional<Tagesdatum> faellig_am(const Aufgabensatz& satz);

    // The history's message of a failure, once; empty when there is none.
    std::string stoerung_abholen() { return verlauf_.stoerung_abholen(); }

private:
    Lernverlauf& verlauf_;
    Sitzungsnummer nummer_ = 0;
    int moeglich_ = 0;  // the attainable points as stored: at most three a question
    bool ausgewertet_ = false;
};

}  // namespace lexim
