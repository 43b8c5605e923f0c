#pragma once
// The queue of the class in the learning history `verlauf.sqlite` (its tables klasse_antwort and klasse_frage, a
// migration step of the history's schema): answers are put in as they are given, taken out in batches for the
// sender, and marked when the server has confirmed them. Used on one thread only (the trainer's window thread),
// the one that writes the history, so that the two never wait for each other's lock.
//
// The queue does not create or migrate the file: that is the history's (Verlaufsdatenbank), which does it when it is
// first used. Until the file is of the current form nothing waits and writing throws VerlaufNichtBereit. Other
// failures are thrown too: Sqlfehler, NeuereVerlaufsversion (a history of a newer program, left as it is).

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "klasse/klassenantwort.hpp"

namespace lexim {

class Verbindung;

// The history's file is not there yet or of an older form: the answers wait in memory (Klassenserver).
class VerlaufNichtBereit : public std::runtime_error {
public:
    VerlaufNichtBereit();
};

class Warteschlange {
public:
    // `vfs`: an SQLite file layer of a test, nullptr for the system's.
    explicit Warteschlange(std::filesystem::path datei, const char* vfs = nullptr);
    ~Warteschlange();
    Warteschlange(const Warteschlange&) = delete;
    Warteschlange& operator=(const Warteschlange&) = delete;

    // In one transaction; an answer already queued (the same id) stays as it is.
    void einreihen(const std::vector<Klassenantwort>& antworten, const std::vector<Fragetext>& texte);
    // The oldest waiting answers of the class, at most `hoechstens`, with the texts of their questions.
    Sendestapel stapel(const std::string& klasse, int hoechstens);
    // The server holds these answers (`zeit`: ISO local time).
    void bestaetigen(const std::vector<std::string>& ids, const std::string& zeit);
    // The server refused this answer as such: it stays in the history with the reason and is not sent again.
    void abweisen(const std::string& id, const std::string& grund);

    // Answers of the class still to be sent, and those refused. Without a history file nothing waits (the file
    // is not created for asking).
    long long wartend(const std::string& klasse);
    long long abgewiesen(const std::string& klasse);

private:
    // Opens the file once it is of the current form; false before.
    bool bereit();
    Verbindung& offen();
    long long zahl(const char* sql, const std::string& klasse);

    std::filesystem::path datei_;
    const char* vfs_;
    std::unique_ptr<Verbindung> verbindung_;
};

}  // namespace lexim
