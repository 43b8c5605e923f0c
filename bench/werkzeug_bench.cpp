// The catalogue tool on a catalogue of 100,000 questions beside the disk: `umsetzen` beside reading its source
// and writing its target in large blocks, `pruefen` and `zeigen` beside reading the catalogue. The files are
// written once per run into the temp folder, so the file system's caches are warm for tool and yardstick alike.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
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

double millisekunden_seit(std::chrono::steady_clock::time_point anfang) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// The tool and its yardstick in turn in every iteration (interleaved), so that the state of the disk and of its
// caches falls on both alike; the medians of both are the figures (counters tool_ms and roh_ms).
// `vorher` runs before each of the two, untimed (it removes the targets, so that both write a new file: replacing
// a file of 373 MB makes ext4 write the new data back at once, by rename as by truncation alike, which measures the
// disk, not the tool).
template <typename Werkzeug, typename Mass, typename Vorher>
void abwechselnd(benchmark::State& state, Werkzeug werkzeug, Mass mass, Vorher vorher) {
    std::vector<double> werkzeugzeiten, masszeiten;
    for (auto _ : state) {
        vorher();
        auto anfang = std::chrono::steady_clock::now();
        mass();
        masszeiten.push_back(millisekunden_seit(anfang));
        vorher();
        anfang = std::chrono::steady_clock::now();
        if (!werkzeug()) {
            state.SkipWithError("lexim-daten meldet einen Fehler");
            return;
        }
        werkzeugzeiten.push_back(millisekunden_seit(anfang));
    }
    state.counters["werkzeug_ms"] = median(werkzeugzeiten);
    state.counters["roh_ms"] = median(masszeiten);
    state.SetItemsProcessed(state.iterations() * grosse_fragenzahl);
}

