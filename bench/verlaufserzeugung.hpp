#pragma once
// Learning histories of a given size for the benchmarks: a trainee (or a class on one PC) who practises every day
// for years, written straight into `verlauf.sqlite` in the form of the first schema version, as a trainer of that
// time left it. The same size and seed give the same file.

#include <cstdint>
#include <filesystem>

namespace lexim::bench {

struct Verlaufsumfang {
    std::int64_t sitzungen = 0;
    std::int64_t antworten = 0;  // question rows
};

// Writes a new history of about `antworten` question rows into `datei` (replaced when there): sessions of the 16
// topics over seven years from 2019 on, one after the other through the day; seven in ten exercises, the rest
// tests I and II; 10 to 40 questions each from a pool of 600 questions a topic; answers right about two times in
// three, else wrong, timed out, deselected, left open at an early end or deferred; nine sessions in ten finished
// with their result, the rest abandoned or cut off.
Verlaufsumfang verlauf_erzeugen(const std::filesystem::path& datei, std::int64_t antworten, unsigned saat = 1);

// The history of that size in the system's temp folder, made once and kept for later runs
// ("lexim-bench-verlauf-1000000.sqlite"); a copy of it in `ziel`, so that a benchmark may change it.
std::filesystem::path verlauf_vorrat(std::int64_t antworten);
void verlauf_kopieren(std::int64_t antworten, const std::filesystem::path& ziel);

}  // namespace lexim::bench
