#pragma once
// A calendar day as the plan counts it: whole days in the user's local calendar, numbered from 1970-01-01 (day 0).
// Two reviews on the same date are on the same day whatever their time; the distance between two dates is the
// number of midnights between them, so a change to summer time never makes a day longer or shorter.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "dienste/kalender.hpp"

namespace lexim {

struct Tag {
    int nummer = 0;  // days since 1970-01-01

    friend auto operator<=>(const Tag&, const Tag&) = default;
    friend Tag operator+(Tag tag, int tage) { return Tag{tag.nummer + tage}; }
    friend Tag operator-(Tag tag, int tage) { return Tag{tag.nummer - tage}; }
    friend int operator-(Tag spaeter, Tag frueher) { return spaeter.nummer - frueher.nummer; }
};

// The day of a date of the calendar; nullopt for a date that does not exist (2025-02-29, month 13).
std::optional<Tag> tag_aus(int jahr, int monat, int tag);
Tag tag_aus(const Tagesdatum& datum);  // a date from the calendar is valid
Tagesdatum datum_aus(Tag tag);

// "2025-03-01": exactly ten characters, year 0001 to 9999; nullopt for anything else.
std::optional<Tag> tag_aus_iso(std::string_view text);
std::string iso_text(Tag tag);

}  // namespace lexim
