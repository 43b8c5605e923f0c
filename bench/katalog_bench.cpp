// The catalogue: converting the floppy edition's ".RDO" text, staging from the CD beside a plain copy of the
// same file, and the draw of a question set.

#include <benchmark/benchmark.h>

#include "benchumgebung.hpp"
#include "katalog/bereitstellen.hpp"
#include "katalog/mischen.hpp"
#include "katalog/rdoleser.hpp"
#include "dateien/satzdatei.hpp"

namespace lexim::bench {
namespace {

namespace fs = std::filesystem;

constexpr int katalogfragen = 2000;

class OhneAnzeige : public Mischanzeige {
public:
    void beginnen() override {}
    void fortschritt(int, int) override {}
    void beenden() override {}
};

// A box shown during a measurement means the operation failed; the figure would be worthless.
bool ohne_fehler(benchmark::State& state, const StilleDialoge& dialoge, bool abbruch = false) {
    if (dialoge.boxen == 0 && !abbruch) return true;
    state.SkipWithError(("Fehlermeldung statt Ergebnis: " + dialoge.letzter_text).c_str());
    return false;
}

// The reader alone: the ".RDO" text in memory into a new record file.
void BM_Umsetzen_Leser(benchmark::State& state) {
    Benchplattform b;
    const std::string text = rdo_text(katalogfragen);
    for (auto _ : state) {
        Satzdatei ziel(b.dateien, "UST1.DAT", Aufgabensatz::laenge, Oeffnung::neu);
        benchmark::DoNotOptimize(rdo_umsetzen(text, ziel));
        ziel.schliessen();
    }
    state.SetItemsProcessed(state.iterations() * katalogfragen);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Umsetzen_Leser)->Unit(benchmark::kMillisecond);

// The whole floppy staging: copy from "A:\kvt\", conversion, deletion of the copy.
void BM_Umsetzen_Bereitstellung(benchmark::State& state) {
    Benchplattform b;
    datei_schreiben(b.ordner.pfad() / "laufwerke/A/kvt/UST1.RDO", rdo_text(katalogfragen));
    Programmzustand zustand;
    zustand.datei = "UST1.DAT";
    zustand.laufwerk = std::string("A");
    for (auto _ : state) {
        zustand.abbruch = false;
        katalog_bereitstellen(zustand, b.dialoge, b.dateien);
        if (!ohne_fehler(state, b.dialoge, zustand.abbruch)) break;
    }
    if (fs::file_size(b.ordner.pfad() / "UST1.DAT") != katalogfragen * Aufgabensatz::laenge) {
        state.SkipWithError("Die Arbeitskopie hat nicht 2000 Sätze");
    }
    state.SetItemsProcessed(state.iterations() * katalogfragen);
}
BENCHMARK(BM_Umsetzen_Bereitstellung)->Unit(benchmark::kMillisecond);

// CD edition: the staging of a catalogue of 2000 records ...
void BM_Bereitstellen_CD(benchmark::State& state) {
    Benchplattform b;
    datei_schreiben(b.ordner.pfad() / "laufwerke/D/kvt/UST1.DAT", katalogbytes(katalogfragen));
    Programmzustand zustand;
    zustand.datei = "UST1.DAT";
    zustand.laufwerk = std::string("D");
    for (auto _ : state) {
        zustand.abbruch = false;
        katalog_bereitstellen(zustand, b.dialoge, b.dateien);
        if (!ohne_fehler(state, b.dialoge, zustand.abbruch)) break;
    }
    state.SetBytesProcessed(state.iterations() * katalogfragen * static_cast<std::int64_t>(Aufgabensatz::laenge));
}
BENCHMARK(BM_Bereitstellen_CD)->Unit(benchmark::kMillisecond);

// ... beside a plain copy of the same file by the file system, between the same folders.
void BM_Kopie_Dateisystem(benchmark::State& state) {
    Benchordner ordner;
    const fs::path quelle = ordner.pfad() / "laufwerke/D/kvt/UST1.DAT";
    const fs::path ziel = ordner.pfad() / "UST1.DAT";
    datei_schreiben(quelle, katalogbytes(katalogfragen));
    for (auto _ : state) {
        fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing);
    }
    state.SetBytesProcessed(state.iterations() * katalogfragen * static_cast<std::int64_t>(Aufgabensatz::laenge));
}
BENCHMARK(BM_Kopie_Dateisystem)->Unit(benchmark::kMillisecond);

// The draw of 40 questions from a catalogue of 40 (every record drawn, the last ones after many repeats) and
// from one of 2000 records.
void BM_Ziehung(benchmark::State& state) {
    Benchplattform b;
    const int saetze = static_cast<int>(state.range(0));
    datei_schreiben(b.ordner.pfad() / "UST1.DAT", katalogbytes(saetze));
    OhneAnzeige anzeige;
    Programmzustand zustand;
    zustand.datei = "UST1.DAT";
    for (auto _ : state) {
        zustand.anzfragen = 40;
        const bool gezogen = aufgaben_mischen(zustand, b.plattform, anzeige);
        if (!ohne_fehler(state, b.dialoge, !gezogen)) break;
    }
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_Ziehung)->Arg(40)->Arg(2000)->ArgName("aus")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexim::bench
