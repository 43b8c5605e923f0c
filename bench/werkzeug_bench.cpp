// The catalogue tool on a catalogue of 100,000 questions beside the disk: `umsetzen` beside reading its source
// and writing its target in large blocks, `pruefen` and `zeigen` beside reading the catalogue. The files are
// written once per run into the temp folder, so the file system's caches are warm for tool and yardstick alike.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <vector>

#include "benchumgebung.hpp"
#include "kern/aufgabensatz.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim::bench {
namespace {

namespace fs = std::filesystem;

constexpr int grosse_fragenzahl = 100000;

// The two files of the measurements, built once: the ".RDO" source and the catalogue converted from it.
struct Grosser_katalog {
    Benchordner ordner;
    fs::path quelle = ordner.pfad() / "GROSS.RDO";
    fs::path katalog = ordner.pfad() / "GROSS.DAT";
    std::uintmax_t katalogbytes = 0;

    Grosser_katalog() {
        datei_schreiben(quelle, rdo_text(grosse_fragenzahl));
        datei_schreiben(katalog, lexim::bench::katalogbytes(grosse_fragenzahl));
        katalogbytes = fs::file_size(katalog);
    }
};

Grosser_katalog& grosser_katalog() {
    static Grosser_katalog dateien;
    return dateien;
}

// Output that goes nowhere, as the tool's output to /dev/null.
class Nirgendwo : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

int werkzeug(const std::vector<std::string>& argumente, const fs::path& ordner) {
    Nirgendwo nichts;
    std::ostream aus(&nichts), fehler(&nichts);
    return datenwerkzeug(argumente, aus, fehler, ordner);
}

constexpr std::size_t block = 1 << 20;

// Reads a whole file in blocks of 1 MB; returns the bytes read.
std::uintmax_t roh_lesen(const fs::path& pfad) {
    std::vector<char> puffer(block);
    const int datei = ::open(pfad.c_str(), O_RDONLY);
    std::uintmax_t gelesen = 0;
    for (ssize_t n; datei >= 0 && (n = ::read(datei, puffer.data(), puffer.size())) > 0;) gelesen += n;
    if (datei >= 0) ::close(datei);
    return gelesen;
}

// Writes `bytes` bytes in blocks of 1 MB into a new file.
void roh_schreiben(const fs::path& pfad, std::uintmax_t bytes) {
    const std::vector<char> puffer(block, ' ');
    const int datei = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::uintmax_t rest = bytes; datei >= 0 && rest > 0;) {
        const ssize_t n = ::write(datei, puffer.data(), std::min<std::uintmax_t>(rest, puffer.size()));
        if (n <= 0) break;
        rest -= static_cast<std::uintmax_t>(n);
    }
    if (datei >= 0) ::close(datei);
}

void BM_Gross_umsetzen(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    const fs::path ziel = k.ordner.pfad() / "ZIEL.DAT";
    for (auto _ : state) {
        if (werkzeug({"umsetzen", k.quelle.string(), ziel.string()}, k.ordner.pfad()) != 0) {
            state.SkipWithError("umsetzen meldet einen Fehler");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * grosse_fragenzahl);
}
BENCHMARK(BM_Gross_umsetzen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick of `umsetzen`: its source read and a target of the same size written, both in large blocks.
void BM_Gross_roh_lesen_und_schreiben(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    const fs::path ziel = k.ordner.pfad() / "ROH.DAT";
    for (auto _ : state) {
        benchmark::DoNotOptimize(roh_lesen(k.quelle));
        roh_schreiben(ziel, k.katalogbytes);
    }
}
BENCHMARK(BM_Gross_roh_lesen_und_schreiben)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Gross_pruefen(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    for (auto _ : state) {
        if (werkzeug({"pruefen", k.katalog.string()}, k.ordner.pfad()) != 0) {
            state.SkipWithError("pruefen meldet Befunde");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * grosse_fragenzahl);
}
BENCHMARK(BM_Gross_pruefen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Gross_zeigen(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    for (auto _ : state) {
        if (werkzeug({"zeigen", k.katalog.string()}, k.ordner.pfad()) != 0) {
            state.SkipWithError("zeigen meldet einen Fehler");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * grosse_fragenzahl);
}
BENCHMARK(BM_Gross_zeigen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick of `pruefen` and `zeigen`: the catalogue read in large blocks.
void BM_Gross_roh_lesen(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    for (auto _ : state) benchmark::DoNotOptimize(roh_lesen(k.katalog));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(k.katalogbytes));
}
BENCHMARK(BM_Gross_roh_lesen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lexim::bench
