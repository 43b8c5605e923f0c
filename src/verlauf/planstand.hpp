#pragma once
// The plan of every question, kept in the history beside its latest answer (table `fragestand`): its memory state
// (stability, difficulty, the day of its last review, its due day) after all its answers, as `planen` of plan/
// books them, and the counts for the measured retention (its reviews on or after their due day, and how many of
// them were right). Every answer of every kind is a review (the note from `antwortnote`); the reviews of a
// question count in the order of their sessions, within a session by time.
//
// As with the latest answer, each question also keeps its plan after the sessions before the newest one that
// holds it (`vorher_…`), so that a change in that session is followed by booking that session's reviews anew on
// top of it. The parameters the plans were made with (retention, exam date, greatest interval, the model's
// weights) are kept in the table `planstand`; when they differ from the trainer's, every plan is made anew from
// the history (`planstaende_aufbauen`), and a history from before the plan is made so on first use.

#include <optional>
#include <string>
#include <string_view>

#include "dienste/fortschrittsmelder.hpp"
#include "dienste/lernverlauf.hpp"
#include "plan/fsrs.hpp"
#include "plan/pruefungstermin.hpp"
#include "plan/tag.hpp"
#include "plan/wiederholung.hpp"
#include "verlauf/sqlite.hpp"

namespace lexim {

// What the trainer's plan is made with.
struct Planvorgabe {
    double behalten = standardbehalten;  // desired retention
    std::optional<Tag> pruefung;         // the exam day
    int hoechstintervall = standard_hoechstintervall;

    Fsrs modell() const { return Fsrs(behalten); }
    Planregel regel() const { return {pruefung, hoechstintervall}; }
    // One line that names all of it, with the model and its weights: equal lines, equal plans.
    std::string kennung() const;
    friend bool operator==(const Planvorgabe&, const Planvorgabe&) = default;
};

// The plan of one question.
struct Plan {
    std::optional<Kartenstand> karte;  // nullopt: never reviewed
    int faellige = 0;                  // reviews on or after the due day of the state before them
    int faellig_richtig = 0;           // of them, those not forgotten (a note above "nochmal")
    friend bool operator==(const Plan&, const Plan&) = default;
};

// The plan's parameters of the trainer's settings.
Planvorgabe planvorgabe(const Planeinstellung& einstellung);

// One review booked into a plan: on `tag` with `note`, for the question with the key `schluessel`.
void plan_buchen(Plan& plan, const Fsrs& modell, const Planregel& regel, Tag tag, Note note,
                 std::string_view schluessel);

// The note of a stored answer (`antwortnote` with what a row of the history holds: no time taken, no deferral).
std::optional<Note> zeilennote(std::string_view status, std::string_view richtig, int sekunden);

// The day of an answer by its stored time ("2025-03-01T23:50:00" is 1 March); nullopt for a time that is none.
std::optional<Tag> antworttag(std::string_view beantwortet_um);

// The six plan columns of `fragestand` from `erste` on: stability, difficulty, last day, due day (NULL without a
// state), and the two counts (for fragenstand.cpp, which keeps them with the latest answer).
void plan_binden(Anweisung& anweisung, int erste, const Plan& plan);
Plan plan_lesen(const Anweisung& anweisung, int erste);

// The parameters the stored plans were made with; nullopt when they were never made (a history from before).
std::optional<std::string> gespeicherte_plankennung(Verbindung& verbindung);

// Every question's plan made anew from all answers of the history with `vorgabe`, and `vorgabe` kept as the one
// they were made with; the share of the answers read goes to `melder`. Runs in the caller's transaction.
void planstaende_aufbauen(Verbindung& verbindung, const Planvorgabe& vorgabe, const Fortschrittsmelder& melder = {});

}  // namespace lexim
