#pragma once
// The memory model of the plan: FSRS version 6 (the Free Spaced Repetition Scheduler), with its 21 published
// default weights. A question's memory is its stability S (the days after which recall has fallen to 90 %) and
// its difficulty D (1 to 10); each review moves both according to the note and to the recall probability on the
// day of the review. docs/plan.md gives the formulas and where the weights come from.
//
// The arithmetic follows the published TypeScript scheduler exactly, so that the reference vectors of
// tests/plan/referenz/ are met to the last printed digit: every intermediate value that the scheduler rounds to
// eight decimals is rounded here the same way, with JavaScript's rounding of halves (towards +infinity).

#include <array>

namespace lexim {

// The four answers of the model: 1 = nochmal (forgotten), 2 = schwer, 3 = gut, 4 = leicht.
enum class Note { nochmal = 1, schwer = 2, gut = 3, leicht = 4 };

inline constexpr int gewichtzahl = 21;
using Gewichte = std::array<double, gewichtzahl>;

// The default weights of FSRS-6, fitted by its authors on a large collection of review logs.
inline constexpr Gewichte standardgewichte = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                              0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                              1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

inline constexpr double standardbehalten = 0.9;          // desired retention
inline constexpr double kleinste_stabilitaet = 0.001;    // days
inline constexpr double groesste_stabilitaet = 36500.0;  // days
inline constexpr int groesstes_intervall = 36500;        // days: the model's own limit

struct Gedaechtnis {
    double stabilitaet = 0;    // days
    double schwierigkeit = 0;  // 1 to 10

    friend bool operator==(const Gedaechtnis&, const Gedaechtnis&) = default;
};

class Fsrs {
public:
    // `behalten`: the desired retention, above 0 and at most 1 (std::invalid_argument otherwise). The weights are
    // held inside the bounds the model allows for each of them.
    explicit Fsrs(double behalten = standardbehalten, const Gewichte& gewichte = standardgewichte);

    double behalten() const { return behalten_; }
    const Gewichte& gewichte() const { return w_; }

    // The memory after the first review of a question.
    Gedaechtnis anfang(Note note) const;
    // The memory after a review `tage` whole days after the last one (0: the same day, by the short-term rule).
    // `gedaechtnis` comes from `anfang` or `nach`; `tage` is not negative.
    Gedaechtnis nach(const Gedaechtnis& gedaechtnis, int tage, Note note) const;
    // The same with the recall probability of that day already known (the scheduler computes it once for all
    // four notes).
    Gedaechtnis nach(const Gedaechtnis& gedaechtnis, int tage, Note note, double r) const;

    // The probability of recall `tage` days after a review that left stability `stabilitaet`.
    double abruf(double tage, double stabilitaet) const;
    // The whole days after which recall falls to the desired retention: 1 to `groesstes_intervall`.
    int intervall(double stabilitaet) const;

private:
    double anfangsschwierigkeit(Note note) const;
    double schwierigkeit_nach(double d, Note note) const;
    double stabilitaet_nach_erinnern(double d, double s, double r, Note note) const;
    double stabilitaet_nach_vergessen(double d, double s, double r) const;
    double stabilitaet_am_selben_tag(double s, Note note) const;

    Gewichte w_;
    double behalten_;
    double zerfall_;              // -w20
    double faktor_;               // 0.9^(1/zerfall) - 1
    double intervallfaktor_;      // the interval of stability 1 at the desired retention
};

// JavaScript's Math.round: the nearest whole number, halves towards +infinity.
double js_runden(double wert);
// The value rounded to eight decimals as the scheduler does it.
double auf_acht_stellen(double wert);

}  // namespace lexim
