// The learning history at the size of years of daily practice: 100,000, 1,000,000 and 5,000,000 answers made by
// the generator (verlaufserzeugung.hpp), read as the progress chart, the drill and the tool read them.

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>

#include "benchumgebung.hpp"
#include "extras/fortschritt.hpp"
#include "katalog/themen.hpp"
#include "dienste/lernverlauf.hpp"
#include "verlauf/planstand.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsabfragen.hpp"
#include "verlauf/verlaufsdatenbank.hpp"
#include "verlauf/verlaufsschema.hpp"
#include "verlaufserzeugung.hpp"

namespace lexim::bench {
namespace {

namespace fs = std::filesystem;

// A history of that size in the form this program writes, in a folder of its own, made once per run.
struct Grosser_verlauf {
    Benchordner ordner;
    fs::path datei = ordner.pfad() / verlaufsdatei;
};

const fs::path& grosser_verlauf(std::int64_t antworten) {
    static std::map<std::int64_t, Grosser_verlauf> vorrat;
    auto [eintrag, neu] = vorrat.try_emplace(antworten);
    if (neu) {
        verlauf_kopieren(antworten, eintrag->second.datei);
        Verbindung v(eintrag->second.datei, true);
        schema_einrichten(v);
        Transaktion t(v);
        planstaende_aufbauen(v, Planvorgabe{});  // as the trainer makes its plans at the first opening
        t.bestaetigen();
    }
    return eintrag->second.datei;
}

void umfaenge(benchmark::internal::Benchmark* b) {
    for (std::int64_t n : {100000, 1000000, 5000000}) b->Arg(n);
}

// What the progress window reads: the series of every topic and the table of figures.
void BM_Verlauf_Diagrammdaten(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    for (auto _ : state) {
        Verlaufsleser leser(datei);
        benchmark::DoNotOptimize(fortschritt_lesen(leser));
    }
}
BENCHMARK(BM_Verlauf_Diagrammdaten)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->Iterations(3);

// The drill's query: the missed questions of one topic, and of all sixteen one after the other.
void BM_Verlauf_Fehlertraining(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    for (auto _ : state) {
        Verlaufsleser leser(datei);
        benchmark::DoNotOptimize(leser.verpasste_fragen(themen[0].datei));
    }
}
BENCHMARK(BM_Verlauf_Fehlertraining)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Verlauf_Fehlertraining_alle(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    for (auto _ : state) {
        Verlaufsleser leser(datei);
        for (const Thema& thema : themen) benchmark::DoNotOptimize(leser.verpasste_fragen(thema.datei));
    }
}
BENCHMARK(BM_Verlauf_Fehlertraining_alle)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first report of a run on the large history: the file opened, the new session written.
void BM_Verlauf_erster_Bericht_gross(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    SystemKalender kalender;
    for (auto _ : state) {
        Verlaufsdatenbank verlauf(datei, kalender);
        benchmark::DoNotOptimize(verlauf.sitzung_begonnen(Sitzungsbeginn{}));
        if (verlauf.abgeschaltet()) state.SkipWithError("Der Verlauf ist ausgefallen");
    }
}
BENCHMARK(BM_Verlauf_erster_Bericht_gross)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->Iterations(3);

// One answer stored into the large history (the file already open).
void BM_Verlauf_Antwort_gross(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    SystemKalender kalender;
    Verlaufsdatenbank verlauf(datei, kalender);
    Sitzungsbeginn beginn;
    beginn.datei = themen[0].datei;
    const Sitzungsnummer sitzung = verlauf.sitzung_begonnen(beginn);
    const char* stati[2] = {"AC", "B"};
    int runde = 0;
    for (auto _ : state) {
        Fragestand frage;
        frage.position = 1 + runde % 20;
        frage.schluessel = "00000000000000" + std::to_string(10 + runde % 20);
        frage.richtig = "AC";
        frage.status = stati[++runde % 2];
        frage.punkte = frage.status == "AC" ? 2 : 0;
        verlauf.antwort_gespeichert(sitzung, frage);
    }
    verlauf.sitzung_beendet(sitzung, false);
    if (verlauf.abgeschaltet()) state.SkipWithError(verlauf.stoerung_abholen().c_str());
}
BENCHMARK(BM_Verlauf_Antwort_gross)->Arg(5000000)->Unit(benchmark::kMicrosecond);

// The plan: the questions due today, of all topics and of one, least likely recalled first, as "Wiederholen nach
// Plan" reads them, a year after the generator's history ends (on 31 December 2026, when every question is due: the longest list).
void BM_Verlauf_Plan_faellig(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    const Planeinstellung einstellung;
    std::size_t alle = 0;
    for (auto _ : state) {
        Verlaufsleser leser(datei);
        alle = leser.faellige_fragen({31, 12, 2026}, einstellung).size();
        benchmark::DoNotOptimize(leser.faellige_fragen({31, 12, 2026}, einstellung, themen[0].datei, 40));
    }
    state.counters["faellig"] = static_cast<double>(alle);
}
BENCHMARK(BM_Verlauf_Plan_faellig)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every question's plan made anew from every answer (another retention or exam date), in one transaction.
void BM_Verlauf_Plan_neu(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    Verbindung v(datei, true);
    double behalten = 0.9;
    for (auto _ : state) {
        Planvorgabe vorgabe;
        vorgabe.behalten = behalten = behalten == 0.9 ? 0.85 : 0.9;
        Transaktion t(v);
        planstaende_aufbauen(v, vorgabe);
        t.bestaetigen();
    }
}
BENCHMARK(BM_Verlauf_Plan_neu)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->Iterations(1);

// The migration of a history of the first form (the generator's) to the current one: the new tables built from
// every answer, in one transaction.
void BM_Verlauf_Umstellung(benchmark::State& state) {
    Benchordner ordner;
    const fs::path datei = ordner.pfad() / verlaufsdatei;
    for (auto _ : state) {
        state.PauseTiming();
        verlauf_kopieren(state.range(0), datei);
        state.ResumeTiming();
        Verbindung v(datei, true);
        schema_einrichten(v);
    }
}
BENCHMARK(BM_Verlauf_Umstellung)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->Iterations(1);

// `lexim-daten verlauf --fragen` (every answered question, as text, to nowhere) on the history of the current
// form, as a process of its own under GNU time: its time and its peak memory (counters).
void BM_Verlauf_Werkzeug_fragen(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    const fs::path bericht = datei.parent_path() / "zeit.txt";
    const std::string werkzeug = std::string(LEXIM_PROGRAMMORDNER) + "/lexim-daten";
    double kb = 0;
    for (auto _ : state) {
        if (!laufen_lassen({"/usr/bin/time", "-f", "%M", "-o", bericht.string(), werkzeug, "verlauf", "--fragen",
                            datei.string()})) {
            state.SkipWithError("lexim-daten verlauf --fragen unter /usr/bin/time misslungen (Paket time?)");
            return;
        }
        std::ifstream ein(bericht);
        ein >> kb;
    }
    state.counters["spitze_kb"] = kb;
}
BENCHMARK(BM_Verlauf_Werkzeug_fragen)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The progress window opened on the large history as a process of its own (lexim-diagrammessung): the window
// shown, its figures shown, the longest time the GUI thread was out of its event loop, the memory it added.
void BM_Verlauf_Fenster(benchmark::State& state) {
    const fs::path& datei = grosser_verlauf(state.range(0));
    const fs::path bericht = datei.parent_path() / "fenster.txt";
    double fenster = 0, daten = 0, pause = 0, speicher = 0;
    for (auto _ : state) {
        if (!laufen_lassen({LEXIM_DIAGRAMMESSUNG, datei.string(), bericht.string()})) {
            state.SkipWithError("lexim-diagrammessung misslungen");
            return;
        }
        std::ifstream ein(bericht);
        ein >> fenster >> daten >> pause >> speicher;
    }
    state.counters["fenster_ms"] = fenster;
    state.counters["daten_ms"] = daten;
    state.counters["laengste_pause_ms"] = pause;
    state.counters["speicher_mb"] = speicher;
}
BENCHMARK(BM_Verlauf_Fenster)->Apply(umfaenge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace lexim::bench
