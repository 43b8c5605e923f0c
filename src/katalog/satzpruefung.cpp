#include "katalog/satzpruefung.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/text.hpp"

namespace lexim {

namespace {

// The checks read the trimmed code page 1252 bytes of the fields; a text is converted only for a finding that
// quotes it, so that a sound catalogue of any size is checked at the speed it is read.
using F = Aufgabensatz::Feld;

// The fields of one record, each trimmed once.
struct Felder {
    std::string_view satz;
    std::array<std::string_view, Aufgabensatz::feldzahl> roh;

    explicit Felder(std::string_view bytes) : satz(bytes) {
        for (int f = 0; f < Aufgabensatz::feldzahl; ++f) {
            roh[static_cast<std::size_t>(f)] = Aufgabensatz::roh_feld(bytes, static_cast<F>(f));
        }
    }
    std::string_view operator[](int f) const { return roh[static_cast<std::size_t>(f)]; }
};


std::string buchstabe(int index) { return std::string(1, static_cast<char>('A' + index)); }

void richtig_pruefen(const Felder& satz, std::vector<std::string>& befunde) {
    const std::string_view richtig = satz[F::richtig];
    if (richtig.empty()) {
        befunde.push_back("Feld richtig ist leer: die Frage hat keine richtige Antwort.");
        return;
    }
    if (richtig.size() > 3) {  // one byte a character in code page 1252
        befunde.push_back("Feld richtig " + anf + cp1252_nach_utf8(richtig) + abf + " nennt mehr als drei Antworten.");
    }
    bool fremd = false;
    std::string gesehen;
    for (char c : richtig) {
        if (c < 'A' || c > 'F') {
            fremd = true;
            continue;
        }
        if (gesehen.find(c) != std::string::npos) {
            befunde.push_back("Feld richtig nennt " + std::string(1, c) + " mehrfach.");
            continue;
        }
        gesehen += c;
        if (satz[F::antworta + (c - 'A')].empty()) {
            befunde.push_back("Feld richtig nennt " + std::string(1, c) + ", aber Antwort " + std::string(1, c) +
                              " ist leer.");
        }
    }
    if (fremd) {
        befunde.push_back("Feld richtig " + anf + cp1252_nach_utf8(richtig) + abf +
                          " enthält andere Zeichen als die Großbuchstaben A bis F.");
    }
}

void antworten_pruefen(const Felder& satz, std::vector<std::string>& befunde) {
    std::array<bool, 6> leer{};
    int anzahl = 0;
    int letzte = -1;
    for (int i = 0; i < 6; ++i) {
        leer[static_cast<std::size_t>(i)] = satz[F::antworta + i].empty();
        if (!leer[static_cast<std::size_t>(i)]) {
            ++anzahl;
            letzte = i;
        }
    }
    if (anzahl < 3) befunde.push_back("Die Frage hat nur " + std::to_string(anzahl) + " Antworten (mindestens 3).");
    for (int i = 0; i < letzte; ++i) {
        if (leer[static_cast<std::size_t>(i)]) {
            befunde.push_back("Antwort " + buchstabe(i) + " ist leer, aber eine spätere Antwort nicht (Lücke).");
        }
    }
}

void hilfenr_pruefen(const Felder& satz, std::vector<std::string>& befunde) {
    const std::string_view hilfenr = satz[F::hilfenr];
    if (hilfenr.find_first_not_of("0123456789") != std::string_view::npos) {
        befunde.push_back("Feld hilfenr " + anf + cp1252_nach_utf8(hilfenr) + abf + " ist keine Zahl.");
    }
}

// Bytes that code page 1252 leaves undefined, and control characters, which no window can show.
constexpr std::array<bool, 256> fremde_bytes = [] {
    std::array<bool, 256> tabelle{};
    for (int b = 0; b < 0x20; ++b) tabelle[static_cast<std::size_t>(b)] = true;
    for (int b : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) tabelle[static_cast<std::size_t>(b)] = true;
    return tabelle;
}();

// The first byte of `text` at or after `von` that `fremde_bytes` marks, or the length of the text. Sixteen bytes
// (SSE2; eight elsewhere) are tested at a time for the three ranges such a byte lies in (below 0x20, 0x7F, 0x80 to
// 0x9F), so German text with its umlauts (0xC0 and above) passes in steps; only a suspect byte is looked up.
std::size_t erstes_fremdes_byte(std::string_view text, std::size_t von) {
    std::size_t i = von;
#if defined(__SSE2__)
    const __m128i kante = _mm_set1_epi8(static_cast<char>(0xA0));  // 0x20 with the top bit turned over
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i unter_20 = _mm_cmplt_epi8(_mm_xor_si128(b, _mm_set1_epi8(static_cast<char>(0x80))), kante);
        const __m128i gleich_7f = _mm_cmpeq_epi8(b, _mm_set1_epi8(0x7F));
        const __m128i von_80_bis_9f = _mm_cmpeq_epi8(_mm_and_si128(b, _mm_set1_epi8(static_cast<char>(0xE0))),
                                                     _mm_set1_epi8(static_cast<char>(0x80)));
        auto verdacht =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(unter_20, gleich_7f), von_80_bis_9f)));
        for (; verdacht != 0; verdacht &= verdacht - 1) {
            const std::size_t j = i + static_cast<std::size_t>(__builtin_ctz(verdacht));
            if (fremde_bytes[static_cast<unsigned char>(text[j])]) return j;
        }
    }
