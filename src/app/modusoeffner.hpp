#pragma once
// Opens the mode window of a topic start modally and returns when it is closed. Tests put their own opener in.

namespace lexim {

enum class Modus { lernen, ueben, pruefen1, pruefen2 };

class Modusoeffner {
public:
    virtual ~Modusoeffner() = default;
    virtual void oeffnen(Modus modus) = 0;
};

}  // namespace lexim
