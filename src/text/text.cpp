#include "text/text.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexim {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five bytes that 1252 leaves undefined.
constexpr std::array<char32_t, 32> obere_steuerzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void utf8_anhaengen(std::string& ziel, char32_t cp) {
    if (cp < 0x80) {
        ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ziel += static_cast<char>(0xC0 | (cp >> 6));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        ziel += static_cast<char>(0xE0 | (cp >> 12));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (cp >> 18));
        ziel += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one code point at pos and advances pos; broken sequences give U+FFFD and advance one byte.
char32_t utf8_lesen(std::string_view text, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int folge = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        folge = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        folge = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        folge = 3;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + static_cast<std::size_t>(folge) >= text.size()) {  // the sequence is cut off
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= folge; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += folge + 1;
    return cp;
}

int cp1252_byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < obere_steuerzeichen.size(); ++i) {
        if (obere_steuerzeichen[i] != 0 && obere_steuerzeichen[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

}  // namespace

std::string cp1252_nach_utf8(std::string_view bytes) {
    std::string ergebnis;
    ergebnis.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            ergebnis += c;
        } else if (b < 0xA0) {
            const char32_t cp = obere_steuerzeichen[b - 0x80];
            utf8_anhaengen(ergebnis, cp == 0 ? 0xFFFD : cp);
        } else {
            utf8_anhaengen(ergebnis, b);
        }
    }
    return ergebnis;
}

std::string utf8_nach_cp1252(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const int b = cp1252_byte(utf8_lesen(text, pos));
        ergebnis += b < 0 ? '?' : static_cast<char>(b);
    }
    return ergebnis;
}

bool gueltiges_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t folge = 0;
        if (b < 0x80) {
            folge = 0;
        } else if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= folge; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += folge + 1;
    }
    return true;
}

std::string utf8_zeichen(char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    std::string zeichen;
    utf8_anhaengen(zeichen, cp);
    return zeichen;
}

std::string utf8_bereinigt(std::string_view text) {
    if (gueltiges_utf8(text)) return std::string(text);
    std::string ergebnis;
    std::size_t pos = 0;
    while (pos < text.size()) ergebnis += utf8_zeichen(utf8_lesen(text, pos));
    return ergebnis;
}

std::size_t zeichenzahl(std::string_view text) {
    std::size_t anzahl = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        utf8_lesen(text, pos);
        ++anzahl;
    }
    return anzahl;
}

std::string zeichen_links(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i) utf8_lesen(text, pos);
    return std::string(text.substr(0, pos));
}

std::string ohne_steuerzeichen(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t anfang = pos;
        const char32_t cp = utf8_lesen(text, pos);
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFFFD) {
            utf8_anhaengen(ergebnis, 0xFFFD);
        } else {
            ergebnis.append(text.substr(anfang, pos - anfang));
        }
    }
    return ergebnis;
}

namespace {

// The UTF-8 bytes (one to three) of every code page 1252 byte as a printable text shows it.
struct Utf8folge {
    std::array<char, 4> bytes{};
    std::size_t laenge = 0;
};

std::array<Utf8folge, 256> druckfolgen() {
    std::array<Utf8folge, 256> tabelle;
    for (int b = 0; b < 256; ++b) {
        char32_t cp = static_cast<char32_t>(b);
        if (b < 0x20 || b == 0x7F) {
            cp = 0xFFFD;
        } else if (b >= 0x80 && b < 0xA0) {
            cp = obere_steuerzeichen[b - 0x80] ? obere_steuerzeichen[b - 0x80] : 0xFFFD;
        }
        std::string folge;
        utf8_anhaengen(folge, cp);
        auto& eintrag = tabelle[static_cast<std::size_t>(b)];
        std::copy(folge.begin(), folge.end(), eintrag.bytes.begin());
        eintrag.laenge = folge.size();
    }
    return tabelle;
}

}  // namespace

namespace {

// The place of the first byte among p[0..15] that is not plain printable ASCII (0x20 to 0x7E), 16 when there is none.
std::size_t erstes_nicht_schlichtes(const char* p) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i verschoben = _mm_sub_epi8(block, _mm_set1_epi8(0x20));  // printable: 0x00 to 0x5E
    // Unsigned "greater than 0x5E": the maximum with 0x5F is the byte itself.
    const __m128i fremd = _mm_cmpeq_epi8(_mm_max_epu8(verschoben, _mm_set1_epi8(0x5F)), verschoben);
    const unsigned maske = static_cast<unsigned>(_mm_movemask_epi8(fremd));
    return maske == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(maske));
#else
    for (std::size_t k = 0; k < 16; ++k) {
        if (static_cast<unsigned char>(static_cast<unsigned char>(p[k]) - 0x20) > 0x5E) return k;
    }
    return 16;
