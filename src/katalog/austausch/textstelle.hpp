#pragma once
// Line and column of a byte offset in a text, for messages that name the place in a file.

#include <cstddef>
#include <optional>
#include <string_view>

namespace lexim {

struct Textstelle {
    std::size_t zeile;   // from 1
    std::size_t spalte;  // characters (UTF-8 code points) from the start of the line, from 1
};

// Counts lines as the readers go through a file from its start to its end: each question asks for a later
// place than the one before, so the counter moves on from where it stopped and keeps nothing per line (a file of
// millions of lines costs no memory). A place before the last one asked for is counted from the start again.
class Zeilenzaehler {
public:
    // Lines end at CR LF, LF or CR. The text must outlive the counter.
    explicit Zeilenzaehler(std::string_view text) : text_(text) {}
    // An offset beyond the text counts as its end.
    Textstelle stelle(std::size_t offset) const;
    // The line alone, without counting the characters of a long line up to the offset.
    std::size_t zeile(std::size_t offset) const;
    // Number of lines of the whole text (an empty text, and one ending in a line end, counts the line after it).
    std::size_t zeilen() const;

private:
    void vorruecken(std::size_t offset) const;

    std::string_view text_;
    mutable std::size_t bis_ = 0;            // every line start at or before this offset is counted
    mutable std::size_t zeile_ = 1;          // the line that holds `bis_`
    mutable std::size_t zeilenanfang_ = 0;   // where that line begins
    mutable std::optional<std::size_t> zeilen_;
};

}  // namespace lexim