// `umsetzen` beside its yardstick: its source read and a target of the same size written, in large blocks.
void BM_Gross_umsetzen(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    const fs::path ziel = k.ordner.pfad() / "ZIEL.DAT";
    const fs::path roh = k.ordner.pfad() / "ROH.DAT";
    abwechselnd(
        state,
        [&] {
            return werkzeug({"umsetzen", k.quelle.string(), ziel.string()}, k.ordner.pfad()) == 0;
        },
        [&] {
            benchmark::DoNotOptimize(roh_lesen(k.quelle));
            roh_schreiben(roh, k.katalogbytes);
        },
        [&] {
            std::error_code egal;
            fs::remove(ziel, egal);
            fs::remove(roh, egal);
        });
}
BENCHMARK(BM_Gross_umsetzen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// `pruefen` and `zeigen` beside their yardstick: the catalogue read in large blocks.
void BM_Gross_pruefen(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    abwechselnd(
        state,
        [&] {
            return werkzeug({"pruefen", k.katalog.string()}, k.ordner.pfad()) == 0;
        },
        [&] { benchmark::DoNotOptimize(roh_lesen(k.katalog)); }, [] {});
}
BENCHMARK(BM_Gross_pruefen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

void BM_Gross_zeigen(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    abwechselnd(
        state,
        [&] {
            return werkzeug({"zeigen", k.katalog.string()}, k.ordner.pfad()) == 0;
        },
        [&] { benchmark::DoNotOptimize(roh_lesen(k.katalog)); }, [] {});
}
BENCHMARK(BM_Gross_zeigen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// The peak memory of `lexim-daten umsetzen` as a process of its own, on the catalogue of 100,000 questions and on
// one of 10,000: it reads its source in pieces, so the larger one needs no more memory (counters in KB). GNU time
// (Debian `time`) measures it: a child started from this large process would count this process's memory too.
long spitzenspeicher_kb(const std::vector<std::string>& aufruf, const fs::path& bericht) {
    std::vector<std::string> mit_zeit = {"/usr/bin/time", "-f", "%M", "-o", bericht.string()};
    mit_zeit.insert(mit_zeit.end(), aufruf.begin(), aufruf.end());
    if (!laufen_lassen(mit_zeit)) return -1;
    std::ifstream ein(bericht);
    long kb = -1;
    ein >> kb;
    return kb;
}

void BM_Gross_umsetzen_speicher(benchmark::State& state) {
    Grosser_katalog& k = grosser_katalog();
    const fs::path klein = k.ordner.pfad() / "KLEIN.RDO";
    datei_schreiben(klein, rdo_text(grosse_fragenzahl / 10));
    const std::string werkzeug = std::string(LEXIM_PROGRAMMORDNER) + "/lexim-daten";
    long gross_kb = 0, klein_kb = 0;
    for (auto _ : state) {
        const fs::path bericht = k.ordner.pfad() / "speicher.txt";
        gross_kb = spitzenspeicher_kb({werkzeug, "umsetzen", k.quelle.string(), (k.ordner.pfad() / "G.DAT").string()},
                                      bericht);
        klein_kb =
            spitzenspeicher_kb({werkzeug, "umsetzen", klein.string(), (k.ordner.pfad() / "K.DAT").string()}, bericht);
        if (gross_kb < 0 || klein_kb < 0) {
            state.SkipWithError("lexim-daten umsetzen unter /usr/bin/time misslungen (Paket time?)");
            return;
        }
    }
    state.counters["gross_kb"] = static_cast<double>(gross_kb);
    state.counters["klein_kb"] = static_cast<double>(klein_kb);
}
BENCHMARK(BM_Gross_umsetzen_speicher)->Unit(benchmark::kMillisecond)->Iterations(1);

// Files of learning platforms as the import meets them at its limits: 100,000 multiple-choice questions as Moodle
// XML (about 28 MB, as a platform exports them), the same as GIFT, and a GIFT file of one line of 50 MB.
struct Grosse_fremddateien {
    testhilfe::TempOrdner ordner;
    fs::path moodle = ordner / "gross.xml";
    fs::path gift = ordner / "gross.gift";
    fs::path zeile = ordner / "zeile.gift";
    Grosse_fremddateien() {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
        std::string text;
        for (std::size_t i = 1; i <= grosse_fragenzahl; ++i) {
            const std::string n = std::to_string(i);
            xml += "<question type=\"multichoice\"><name><text>F" + n + "</text></name><questiontext><text>Welche "
                   "Aussage " + n + " trifft zu?</text></questiontext><answer fraction=\"100\"><text>Richtig " + n +
                   "</text></answer><answer><text>Falsch</text></answer><answer><text>Auch falsch</text></answer>"
                   "</question>\n";
            text += "::F" + n + "::Welche Aussage " + n + " trifft zu?{=Richtig " + n + " ~Falsch ~Auch falsch}\n\n";
        }
        xml += "</quiz>\n";
        datei_schreiben(moodle, xml);
        datei_schreiben(gift, text);
        datei_schreiben(zeile, "::Lang::Eine Frage auf einer Zeile von 50 MB?{=" + std::string(50u << 20, 'a') +
                                   " ~falsch ~auch falsch}\n");
    }
};

Grosse_fremddateien& grosse_fremddateien() {
    static Grosse_fremddateien dateien;
    return dateien;
}

// The peak memory of `lexim-daten einlesen` as a process of its own on each of those files (counters in KB), and
// its time on the Moodle XML file.
void BM_Einlesen_speicher(benchmark::State& state) {
    Grosse_fremddateien& d = grosse_fremddateien();
    const std::string werkzeug = std::string(LEXIM_PROGRAMMORDNER) + "/lexim-daten";
    const fs::path bericht = d.ordner / "speicher.txt";
    const fs::path ziel = d.ordner / "Z.DAT";
    long moodle_kb = 0, gift_kb = 0, zeile_kb = 0;
    for (auto _ : state) {
        moodle_kb = spitzenspeicher_kb({werkzeug, "einlesen", d.moodle.string(), ziel.string()}, bericht);
        gift_kb = spitzenspeicher_kb({werkzeug, "einlesen", d.gift.string(), ziel.string()}, bericht);
        zeile_kb = spitzenspeicher_kb({werkzeug, "einlesen", d.zeile.string(), ziel.string()}, bericht);
        if (moodle_kb < 0 || gift_kb < 0 || zeile_kb < 0) {
            state.SkipWithError("lexim-daten einlesen unter /usr/bin/time misslungen (Paket time?)");
            return;
        }
    }
    state.counters["moodle_kb"] = static_cast<double>(moodle_kb);
    state.counters["gift_kb"] = static_cast<double>(gift_kb);
    state.counters["zeile_kb"] = static_cast<double>(zeile_kb);
    state.counters["moodle_mb_datei"] = static_cast<double>(fs::file_size(d.moodle)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Einlesen_speicher)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace lexim::bench
