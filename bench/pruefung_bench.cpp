// Operations on a question set of 40 records (the largest test) and the results list.

#include <benchmark/benchmark.h>

#include "antworten/auswertung.hpp"
#include "antworten/fragendatei.hpp"
#include "benchumgebung.hpp"
#include "kern/arbeitsdateien.hpp"
#include "pruefung/ergebnisliste.hpp"

namespace lexim::bench {
namespace {

constexpr int testfragen = 40;

// The evaluation pass of an exercise or test over 40 questions.
void BM_Auswertungslauf(benchmark::State& state) {
    Benchplattform b;
    datei_schreiben(b.ordner.pfad() / zufallsdatei, fragensatz_mit_status(testfragen));
    for (auto _ : state) {
        const Auswertung stand = auswertungslauf(b.dateien, Pruefungsform::eins);
        benchmark::DoNotOptimize(stand.punkte);
    }
    state.SetItemsProcessed(state.iterations() * testfragen);
}
BENCHMARK(BM_Auswertungslauf)->Unit(benchmark::kMicrosecond);

// Storing one answer: question 40 read, its status written back.
void BM_Antwort_speichern(benchmark::State& state) {
    Benchplattform b;
    datei_schreiben(b.ordner.pfad() / zufallsdatei, fragensatz_mit_status(testfragen));
    for (auto _ : state) {
        Aufgabensatz satz = frage_lesen(b.dateien, testfragen);
        satz.neu_auffuellen();
        satz.setzen(Aufgabensatz::status, "AC");
        frage_schreiben(b.dateien, testfragen, satz);
    }
}
BENCHMARK(BM_Antwort_speichern)->Unit(benchmark::kMicrosecond);

// Saving a result into a full list: 21 records cut to the last 20, the list replaced as a whole and made
// durable before it takes the name "LISTE.DBF".
void BM_Ergebnis_speichern_mit_Schnitt(benchmark::State& state) {
    Benchplattform b;
    datei_schreiben(b.ordner.pfad() / ergebnisdatei, ergebnisliste_bytes(static_cast<int>(listenlaenge)));
    const Ergebnissatz satz = ergebnissatz_bilden(Pruefungsform::zwei, "Kandidat", "05.03.97",
                                                  Ergebniswerte{40, 61, 50, 2, "Umsatzsteuer I"});
    for (auto _ : state) {
        ergebnis_anfuegen(b.dateien, satz);
    }
    if (std::filesystem::file_size(b.ordner.pfad() / ergebnisdatei) != listenlaenge * Ergebnissatz::laenge) {
        state.SkipWithError("Die Liste hat nicht 20 Sätze");
    }
}
BENCHMARK(BM_Ergebnis_speichern_mit_Schnitt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexim::bench
