// Calendar days: the ISO dates of the logs and the history, and the days between two dates.

#include <gtest/gtest.h>

#include "plan/tag.hpp"

namespace lexim {
namespace {

TEST(Tag, IsoDatenWerdenStrengGelesen) {
    struct Fall {
        const char* text;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"2024-02-29", true},  {"2023-02-29", false}, {"2000-02-29", true},  {"1900-02-29", false},
        {"2024-13-01", false}, {"2024-00-10", false}, {"2024-04-31", false}, {"2024-1-01", false},
        {" 2024-01-01", false}, {"2024-01-01 ", false}, {"2024/01/01", false}, {"0000-01-01", false},
        {"0001-01-01", true},  {"9999-12-31", true},  {"2024-01-0a", false}, {"", false},
        {"2024-01-01T10:00", false},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(tag_aus_iso(fall.text).has_value(), fall.gueltig) << fall.text;
}

TEST(Tag, TageZaehlenMitternaechte) {
    EXPECT_EQ(tag_aus_iso("1970-01-01")->nummer, 0);
    EXPECT_EQ(*tag_aus_iso("2025-03-31") - *tag_aus_iso("2025-03-29"), 2);  // across the change to summer time
    EXPECT_EQ(*tag_aus_iso("2025-01-01") - *tag_aus_iso("2024-01-01"), 366);
    EXPECT_EQ(*tag_aus_iso("2024-03-01") - 1, *tag_aus_iso("2024-02-29"));
    EXPECT_LT(*tag_aus_iso("1999-12-31"), *tag_aus_iso("2000-01-01"));
}

TEST(Tag, ZurueckInsDatum) {
    for (const char* text : {"0001-01-01", "1969-12-31", "2024-02-29", "9999-12-31"}) {
        EXPECT_EQ(iso_text(*tag_aus_iso(text)), text);
    }
    const Tagesdatum datum{15, 6, 2026};
    const Tag tag = tag_aus(datum);
    EXPECT_EQ(iso_text(tag), "2026-06-15");
    const Tagesdatum zurueck = datum_aus(tag);
    EXPECT_EQ(zurueck.tag, 15);
    EXPECT_EQ(zurueck.monat, 6);
    EXPECT_EQ(zurueck.jahr, 2026);
}

}  // namespace
}  // namespace lexim
