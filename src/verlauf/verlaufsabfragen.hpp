#pragma once
// Reading the learning history: the sessions and questions for the export, row by row; the questions of a
// catalogue whose latest answer was not fully right (for the drill); the figures per topic and the counts per day
// (for the progress chart). The file is opened read only and never changed, created or migrated; the drill and
// the figures need a file of the current form (the trainer migrates it when it first uses it).

#include <cstdint>
#include <filesystem>
#include <utility>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dienste/kalender.hpp"

namespace lexim {

struct Planeinstellung;

class Verbindung;

struct Sitzungszeile {
    std::int64_t nummer = 0;
    std::string art;  // "uebung", "pruefung1", "pruefung2", "fehlertraining", "plan"
    std::string thema;
    std::string datei;
    std::string ausgabe;  // "CD", "Diskette"
    std::string beginn;   // ISO 8601 local time
    std::string ende;     // empty while open or after a crash
    int fragen = 0;
    int sekunden = 0;
    int moeglich = 0;
    std::optional<int> erreicht;  // empty until evaluated
    std::optional<int> note;
    std::string name;
    std::string ausgang;  // "offen", "beendet", "abgebrochen"
};

struct Fragezeile {
    std::int64_t sitzung = 0;
    std::string art;
    std::string thema;
    std::string datei;
    int position = 0;
    std::string schluessel;
    std::string richtig;
    std::string status;
    int punkte = 0;
    std::string beantwortet_um;
};

// A question whose latest answer was not fully right.
struct VerpassteFrage {
    std::string schluessel;
    std::string status;          // the latest answer: letters, "*" or "#"
    std::string beantwortet_um;  // when it was given
};

// The figures of one catalogue over its finished sessions.
struct Themenzahlen {
    std::string datei;
    std::string thema;  // the topic text of its latest finished session
    int sitzungen = 0;
    std::string zuletzt;  // end of the latest finished session
    double anteil = 0;    // average share of points reached, in percent
    int beste_note = 0;   // the best (lowest) grade
    int letzte_note = 0;  // the grade of the latest session
    int falsch = 0;       // questions whose latest answer was not fully right
};

// The finished sessions with points to reach of one catalogue, day and kind, summed up.
struct Tageszahl {
    std::string datei;
    std::string tag;  // ISO date of their end
    std::string art;
    int sitzungen = 0;
    double anteil_summe = 0;  // the sum of their shares in percent
};

// A question due by the plan of reviews.
struct FaelligeFrage {
    std::string datei;
    std::string schluessel;
    Tagesdatum faellig;
    double abruf = 0;  // the probability of recall on the day asked for
};

// What the plan of reviews says on a day, from every question's plan.
struct Planlage {
    int im_plan = 0;      // questions with a plan (answered at least once)
    int ohne_plan = 0;    // questions of the history never answered (left open, deferred)
    int heute = 0;        // due on the day (those overdue with them)
    int morgen = 0;       // due the day after
    int sieben_tage = 0;  // due in the seven days from the day on (the day's too)
    std::vector<int> vorschau;              // due per day from the day on (the first with those overdue)
    std::optional<Tagesdatum> naechster;    // the first due day after the day, when none is due on it
    int faellige_wiederholungen = 0;        // reviews on or after their due day, over the whole history
    int davon_behalten = 0;                 // of them, those not forgotten
    std::optional<Tagesdatum> pruefung;     // the exam day of the settings, when it lies ahead
    double erwartet_am_pruefungstag = 0;    // the share of questions expected to be known on it (0 to 1)
    double wiederholungen_je_tag = 0;       // the reviews a day it takes to reach the desired retention by then
};

// The history is of an older form than the drill and the figures need (not yet migrated).
class AeltererVerlauf : public std::runtime_error {
public:
    AeltererVerlauf() : std::runtime_error("Lernverlauf einer älteren Form") {}
};

class Verlaufsleser {
public:
    // Throws Sqlfehler when the file cannot be read (a missing file too), NeuereVerlaufsversion for a
    // history of a newer program. A file without history (schema version 0) reads as empty.
    explicit Verlaufsleser(const std::filesystem::path& datei, const char* vfs = nullptr);
    ~Verlaufsleser();

    // Oldest first, one row at a time while `zeile` answers true.
    void sitzungen(const std::function<bool(const Sitzungszeile&)>& zeile);
    std::vector<Sitzungszeile> sitzungen();
    // Every question with a stored status (not blank), by session (in the order of the sessions) and position,
    // one row at a time while `zeile` answers true.
    void fragen(const std::function<bool(const Fragezeile&)>& zeile);
    std::vector<Fragezeile> fragen();
    // The number of sessions, for the share of an export done.
    std::int64_t sitzungszahl();

    // The questions of catalogue `datei` whose latest answer was wrong letters, fewer letters than correct,
    // "*" or "#", most recently missed first. Only answers count: a blank status, "-" (left open at an early
    // end) and "Z" (deferred) are passed over when looking for a question's latest answer. Throws
    // AeltererVerlauf before the migration.
    std::vector<VerpassteFrage> verpasste_fragen(const std::string& datei);
    // Per catalogue with at least one finished session, by file name; only that of `datei` when one is given.
    std::vector<Themenzahlen> themenzahlen(const std::string& datei = {});
    // The counts per catalogue, day and kind with at least one session with points, by catalogue, day and kind;
    // only those of `datei` when one is given.
    std::vector<Tageszahl> tageszahlen(const std::string& datei = {});
    // The questions due on `heute` by the plan (of `datei`, or of every catalogue), the least likely to be recalled
    // first, at most `hoechstens`.
    std::vector<FaelligeFrage> faellige_fragen(const Tagesdatum& heute, const Planeinstellung& einstellung,
                                               const std::string& datei = {}, std::size_t hoechstens = SIZE_MAX);
    // The first day after `heute` on which a question (of `datei`, or of any catalogue) is due; nullopt when none
    // is in the plan.
    std::optional<Tagesdatum> naechste_faelligkeit(const Tagesdatum& heute, const std::string& datei = {});
    // The number of questions due on `heute` per catalogue (only those with one).
    std::vector<std::pair<std::string, int>> faellige_je_thema(const Tagesdatum& heute);
    // The plan's outlook from `heute` on, `tage` days of it per day.
    Planlage planlage(const Tagesdatum& heute, const Planeinstellung& einstellung, int tage = 30);

    // Whether a finished session with points to reach is there (what the chart shows).
    bool etwas_zu_zeigen();
    // The finished sessions with points to reach, by catalogue and end; only those of `datei` when one is given.
    void gezaehlte_sitzungen(const std::function<void(const Sitzungszeile&)>& zeile, const std::string& datei = {});

private:
    // Throws AeltererVerlauf for a file of an older form.
    void neue_form_verlangen() const;

    std::unique_ptr<Verbindung> verbindung_;
    std::int64_t version_ = 0;
};

// How reading the history file went.
struct Verlaufslesung {
    bool vorhanden = false;     // there was a file (read, or not readable)
    std::string fehler;         // why it could not be read, to follow its name: "ist beschädigt."; empty: read
    bool aeltere_form = false;  // the failure: a history of an older form, which the trainer migrates
};

// Runs `lesen` on the history in `datei`. Without a file there (or without a name) nothing runs and the history
// is not `vorhanden`. A folder, a damaged file or one that is no database, a history of a newer program or of an
// older form where the new one is needed, and any other failure while reading give `fehler`; nothing is thrown,
// and the file is never changed.
Verlaufslesung verlauf_lesen(const std::filesystem::path& datei, const std::function<void(Verlaufsleser&)>& lesen);

}  // namespace lexim
