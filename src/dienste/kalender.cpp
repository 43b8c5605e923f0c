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

long long millisekunden_seit_1970(const std::string& iso) {
    std::tm zeit{};
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
    const int felder = std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d", &jahr, &monat, &tag, &stunde, &minute, &sekunde);
    if (felder != 3 && felder != 6) return 0;
    zeit.tm_year = jahr - 1900;
    zeit.tm_mon = monat - 1;
    zeit.tm_mday = tag;
    zeit.tm_hour = stunde;
    zeit.tm_min = minute;
    zeit.tm_sec = sekunde;
    zeit.tm_isdst = -1;  // summer time as the zone has it on that day
    return static_cast<long long>(std::mktime(&zeit)) * 1000;
}

}  // namespace lexim
