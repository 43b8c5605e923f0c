#pragma once
// Text and number helpers that follow the trainer's rules for files, fields and messages.
// Inside the program every text is UTF-8; files hold Windows code page 1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace lexim {

// The line break of every multi-line message.
inline constexpr std::string_view nl_text = "\r\n";

// The German quotation marks around a name in a message: „UST1.DAT“.
inline const std::string anf = "\xE2\x80\x9E";  // „
inline const std::string abf = "\xE2\x80\x9C";  // “

// Code page 1252 bytes to UTF-8. The five bytes that 1252 leaves undefined become U+FFFD.
std::string cp1252_nach_utf8(std::string_view bytes);

// UTF-8 to code page 1252. A character 1252 cannot hold (and any broken UTF-8 sequence) becomes "?".
std::string utf8_nach_cp1252(std::string_view text);

// True when the bytes are UTF-8: no stray continuation bytes, no cut-off sequences, no lead bytes C0, C1 or above F4.
bool gueltiges_utf8(std::string_view text);

// One code point as UTF-8; a value beyond Unicode or a surrogate gives U+FFFD.
std::string utf8_zeichen(char32_t cp);

// The text with every broken UTF-8 sequence replaced by U+FFFD, so that it passes `gueltiges_utf8`.
std::string utf8_bereinigt(std::string_view text);

// Number of characters of a UTF-8 text, which is its width in a 1252 field (one byte per character).
std::size_t zeichenzahl(std::string_view text);

// The first n characters of a UTF-8 text.
std::string zeichen_links(std::string_view text, std::size_t n);

// Text read from a file, made safe to print on a terminal: every control character (C0, DEL, C1) and every
// broken UTF-8 sequence becomes U+FFFD, so that no escape sequence in a catalogue or a results list can act on
// the terminal (a title change, a clipboard write). Everything else stays as it is.
std::string ohne_steuerzeichen(std::string_view text);
// Code page 1252 bytes as UTF-8 made safe in the same pass: the same as ohne_steuerzeichen(cp1252_nach_utf8(bytes)),
// without converting twice; and the same appended to `ziel`.
std::string cp1252_ohne_steuerzeichen(std::string_view bytes);
void cp1252_ohne_steuerzeichen_anhaengen(std::string& ziel, std::string_view bytes);

// A name in German quotation marks, as a message names it: „Name“.
std::string in_anfuehrung(std::string_view text);

// How many characters of a typed answer a message repeats.
inline constexpr std::size_t zitatlaenge = 40;

// An answer as a message repeats it: the first `zitatlaenge` characters, followed by "…" when it is longer, so
// that a long entry cannot stretch a box beyond the screen.
std::string zitat_kuerzen(std::string_view antwort);

// Blanks (0x20) removed at both ends; nothing else is stripped.
std::string trimmen(std::string_view text);

// Blanks, tabs and line ends removed at both ends: for the lines of text files, not for the trainer's fields.
std::string_view ohne_leerraum(std::string_view text);

// A number as the messages write it: non-negative with one leading blank (" 7"), negative with its sign ("-5").
std::string zahl_text(long long zahl);

// A count with a full stop between each three digits, as German texts write large numbers: "100.000".
std::string tausender(std::uintmax_t zahl);

// The numeric value a text begins with: leading blanks skipped, optional sign, digits, optional decimal point
// and digits. A comma ends the number ("2,5" is 2). 0 when the text begins with no number.
double zahlenwert(std::string_view text);

// Nearest whole number, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double runden_gerade(double wert);

// The rounded value as a 16-bit integer; values beyond the range are held at its ends, so that a huge entry
// stays "too large" and a hugely negative one "too small".
std::int16_t als_int16(double wert);

// Upper case of the ASCII letters a-z and the German umlauts; used for drive letters and path matching.
std::string grossbuchstaben(std::string_view text);

}  // namespace lexim
