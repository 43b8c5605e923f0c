// The note of an answer: one table of what the history holds.

#include <gtest/gtest.h>

#include "plan/antwortnote.hpp"

namespace lexim {
namespace {

TEST(Antwortnote, JedeArtVonAntwort) {
    struct Fall {
        const char* status;
        const char* richtig;
        std::optional<int> sekunden;
        std::optional<int> gebraucht;
        bool zurueckgestellt;
        std::optional<Note> note;
    };
    const std::optional<Note> keine;
    const Fall faelle[] = {
        // Not answered: no review.
        {"", "A", 60, 10, false, keine},
        {"-", "A", 60, 10, false, keine},
        {"Z", "A", 60, 10, false, keine},
        // Given up or out of time.
        {"#", "A", 60, 10, false, Note::nochmal},
        {"*", "A", 60, 60, false, Note::nochmal},
        // Wrong letters, or only some of the correct ones.
        {"B", "A", 60, 10, false, Note::nochmal},
        {"AB", "AC", 60, 10, false, Note::nochmal},
        {"AA", "AB", 60, 10, false, Note::nochmal},
        {"a", "A", 60, 10, false, Note::nochmal},
        // Right, in any order of choosing.
        {"CA", "AC", std::nullopt, std::nullopt, false, Note::gut},
        {"A", "A", 60, std::nullopt, false, Note::gut},  // time taken not kept
        {"A", "A", 0, 5, false, Note::gut},              // no clock
        {"A", "A", 60, 31, false, Note::gut},
        {"BCA", "ABC", 60, 30, false, Note::leicht},     // half the time
        {"A", "A", 60, 0, false, Note::leicht},
        {"A", "A", 60, 60, false, Note::schwer},         // the clock had run out
        {"A", "A", 60, 75, false, Note::schwer},
        {"A", "A", 60, 5, true, Note::schwer},           // deferred first
        {"B", "A", 60, 5, true, Note::nochmal},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "„" << fall.status << "“ für „" << fall.richtig << "“");
        EXPECT_EQ(antwortnote({fall.status, fall.richtig, fall.sekunden, fall.gebraucht, fall.zurueckgestellt}),
                  fall.note);
    }
}

}  // namespace
}  // namespace lexim
