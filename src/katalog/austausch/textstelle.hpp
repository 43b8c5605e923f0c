#pragma once
// Line and column of a byte offset in a text, for messages that name the place in a file.

#include <cstddef>
#include <string_view>
#include <vector>

namespace lexim {

struct Textstelle {
    std::size_t zeile;   // from 1
    std::size_t spalte;  // characters (UTF-8 code points) from the start of the line, from 1
};

class Zeilenzaehler {
public:
    // Lines end at CR LF, LF or CR. The text must outlive the counter.
    explicit Zeilenzaehler(std::string_view text);
    // An offset beyond the text counts as its end.
    Textstelle stelle(std::size_t offset) const;
    std::size_t zeilen() const { return anfaenge_.size(); }

private:
    std::string_view text_;
    std::vector<std::size_t> anfaenge_;
};

}  // namespace lexim