#endif
}

}  // namespace

void cp1252_ohne_steuerzeichen_anhaengen(std::string& ergebnis, std::string_view bytes) {
    static const std::array<Utf8folge, 256> folgen = druckfolgen();
    // Room for the longest form first (three bytes each). Sixteen bytes are copied as they are and kept up to the
    // first one that is not plain printable ASCII; that one becomes its sequence (four bytes stored, as many kept
    // as it has), and the next sixteen follow it. German text with an umlaut every few words costs a step per
    // umlaut, not per byte.
    const std::size_t alt = ergebnis.size();
    ergebnis.resize(alt + 3 * bytes.size() + 1);
    char* aus = ergebnis.data() + alt;
    const auto einzeln = [&aus](char byte) {
        const Utf8folge& folge = folgen[static_cast<unsigned char>(byte)];
        std::memcpy(aus, folge.bytes.data(), 4);
        aus += folge.laenge;
    };
    const char* p = bytes.data();
    const char* const ende = p + bytes.size();
    while (ende - p >= 16) {
        const std::size_t schlicht = erstes_nicht_schlichtes(p);
        std::memcpy(aus, p, 16);  // within the room: 16 <= 3 * (bytes left)
        aus += schlicht;
        p += schlicht;
        if (schlicht < 16) einzeln(*p++);
    }
    while (p < ende) einzeln(*p++);
    ergebnis.resize(static_cast<std::size_t>(aus - ergebnis.data()));
}

std::string cp1252_ohne_steuerzeichen(std::string_view bytes) {
    std::string ergebnis;
    ergebnis.reserve(bytes.size() + bytes.size() / 8);
    cp1252_ohne_steuerzeichen_anhaengen(ergebnis, bytes);
    return ergebnis;
}

std::string zitat_kuerzen(std::string_view antwort) {
    if (zeichenzahl(antwort) <= zitatlaenge) return std::string(antwort);
    return zeichen_links(antwort, zitatlaenge) + "\xE2\x80\xA6";  // …
}

std::string trimmen(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    const auto ende = text.find_last_not_of(' ');
    return std::string(text.substr(anfang, ende - anfang + 1));
}

std::string_view ohne_leerraum(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(" \t\r\n") - anfang + 1);
}

std::string tausender(std::uintmax_t zahl) {
    const std::string ziffern = std::to_string(zahl);
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0) text += '.';
        text += ziffern[i];
    }
    return text;
}

std::string zahl_text(long long zahl) {
    std::string text = std::to_string(zahl);
    if (zahl >= 0) text.insert(text.begin(), ' ');
    return text;
}

double zahlenwert(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return 0.0;
    double vorzeichen = 1.0;
    if (text[pos] == '+' || text[pos] == '-') {
        if (text[pos] == '-') vorzeichen = -1.0;
        ++pos;
    }
    const auto ziffer = [&](std::size_t p) { return p < text.size() && text[p] >= '0' && text[p] <= '9'; };
    double wert = 0.0;
    bool gefunden = false;
    while (ziffer(pos)) {
        wert = wert * 10.0 + (text[pos] - '0');
        gefunden = true;
        ++pos;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        double stelle = 0.1;
        while (ziffer(pos)) {
            wert += (text[pos] - '0') * stelle;
            stelle /= 10.0;
            gefunden = true;
            ++pos;
        }
    }
    return gefunden ? vorzeichen * wert : 0.0;
}

double runden_gerade(double wert) {
    if (!std::isfinite(wert)) return wert;
    return std::nearbyint(wert);  // the default rounding mode rounds halves to even
}

std::int16_t als_int16(double wert) {
    const double gerundet = runden_gerade(wert);
    if (!(gerundet >= std::numeric_limits<std::int16_t>::min())) return std::numeric_limits<std::int16_t>::min();
    if (gerundet > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(gerundet);
}

std::string grossbuchstaben(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // ä ö ü (UTF-8 C3 A4 / C3 B6 / C3 BC) to Ä Ö Ü (C3 84 / C3 96 / C3 9C)
    for (std::size_t i = 0; i + 1 < ergebnis.size(); ++i) {
        if (static_cast<unsigned char>(ergebnis[i]) == 0xC3) {
            auto& b = reinterpret_cast<unsigned char&>(ergebnis[i + 1]);
            if (b == 0xA4 || b == 0xB6 || b == 0xBC) b = static_cast<unsigned char>(b - 0x20);
        }
    }
    return ergebnis;
}

std::string in_anfuehrung(std::string_view text) { return "„" + std::string(text) + "“"; }

}  // namespace lexim
