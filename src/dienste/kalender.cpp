#include "dienste/kalender.hpp"

#include <cstdio>
#include <ctime>

namespace lexim {

namespace {
std::tm ortszeit() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    // The thread-safe local time: the one call that differs between the systems here.
#ifdef _WIN32
    localtime_s(&zeit, &jetzt);
#else
    localtime_r(&jetzt, &zeit);
#endif
    return zeit;
}
}  // namespace

Tagesdatum SystemKalender::heute() const {
    const std::tm zeit = ortszeit();
    return {zeit.tm_mday, zeit.tm_mon + 1, zeit.tm_year + 1900};
}

int SystemKalender::sekunden_seit_mitternacht() const {
    const std::tm zeit = ortszeit();
    return zeit.tm_hour * 3600 + zeit.tm_min * 60 + zeit.tm_sec;
}

Zeitpunkt SystemKalender::jetzt() const {
    const std::tm zeit = ortszeit();
    return {{zeit.tm_mday, zeit.tm_mon + 1, zeit.tm_year + 1900}, zeit.tm_hour * 3600 + zeit.tm_min * 60 + zeit.tm_sec};
}

std::string iso_datum(const Tagesdatum& datum) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", datum.jahr, datum.monat, datum.tag);
    return text;
}

std::string iso_zeit(const Zeitpunkt& zeit) {
    char text[48];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02d", zeit.sekunden / 3600, zeit.sekunden / 60 % 60,
                  zeit.sekunden % 60);
    return iso_datum(zeit.datum) + text;
}

}  // namespace lexim
