#pragma once
// Scoring and grading of answered questions.

#include <string>
#include <string_view>

namespace lexim {

// Whether a trimmed status holds an answer (not blank, "#", "*", "-" or "Z").
bool ist_antwort(std::string_view status);

// One point for each letter of the trimmed `richtig` that occurs in the status (exact comparison).
int punkte_zaehlen(std::string_view richtig, std::string_view status);

struct Note {
    int note;          // 1 to 6
    std::string name;  // "sehr gut" ... "ungenügend"
};

// The grade of a percentage 100 * punkte / maxpunkte, compared with whole numbers, so that every point reached
// is always grade 1 and a percentage on a band limit belongs to the band below. Without attainable points
// (maxpunkte 0, outside the data model) the grade is 6.
Note note_bestimmen(int punkte, int maxpunkte);

}  // namespace lexim
