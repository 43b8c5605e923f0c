#include "kern/aufgabensatz.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/text.hpp"

namespace lexim {

Aufgabensatz::Aufgabensatz() : bytes_(laenge, ' ') {}

Aufgabensatz Aufgabensatz::aus_bytes(std::string_view bytes) {
    Aufgabensatz satz;
    satz.bytes_.replace(0, std::min(bytes.size(), laenge), bytes.substr(0, laenge));
    return satz;
}

std::string Aufgabensatz::feld(Feld f) const {
    // Trimmed on the bytes first: a blank is one byte in code page 1252 and in UTF-8 alike.
    return cp1252_nach_utf8(roh_feld(bytes_, f));
}

std::string_view Aufgabensatz::roh_feld(std::string_view satz, Feld f) {
    const Lage lage = lagen[f];
    if (satz.size() < lage.anfang + lage.breite) return {};
    const char* anfang = satz.data() + lage.anfang;
    std::size_t ende = lage.breite;
    // Most of a field is blank padding: sixteen bytes at a time from the end (SSE2: the last byte that is no blank
    // straight from the mask), then byte by byte.
#if defined(__SSE2__)
    const __m128i leer = _mm_set1_epi8(' ');
    while (ende >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(anfang + ende - 16));
        const auto belegt = static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(block, leer)) & 0xFFFF);
        if (belegt != 0) {
            ende -= 16 - (32 - static_cast<std::size_t>(__builtin_clz(belegt)));
            break;
        }
        ende -= 16;
    }
#else
    const auto leer16 = [](const char* p) {
        unsigned char abweichung = 0;
        for (int k = 0; k < 16; ++k) abweichung |= static_cast<unsigned char>(p[k] ^ ' ');
        return abweichung == 0;
    };
    while (ende >= 16 && leer16(anfang + ende - 16)) ende -= 16;
#endif
    while (ende > 0 && anfang[ende - 1] == ' ') --ende;
    std::size_t start = 0;
    while (start < ende && anfang[start] == ' ') ++start;
    return std::string_view(anfang + start, ende - start);
}

void Aufgabensatz::setzen(Feld f, std::string_view wert) { setzen_roh(f, utf8_nach_cp1252(wert)); }

void Aufgabensatz::roh_setzen(char* satz, Feld f, std::string_view bytes) {
    const Lage lage = lagen[f];
    std::copy_n(bytes.data(), std::min(bytes.size(), lage.breite), satz + lage.anfang);
}

void Aufgabensatz::setzen_roh(Feld f, std::string_view bytes) {
    const Lage lage = lagen[f];
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(lage.anfang), lage.breite, ' ');
    roh_setzen(bytes_.data(), f, bytes);
}

void Aufgabensatz::leeren() { std::fill(bytes_.begin(), bytes_.end(), ' '); }

void Aufgabensatz::neu_auffuellen() {
    for (int f = 0; f < feldzahl; ++f) {
        const Lage lage = lagen[f];
        std::string roh = trimmen(std::string_view(bytes_).substr(lage.anfang, lage.breite));
        roh.resize(lage.breite, ' ');
        bytes_.replace(lage.anfang, lage.breite, roh);
    }
}

const char* feldname(Aufgabensatz::Feld f) {
    static constexpr std::array<const char*, Aufgabensatz::feldzahl> namen = {
        "zusatz1",  "hilfenr",  "ohnehinweis", "richtig",  "zusatz2",  "zusatz3",  "fragetext",
        "antworta", "antwortb", "antwortc",    "antwortd", "antworte", "antwortf", "status"};
    return f >= 0 && f < Aufgabensatz::feldzahl ? namen[f] : "?";
}

}  // namespace lexim
