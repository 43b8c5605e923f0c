#pragma once
// Reading the learning history: the sessions and questions for the export, the questions of a catalogue whose
// latest answer was not fully right (for the drill), and the figures per topic (for the progress chart). The
// file is opened read only and never changed, created or migrated.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lexim {

class Verbindung;

struct Sitzungszeile {
    std::int64_t nummer = 0;
    std::string art;  // "uebung", "pruefung1", "pruefung2"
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

class Verlaufsleser {
public:
    // Throws Sqlfehler when the file cannot be read (a missing file too), NeuereVerlaufsversion for a
    // history of a newer program. A file without history (schema version 0) reads as empty.
    explicit Verlaufsleser(const std::filesystem::path& datei, const char* vfs = nullptr);
    ~Verlaufsleser();

    // Oldest first.
    std::vector<Sitzungszeile> sitzungen();
    // Every question with a stored status (not blank), by session and position.
    std::vector<Fragezeile> fragen();
    // The questions of catalogue `datei` whose latest answer was wrong letters, fewer letters than correct,
    // "*" or "#", most recently missed first. Only answers count: a blank status, "-" (left open at an early
    // end) and "Z" (deferred) are passed over when looking for a question's latest answer.
    std::vector<VerpassteFrage> verpasste_fragen(const std::string& datei);
    // Per catalogue with at least one finished session, by file name.
    std::vector<Themenzahlen> themenzahlen();

private:
    std::unique_ptr<Verbindung> verbindung_;
    bool leer_ = false;
};

// How reading the history file went.
struct Verlaufslesung {
    bool vorhanden = false;  // there was a file (read, or not readable)
    std::string fehler;      // why it could not be read, to follow its name: "ist beschädigt (…)."; empty: read
};

// Runs `lesen` on the history in `datei`. Without a file there (or without a name) nothing runs and the history
// is not `vorhanden`. A folder, a damaged file or one that is no database, a history of a newer program and
// any other failure while reading give `fehler`; nothing is thrown, and the file is never changed.
Verlaufslesung verlauf_lesen(const std::filesystem::path& datei, const std::function<void(Verlaufsleser&)>& lesen);

}  // namespace lexim
