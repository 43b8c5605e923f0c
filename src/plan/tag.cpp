#include "plan/tag.hpp"

#include <chrono>
#include <cstdio>

namespace lexim {

namespace ch = std::chrono;

std::optional<Tag> tag_aus(int jahr, int monat, int tag) {
    if (monat < 1 || monat > 12 || tag < 1 || tag > 31) return std::nullopt;
    const ch::year_month_day datum{ch::year(jahr), ch::month(static_cast<unsigned>(monat)),
                                   ch::day(static_cast<unsigned>(tag))};
    if (!datum.ok()) return std::nullopt;
    return Tag{static_cast<int>(ch::sys_days(datum).time_since_epoch().count())};
}

Tag tag_aus(const Tagesdatum& datum) { return tag_aus(datum.jahr, datum.monat, datum.tag).value_or(Tag{}); }

Tagesdatum datum_aus(Tag tag) {
    const ch::year_month_day datum{ch::sys_days(ch::days(tag.nummer))};
    return {static_cast<int>(static_cast<unsigned>(datum.day())), static_cast<int>(static_cast<unsigned>(datum.month())),
            static_cast<int>(datum.year())};
}

std::optional<Tag> tag_aus_iso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int teile[3] = {0, 0, 0};
    const std::size_t anfaenge[3] = {0, 5, 8};
    const std::size_t laengen[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        for (std::size_t k = anfaenge[i]; k < anfaenge[i] + laengen[i]; ++k) {
            if (text[k] < '0' || text[k] > '9') return std::nullopt;
            teile[i] = teile[i] * 10 + (text[k] - '0');
        }
    }
    if (teile[0] < 1) return std::nullopt;
    return tag_aus(teile[0], teile[1], teile[2]);
}

std::string iso_text(Tag tag) {
    const Tagesdatum datum = datum_aus(tag);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", datum.jahr, datum.monat, datum.tag);
    return text;
}

}  // namespace lexim
