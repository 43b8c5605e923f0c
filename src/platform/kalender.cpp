#include "platform/kalender.hpp"

#include <ctime>

namespace lexim {

namespace {
std::tm ortszeit() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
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

}  // namespace lexim
