#pragma once
// The date of today and the time of day, from the system clock.

#include <string>

namespace lexim {

struct Tagesdatum {
    int tag = 1;
    int monat = 1;
    int jahr = 2000;  // four digits
};

// A moment in local time: the date and the seconds since midnight.
struct Zeitpunkt {
    Tagesdatum datum;
    int sekunden = 0;
};

class Kalender {
public:
    virtual ~Kalender() = default;
    virtual Tagesdatum heute() const = 0;
    virtual int sekunden_seit_mitternacht() const = 0;
    // Date and time of day read together, so that a moment never mixes two days.
    virtual Zeitpunkt jetzt() const { return {heute(), sekunden_seit_mitternacht()}; }
};

class SystemKalender : public Kalender {
public:
    Tagesdatum heute() const override;
    int sekunden_seit_mitternacht() const override;
    Zeitpunkt jetzt() const override;
};

// ISO 8601 local time without zone: "1997-03-05T14:03:22"; the date alone: "1997-03-05".
std::string iso_zeit(const Zeitpunkt& zeit);
std::string iso_datum(const Tagesdatum& datum);

// The milliseconds since 1970-01-01 UTC of an ISO 8601 local time ("1997-03-05T14:03:22", a date alone is its
// midnight), by the system's time zone; 0 for a text that is no such time.
long long millisekunden_seit_1970(const std::string& iso);

}  // namespace lexim
