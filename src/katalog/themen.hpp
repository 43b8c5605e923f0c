#pragma once
// The sixteen topics of the four mode menus: captions, catalogue, contents file, hint help and window captions.

#include <array>
#include <string>

namespace lexim {

enum class Untermenue { keins, ust, est, buch };
enum class Hinweisquelle { ugv, elk, unveraendert };

struct Thema {
    const char* schluessel;  // topic key of the entry names, e.g. "ust1" in "mnulernust1"
    Untermenue untermenue;
    const char* beschriftung;  // menu caption with its access key
    const char* datei;         // catalogue
    const char* inhaltsdatei;  // contents text shown before learning; "" = none
    Hinweisquelle hinweis;     // hint help file
    int mithinweis;
    const char* thema;  // short topic name of a test
    const char* titel_lernen;
    const char* titel_ueben;
    const char* titel_pruefen;  // "" = the value of `thema`
    // An own catalogue (katalog/eigene.hpp): its file in the data folder, staged in place of the data medium's.
    // nullptr for the sixteen topics of the disc.
    const char* quelle = nullptr;
};

extern const std::array<Thema, 16> themen;

struct Untermenueeintrag {
    Untermenue art;
    const char* schluessel;  // "ust", "est", "buch"
    const char* beschriftung;
};
extern const std::array<Untermenueeintrag, 3> untermenues;

// The caption text of a test of this topic ("the value of `thema`" where the table says so).
std::string pruefungstitel(const Thema& thema);

}  // namespace lexim
