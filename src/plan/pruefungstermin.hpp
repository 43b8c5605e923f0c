#pragma once
// The exam date in the plan. What counts for a trainee is recall on the exam day, so:
//
// - No question is due after the day before the exam: every question learnt is seen again before the exam day.
//   A review on the day before the exam (or on the exam day) can only bring the question back one day later.
// - Without an exam date, or once it has passed, no interval is longer than the greatest interval (365 days
//   unless set otherwise); it holds with a date too.
// - The expected share of questions known on the exam day is the mean recall probability on that day, from each
//   question's memory state as it stands (no further review); a question never answered counts 0.
// - The reviews it takes to reach the desired retention by then: each question is followed through the plan,
//   reviewed on its due day (today when overdue, at the latest the day before the exam) and answered "gut",
//   until its recall on the exam day reaches the desired retention or no day is left; a question never answered
//   is first learnt today. Their number, spread over the days from today to the day before the exam, is the
//   reviews a day.

#include <cstddef>
#include <optional>
#include <span>

#include "plan/fsrs.hpp"
#include "plan/tag.hpp"
#include "plan/wiederholung.hpp"

namespace lexim {

inline constexpr int standard_hoechstintervall = 365;

struct Planregel {
    std::optional<Tag> pruefung;  // the exam day, if one is set
    int hoechstintervall = standard_hoechstintervall;
};

// The interval of a review on `heute` within the rule: at least 1 day.
int intervall_begrenzen(int intervall, Tag heute, const Planregel& regel);

// The recall probability of a question on `tag` (1 on the day of its last review, or before it).
double abruf_am(const Fsrs& modell, const Kartenstand& stand, Tag tag);

// The expected share (0 to 1) of questions known on `pruefung`: `gelernt` are the states of the questions
// answered so far, `ungelernt` the number of questions never answered. 0 without any question.
double erwarteter_anteil(const Fsrs& modell, std::span<const Kartenstand> gelernt, std::size_t ungelernt,
                         Tag pruefung);

struct Wiederholungsbedarf {
    long long wiederholungen = 0;  // reviews from today to the day before the exam
    int tage = 0;                  // the days for them: from today to the day before the exam; 0 when none is left

    // Reviews a day; 0 when no day is left.
    double je_tag() const { return tage > 0 ? static_cast<double>(wiederholungen) / tage : 0.0; }
};

Wiederholungsbedarf wiederholungsbedarf(const Fsrs& modell, std::span<const Kartenstand> gelernt,
                                        std::size_t ungelernt, Tag heute, Tag pruefung,
                                        int hoechstintervall = standard_hoechstintervall);

}  // namespace lexim