#else
    constexpr std::uint64_t eins = 0x0101010101010101ULL, hoch = 0x8080808080808080ULL;
    const auto null_darin = [](std::uint64_t w) { return (w - eins) & ~w & hoch; };
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        const std::uint64_t unter_20 = (w - 0x20 * eins) & ~w & hoch;  // exact for bytes below 0x80
        if (!unter_20 && !null_darin(w ^ (0x7F * eins)) && !null_darin((w & (0xE0 * eins)) ^ (0x80 * eins))) continue;
        for (std::size_t j = i; j < i + 8; ++j) {
            if (fremde_bytes[static_cast<unsigned char>(text[j])]) return j;
        }
    }
#endif
    for (; i < text.size(); ++i) {
        if (fremde_bytes[static_cast<unsigned char>(text[i])]) return i;
    }
    return text.size();
}

// A line break (CR LF) in the question text or an answer is none: their multi-line boxes show it as one. Only
// the bytes up to the last one that is not blank can be anything but blanks, so only they are looked at.
void zeichen_pruefen(const Felder& satz, std::vector<std::string>& befunde) {
    for (int f = 0; f < Aufgabensatz::feldzahl; ++f) {
        const auto lage = Aufgabensatz::lagen[static_cast<std::size_t>(f)];
        const std::string_view inhalt = satz[f];
        if (inhalt.empty()) continue;
        const std::size_t vorne = static_cast<std::size_t>(inhalt.data() - satz.satz.data()) - lage.anfang;
        const bool mehrzeilig = f >= F::fragetext && f <= F::antwortf;
        for (std::size_t i = erstes_fremdes_byte(inhalt, 0); i < inhalt.size();
             i = erstes_fremdes_byte(inhalt, i + 1)) {
            const auto b = static_cast<unsigned char>(inhalt[i]);
            if (mehrzeilig && inhalt.compare(i, 2, "\r\n") == 0) {
                ++i;
                continue;
            }
            const bool undefiniert = b >= 0x80;
            static const char ziffern[] = "0123456789ABCDEF";
            const std::string hex = {ziffern[b >> 4], ziffern[b & 15]};
            befunde.push_back("Feld " + std::string(feldname(static_cast<F>(f))) + " enthält an Stelle " +
                              std::to_string(vorne + i + 1) + " das Byte " + hex + " (hex), " +
                              (undefiniert ? "das die Codepage 1252 nicht belegt." : "ein Steuerzeichen."));
            break;  // one finding a field is enough
        }
    }
}

}  // namespace

std::vector<std::string> satz_befunde(std::string_view bytes) {
    const Felder satz(bytes);
    std::vector<std::string> befunde;
    richtig_pruefen(satz, befunde);
    antworten_pruefen(satz, befunde);
    hilfenr_pruefen(satz, befunde);
    if (!satz[F::status].empty()) {
        befunde.push_back("Feld status ist nicht leer (in einem Katalog ist es leer).");
    }
    zeichen_pruefen(satz, befunde);
    return befunde;
}

std::vector<std::string> satz_befunde(const Aufgabensatz& satz) { return satz_befunde(satz.bytes()); }

}  // namespace lexim
