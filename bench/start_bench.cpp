// Start-up to the first shown main window on the offscreen platform: the trainer beside a bare QMainWindow
// program and a bare QMainWindow with the trainer's menu bar (the fair yardstick: Qt's own cost of the first
// text), each started as a process of its own, as the user starts them. A fourth program adds the title picture
// to the menu bar, for comparison. Then the peak and the settled memory of the trainer and of the menu-bar window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "benchumgebung.hpp"

namespace lexim::bench {
namespace {

// The median of a list of times.
double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// Each iteration starts the programs one after the other (interleaved), so that the load of the machine falls on
// all of them alike; the medians are the figures.
void BM_Start(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype", 0);
    const std::vector<std::vector<std::string>> programme = {{LEXIM_STARTPROGRAMM, LEXIM_PROGRAMMORDNER},
                                                             {LEXIM_LEERES_FENSTER},
                                                             {LEXIM_FENSTER_MIT_INHALT},
                                                             {LEXIM_FENSTER_MIT_INHALT, LEXIM_TITELBILD}};
    std::vector<std::vector<double>> zeiten(programme.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < programme.size(); ++i) {
            const auto anfang = std::chrono::steady_clock::now();
            if (!laufen_lassen(programme[i])) {
                state.SkipWithError(("Start misslungen: " + programme[i][0]).c_str());
                return;
            }
            zeiten[i].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
        }
    }
    // The memory, once per program after the timed runs: the peak and the resident memory a second and a half
    // after the first frame (LEXIM_SPEICHERBERICHT, erstes_bild.hpp), of the trainer and of the menu-bar window,
    // each the median of five runs, in KB.
    const std::filesystem::path bericht = std::filesystem::temp_directory_path() / "lexim-startspeicher.txt";
    for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        std::vector<double> spitzen, ruhe;
        ::setenv("LEXIM_SPEICHERBERICHT", bericht.c_str(), 1);
        for (int lauf = 0; lauf < 5; ++lauf) {
            double spitze = -1, jetzt = -1;
            if (laufen_lassen(programme[i])) {
                std::ifstream ein(bericht);
                ein >> spitze >> jetzt;
            }
            spitzen.push_back(spitze);
            ruhe.push_back(jetzt);
        }
        ::unsetenv("LEXIM_SPEICHERBERICHT");
        const std::string name = i == 0 ? "lexim" : "mit_menue";
        state.counters[name + "_spitze_kb"] = median(spitzen);
        state.counters[name + "_ruhe_kb"] = median(ruhe);
    }
    state.counters["lexim_ms"] = median(zeiten[0]);
    state.counters["leer_ms"] = median(zeiten[1]);
    state.counters["mit_menue_ms"] = median(zeiten[2]);
    state.counters["mit_bild_ms"] = median(zeiten[3]);
}
BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace
}  // namespace lexim::bench
