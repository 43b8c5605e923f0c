#pragma once
// The learning history as the exercise and test windows see it: they report what happens (a session opened,
// an answer stored, a result evaluated, a result saved under a name, the window closed) and never know how it
// is stored. Learning is not reported.
//
// The history stands aside: no report throws, waits or changes what the window does. A history that cannot
// be written switches itself off for the rest of the run and keeps one message for the window to show
// (`stoerung_abholen`), so that the box goes through the window's own dialogs.
//
// What the history holds is read from its file (`ablage`) by the windows that show it (the progress chart, the
// drill, the export); they follow the sessions that end while they are open through `bei_sitzungsende`. Whoever
// is about to report or read calls `vorbereiten` first: the history's long work (a check after an unclean end, a
// migration of an older file) then runs while a progress box shows, not inside a report.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dienste/dialoge.hpp"
#include "dienste/kalender.hpp"

namespace lexim {

// The kind of a session: the three modes of the answering windows, and the exercise window on questions chosen
// from the history (the drill of missed questions, the questions due by the plan).
enum class Sitzungsart { uebung, pruefung1, pruefung2, fehlertraining, plan };

// What a session is when its window opens (after the draw).
struct Sitzungsbeginn {
    Sitzungsart art = Sitzungsart::uebung;
    std::string thema;      // the topic text of the window caption, e.g. "Umsatzsteuer, § 1 UStG"
    std::string datei;      // the catalogue, e.g. "UST1.DAT"
    bool diskette = false;  // the edition: diskette (true) or CD
    int fragen = 0;         // questions of the session
    int sekunden = 0;       // seconds per question
    int moeglich = 0;       // attainable points
};

// One question of a session as it stands in "ZUFALL.TMP".
struct Fragestand {
    int position = 0;        // its number in the question set, from 1
    std::string schluessel;  // the question key (`fragenschluessel`)
    std::string richtig;     // the correct letters, trimmed
    std::string status;      // the status as stored, trimmed: letters, "*", "#", "-", "Z" or ""
    int punkte = 0;          // the points it brought
    // Its text and answers A to F, trimmed, as the key is made of them: the class's report shows them.
    std::string fragetext;
    std::array<std::string, 6> antworten;
};

struct Sitzungsergebnis {
    int erreicht = 0;                // points reached, as the result showed them
    int note = 0;                    // grade 1 to 6
    std::vector<Fragestand> fragen;  // every question of the session
};

// 0: the session is not recorded.
using Sitzungsnummer = std::int64_t;

// The settings of the plan of reviews ("Wiederholen nach Plan"): the desired retention, the exam date, the
// greatest interval without one.
struct Planeinstellung {
    double behalten = 0.9;
    std::optional<Tagesdatum> pruefung;
    int hoechstintervall = 365;
};

class Lernverlauf {
public:
    virtual ~Lernverlauf() = default;

    // The history made ready for use, with a progress box through `dialoge` when that takes long. Never throws; a
    // failure is kept for `stoerung_abholen`.
    virtual void vorbereiten(Dialoge& dialoge) { (void)dialoge; }
    // The plan is made with these settings from now on; when they change what the plan is made with, every
    // question's plan is made anew from the history (with a progress box through `dialoge` when that takes
    // long). Never throws.
    virtual void plan_einstellen(const Planeinstellung& einstellung, Dialoge& dialoge) {
        (void)einstellung, (void)dialoge;
    }
    // The day question `schluessel` of session `sitzung` is due again after its answers so far; nullopt when it
    // has no plan (no answer yet) or the history keeps none.
    virtual std::optional<Tagesdatum> faellig_am(Sitzungsnummer sitzung, const std::string& schluessel) {
        (void)sitzung, (void)schluessel;
        return std::nullopt;
    }
    virtual Sitzungsnummer sitzung_begonnen(const Sitzungsbeginn& beginn) = 0;
    // The window stored this status into "ZUFALL.TMP".
    virtual void antwort_gespeichert(Sitzungsnummer sitzung, const Fragestand& frage) = 0;
    // The result was evaluated: the totals, and every question with its final status.
    virtual void ausgewertet(Sitzungsnummer sitzung, const Sitzungsergebnis& ergebnis) = 0;
    // A test result was saved into the results list under this name.
    virtual void name_gespeichert(Sitzungsnummer sitzung, const std::string& name) = 0;
    // The window closed: after its evaluation (finished) or before it (abandoned).
    virtual void sitzung_beendet(Sitzungsnummer sitzung, bool ausgewertet) = 0;

    // The message of a failure not yet shown, once per run; empty when there is none.
    virtual std::string stoerung_abholen() = 0;

    // The file the history is kept in, for reading it; empty for a history kept nowhere.
    virtual std::filesystem::path ablage() const { return {}; }

    // `tat` runs each time the end of a session has been recorded, with the session's catalogue (one follower at
    // a time; an empty function ends it). It runs inside the report of the closing window and must not throw.
    void bei_sitzungsende(std::function<void(const std::string& datei)> tat) { bei_sitzungsende_ = std::move(tat); }

protected:
    void sitzungsende_melden(const std::string& datei) const {
        if (bei_sitzungsende_) bei_sitzungsende_(datei);
    }

private:
    std::function<void(const std::string&)> bei_sitzungsende_;
};

}  // namespace lexim
