#include "plan/streuung.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "plan/fsrs.hpp"

namespace lexim {

namespace {

// Each part of the interval moves by its share.
struct Streuanteil {
    double anfang;
    double ende;
    double anteil;
};

constexpr std::array<Streuanteil, 3> streuanteile = {{
    {2.5, 7.0, 0.15},
    {7.0, 20.0, 0.10},
    {20.0, std::numeric_limits<double>::infinity(), 0.05},
}};

}  // namespace

double streuwert(std::string_view schluessel, Tag tag) {
    // FNV-1a over the key, a unit separator and the day's number.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mischen = [&](std::string_view text) {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    };
    mischen(schluessel);
    mischen("\x1F");
    mischen(std::to_string(tag.nummer));
    // FNV's low bits mix poorly; a final avalanche (from SplitMix64) spreads every input bit over the result.
    hash ^= hash >> 30;
    hash *= 0xBF58476D1CE4E5B9ull;
    hash ^= hash >> 27;
    hash *= 0x94D049BB133111EBull;
    hash ^= hash >> 31;
    return static_cast<double>(hash >> 11) / 9007199254740992.0;  // 53 bits / 2^53
}

Streubereich streubereich(int intervall, int vergangene_tage, int hoechstintervall) {
    const double tage = intervall;
    double spanne = 1.0;
    for (const Streuanteil& teil : streuanteile) {
        spanne += teil.anteil * std::max(std::min(tage, teil.ende) - teil.anfang, 0.0);
    }
    const double begrenzt = std::min(tage, static_cast<double>(hoechstintervall));
    double kuerzestes = std::max(2.0, js_runden(begrenzt - spanne));
    const double laengstes = std::min(js_runden(begrenzt + spanne), static_cast<double>(hoechstintervall));
    if (begrenzt > vergangene_tage) kuerzestes = std::max(kuerzestes, vergangene_tage + 1.0);
    kuerzestes = std::min(kuerzestes, laengstes);
    return {static_cast<int>(kuerzestes), static_cast<int>(laengstes)};
}

int streuen(int intervall, int vergangene_tage, int hoechstintervall, std::string_view schluessel, Tag tag) {
    if (intervall < 3) return intervall;
    const Streubereich bereich = streubereich(intervall, vergangene_tage, hoechstintervall);
    const int tage = bereich.laengstes - bereich.kuerzestes + 1;
    return bereich.kuerzestes + static_cast<int>(std::floor(streuwert(schluessel, tag) * tage));
}

}  // namespace lexim
