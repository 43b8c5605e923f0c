#pragma once
// Scoring and grading of answered questions.

#include <array>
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

// The bands of the grades 1 to 5: a percentage above `ueber` gets the grade (the first band it passes);
// below the last one the grade is 6, "ungenügend".
struct Notengrenze {
    int ueber;         // percent
    int note;          // 1 to 5
    const char* name;  // "sehr gut" ... "mangelhaft"
};
inline constexpr std::array<Notengrenze, 5> notengrenzen = {{
    {91, 1, "sehr gut"},
    {80, 2, "gut"},
    {66, 3, "befriedigend"},
    {49, 4, "ausreichend"},
    {29, 5, "mangelhaft"},
}};

// The grade of a percentage 100 * punkte / maxpunkte, compared with whole numbers, so that every point reached
// is always grade 1 and a percentage on a band limit belongs to the band below. Without attainable points
// (maxpunkte 0, outside the data model) the grade is 6.
Note note_bestimmen(int punkte, int maxpunkte);

// The name of a grade 1 to 6 ("sehr gut" ... "ungenügend"); empty for any other number.
std::string notenname(int note);

}  // namespace lexim
