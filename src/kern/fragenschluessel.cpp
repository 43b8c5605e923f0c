/*
 * Feeds the question text and the six answers in field order into one running 64-bit value and
 * prints it as hex.
 */
#include "kern/fragenschluessel.hpp"

#include <cstdint>
#include <cstdio>

namespace lexim {

namespace {

constexpr std::uint64_t fnv_anfang = 14695981039346656037ull;
constexpr std::uint64_t fnv_faktor = 1099511628211ull;

void einmischen(std::uint64_t& wert, const std::string& text) {
    // As unsigned char, bytes above 0x7F do not sign-extend into the upper hash bits.
    for (unsigned char c : text) {
        wert ^= c;
        wert *= fnv_faktor;
    }
    wert ^= 0x1Fu;
    wert *= fnv_faktor;
}

}  // namespace

std::string fragenschluessel(const Aufgabensatz& satz) {
    std::uint64_t wert = fnv_anfang;
    einmischen(wert, satz.feld(Aufgabensatz::fragetext));
    for (int i = 0; i < 6; ++i) einmischen(wert, satz.antwort(i));
    // 16 digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(wert));
    return text;
}

}  // namespace lexim
