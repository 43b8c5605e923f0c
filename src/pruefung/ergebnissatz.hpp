#pragma once
// One saved test result: the 63-byte record of the results list "LISTE.DBF", code page 1252 text fields,
// left-aligned and blank-filled, without terminator.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "antworten/pruefungsform.hpp"
#include "dienste/kalender.hpp"

namespace lexim {

struct Ergebnissatz {
    static constexpr std::size_t laenge = 63;

    // Widths of the text fields; `nummer` takes the first two bytes.
    static constexpr std::size_t namensbreite = 12;
    static constexpr std::size_t datumsbreite = 8;
    static constexpr std::size_t themenbreite = 30;
    static constexpr std::size_t zahlenbreite = 3;
    static constexpr std::size_t notenbreite = 2;

    // How many results the list held before this one was appended; written, never shown.
    std::int16_t nummer = 0;
    // The fields as UTF-8 text, blanks kept; the bytes cut them to their widths.
    std::string name;
    std::string datum;
    std::string thema;
    std::string fragen;
    std::string moeglich;
    std::string erreicht;
    std::string note;

    // 63 bytes: `nummer` as 16-bit little-endian, then the fields in 1252 (a character 1252 cannot hold
    // becomes "?"), each cut to its width and filled with blanks.
    std::string bytes() const;
    // A record from its file bytes; shorter data counts as blanks.
    static Ergebnissatz aus_bytes(std::string_view bytes);

    // The values a reader shows, each trimmed: name, date, topic, questions, attainable, reached, grade.
    std::array<std::string, 7> werte() const;
};

// Whether a record can be one the trainer saved: names and topic without control characters or bytes that code
// page 1252 leaves undefined, a date "TT.MM.JJ", whole numbers of questions and points (the points reached at most
// the attainable ones) and a grade 1 to 6. A record that is not is damaged (a list made elsewhere, random bytes).
bool ergebnis_lesbar(const Ergebnissatz& satz);

// A number as the calling test writes it into a field of `breite` bytes. Test I: one blank, then the digits
// (" 5"), or the digits alone when both do not fit ("100"). Test II: the digits alone ("5").
std::string zahlfeld(int zahl, std::size_t breite, Pruefungsform form);

// Day, month and the last two digits of the year, two digits each, with full stops: "05.03.97".
std::string datum_text(const Tagesdatum& datum);

// What one result consists of, from the test window.
struct Ergebniswerte {
    int anzfragen = 0;  // questions of the test
    int maxpunkte = 0;  // attainable points
    int punkte = 0;     // points reached
    int note = 6;       // grade 1 to 6
    std::string thema;  // short topic name
};

// The record of a result saved under `name` on `datum`, numbers in the form of the calling test. `nummer` is
// set when the record is appended to the list.
Ergebnissatz ergebnissatz_bilden(Pruefungsform form, const std::string& name, const std::string& datum,
                                 const Ergebniswerte& werte);

}  // namespace lexim
