#pragma once
// The latest answer of every question of the history, kept as the history is written (table `fragestand`): the
// drill and the count of missed questions per topic read one row per catalogue and question key instead of every
// answer ever given.
//
// An answer is a stored status other than blank, "-" (left open at an early end) and "Z" (deferred), with the time
// it was stored; the latest is the one with the latest time, then the highest session and position. It was missed
// when it brought fewer points than the question has correct letters (wrong letters, too few, "*" and "#").
//
// Only the rows of the session that runs change. So each question keeps, beside its latest answer, the newest
// session that holds it and the latest answer in the sessions before that one: a change in that session is
// followed by looking at that session's rows of the question alone. The question's plan (planstand.hpp) is kept
// the same way, in the same row.

#include <cstdint>
#include <string>
#include <string_view>

#include "dienste/fortschrittsmelder.hpp"
#include "verlauf/planstand.hpp"
#include "verlauf/sqlite.hpp"

namespace lexim {

// Where an answer stands in the history and what it was.
struct Antwortstelle {
    std::int64_t sitzung = 0;  // 0: no answer
    int position = 0;
    std::string um;
    std::string status;
    bool verpasst = false;
    bool vorhanden() const { return sitzung != 0; }
    bool operator==(const Antwortstelle&) const = default;
};

// `a` comes after `b` in the order of the history: by time, then session, then position; no answer comes before
// every answer.
bool spaeter(const Antwortstelle& a, const Antwortstelle& b);

// Whether a stored status is an answer.
bool zaehlt_als_antwort(std::string_view status);
// Whether an answer that brought `punkte` missed a question with the correct letters `richtig`.
bool verpasst(int punkte, std::string_view richtig);

struct Fragenstand {
    std::int64_t sitzung = 0;  // the newest session with a row of the question
    Antwortstelle vorher;      // the latest answer in the sessions before it
    Antwortstelle letzte;      // the latest answer of all
    Plan plan_vorher;          // the plan after the sessions before it
    Plan plan;                 // the plan after every answer
    bool operator==(const Fragenstand&) const = default;
};

// Takes one row of the question into its state: a row of session `sitzung`, with `antwort` when it holds an answer
// (else an empty Antwortstelle). The rows may come in any order.
void einfalten(Fragenstand& stand, std::int64_t sitzung, const Antwortstelle& antwort);

// Keeps the states on an open connection of the writing program (a history of the current form), inside its
// transactions, the plans with `vorgabe`.
class Fragenstandpflege {
public:
    Fragenstandpflege(Verbindung& verbindung, const Planvorgabe& vorgabe);

    // The rows of question `schluessel` in session `sitzung` of catalogue `datei` (with `sekunden` per question)
    // were written: its state follows.
    void nachfuehren(std::int64_t sitzung, const std::string& datei, const std::string& schluessel, int sekunden);
    void vorgabe_setzen(const Planvorgabe& vorgabe);

private:
    Planvorgabe vorgabe_;
    Fsrs modell_;
    Anweisung lesen_;
    Anweisung sitzungszeilen_;
    Anweisung alle_zeilen_;
    Anweisung schreiben_;
};

// The state of every question built anew from all rows of the history (the migration, a repair), reporting the
// share of the rows read to `melder`.
void fragenstaende_aufbauen(Verbindung& verbindung, const Fortschrittsmelder& melder = {});

// The state of one question as stored; empty when it has none.
Fragenstand fragenstand_lesen(Verbindung& verbindung, const std::string& datei, const std::string& schluessel);

}  // namespace lexim
