#pragma once
// The reference vectors of tests/plan/referenz/, made once by erzeugen.cjs from the published scheduler.

#include <string>
#include <vector>

#include "testhilfe/tempordner.hpp"

namespace lexim::testhilfe {

inline std::filesystem::path referenzordner() { return quellordner() / "tests" / "plan" / "referenz"; }

inline std::string referenzdatei(const std::string& name) { return datei_lesen(referenzordner() / name); }

// The lines of a vector file without its header.
inline std::vector<std::string> referenzzeilen(const std::string& name) {
    std::vector<std::string> zeilen;
    const std::string text = referenzdatei(name);
    std::size_t anfang = text.find('\n') + 1;
    while (anfang < text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

// The fields of a line of the vectors (no quoting there).
inline std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = zeile.find(',', anfang);
        teile.push_back(zeile.substr(anfang, komma - anfang));
        if (komma == std::string::npos) return teile;
        anfang = komma + 1;
    }
}

}  // namespace lexim::testhilfe
