#pragma once
// Opens the mode window of a topic start modally and returns when it is closed. Tests put their own opener in.

#include <vector>

namespace lexim {

enum class Modus { lernen, ueben, pruefen1, pruefen2 };

class Modusoeffner {
public:
    virtual ~Modusoeffner() = default;
    virtual void oeffnen(Modus modus) = 0;
    // The drill of missed questions: the exercise window on these records of the working copy (from 1), in
    // this order, instead of a random draw.
    virtual void fehlertraining_oeffnen(const std::vector<int>& nummern) = 0;
    // "Wiederholen nach Plan": the exercise window on the due questions, records of the working copy (from 1).
    virtual void plan_oeffnen(const std::vector<int>& nummern) = 0;
};

}  // namespace lexim
