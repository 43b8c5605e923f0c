#pragma once
// An answer on its way to the class's server, and the text of its question: what the queue in the learning
// history holds (warteschlange.hpp) and the sender sends (klassensender.hpp).

#include <array>
#include <string>
#include <vector>

namespace lexim {

struct Klassenantwort {
    std::string id;       // made on this PC (neue_id): the answer's key on the server too
    std::string klasse;
    std::string sitzung;  // the session's id, made on this PC
    std::string art;      // "uebung", "pruefung1", "pruefung2"
    std::string thema;
    std::string datei;
    std::string beginn;   // the session's start, ISO local time
    int position = 0;
    std::string schluessel;
    std::string richtig;
    std::string status;   // letters, "*" or "#"
    int punkte = 0;
    std::string beantwortet_um;  // ISO local time
};

struct Fragetext {
    std::string schluessel;
    std::string fragetext;
    std::array<std::string, 6> antworten;
};

// What the sender takes at once: answers, and the texts of their questions.
struct Sendestapel {
    std::vector<Klassenantwort> antworten;
    std::vector<Fragetext> texte;
};

// A new random id in the form of a UUID (version 4): 122 random bits, so that two PCs never make the same.
std::string neue_id();

// Whether a status is an answer the class counts: letters, "*" or "#"; not blank, "-" (left open at an early end)
// or "Z" (deferred).
bool klassenantwort_status(const std::string& status);

}  // namespace lexim
