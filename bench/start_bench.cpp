// Start-up to the first shown main window on the offscreen platform: the trainer beside a bare QMainWindow
// program and a bare QMainWindow with the trainer's menu bar (the fair yardstick: Qt's own cost of the first
// text), each started as a process of its own, as the user starts them. A fourth program adds the title picture
// to the menu bar, for comparison.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
    state.counters["lexim_ms"] = median(zeiten[0]);
    state.counters["leer_ms"] = median(zeiten[1]);
    state.counters["mit_menue_ms"] = median(zeiten[2]);
    state.counters["mit_bild_ms"] = median(zeiten[3]);
}
BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace
}  // namespace lexim::bench
