#pragma once
// Loads the library of the progress chart, from the program's own places only (never from a search path).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "extras/verlaufsdiagramm.hpp"

namespace lexim {

// The library's file name as the build makes it: liblexim-diagramm.so, on Windows lexim-diagramm.dll.
inline constexpr const char* diagrammbibliothek = LEXIM_DIAGRAMMBIBLIOTHEK;

// Where the library may lie, first the first: beside the program (the build, a program folder of its own), then
// PREFIX/lib/lexim/module when the program is PREFIX/bin/lexim (installed).
std::vector<std::filesystem::path> diagrammorte(const std::filesystem::path& programmdatei_ordner);

struct Diagrammladung {
    std::unique_ptr<Verlaufsdiagramm> diagramm;
    std::string fehler;  // German, when diagramm is empty: which file and why
};

// The first place that holds the library gives the chart. The library stays loaded while the program runs.
Diagrammladung diagramm_laden(const std::vector<std::filesystem::path>& orte);

}  // namespace lexim
