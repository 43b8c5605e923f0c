#pragma once
// The teacher's report of a class: per trainee and topic the share right and the last activity, the questions
// most of the class gets wrong, and the trend per week. Made by the class service (klasse/klassenbericht.cpp),
// shown by "Klassenüber&sicht…" and written as HTML or CSV by `lexim-daten klasse bericht`.
//
// An answer is one question of one session as the trainee last answered it: letters, "*" (time ran out) or "#"
// (deselected). Its points are those the trainer counts; it is right when it brought every point.

#include <string>
#include <vector>

namespace lexim {

// One trainee on one topic (a catalogue).
struct Themenstand {
    std::string teilnehmer;  // the trainee's login
    std::string datei;       // the catalogue, e.g. "UST1.DAT"
    std::string thema;       // its topic text as the latest session showed it
    long long antworten = 0;
    long long richtig = 0;   // answers that brought every point
    long long punkte = 0;
    long long moeglich = 0;
    std::string zuletzt;  // the latest answer, ISO local time "2025-03-05T14:03:22"
};

// A question the class keeps missing: counted over the trainees who answered it, by their latest answer.
struct Problemfrage {
    std::string schluessel;
    std::string datei;
    std::string thema;
    std::string fragetext;            // empty when the server has no text of it
    std::vector<std::string> antworten;  // the answers A to F as far as they have a text
    std::string richtig;              // the correct letters
    long long teilnehmer = 0;         // trainees who answered it
    long long verfehlt = 0;           // of them, those whose latest answer was not right
    long long antwortzahl = 0;        // all answers to it
    std::string falsch_meist;         // the wrong answer chosen most: letters, "*" or "#"
    long long falsch_meist_zahl = 0;  // how often
};

// One calendar week (Monday to Sunday).
struct Wochenstand {
    std::string montag;  // ISO date of its Monday
    long long antworten = 0;
    long long richtig = 0;
    long long punkte = 0;
    long long moeglich = 0;
    long long teilnehmer = 0;  // trainees who answered in it
};

struct Klassenbericht {
    std::string klasse;
    std::string von;      // ISO date of the first day counted; empty: all
    std::string erstellt; // ISO local time of the report
    std::vector<std::string> teilnehmer;       // every trainee of the class, by name
    std::vector<Themenstand> themen;           // by trainee, then catalogue
    std::vector<Problemfrage> problemfragen;   // most missed first
    std::vector<Wochenstand> wochen;           // oldest first
};

}  // namespace lexim
