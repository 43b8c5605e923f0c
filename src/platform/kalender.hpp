#pragma once
// The date of today and the time of day, from the system clock.

namespace lexim {

struct Tagesdatum {
    int tag = 1;
    int monat = 1;
    int jahr = 2000;  // four digits
};

class Kalender {
public:
    virtual ~Kalender() = default;
    virtual Tagesdatum heute() const = 0;
    virtual int sekunden_seit_mitternacht() const = 0;
};

class SystemKalender : public Kalender {
public:
    Tagesdatum heute() const override;
    int sekunden_seit_mitternacht() const override;
};

}  // namespace lexim
