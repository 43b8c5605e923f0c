// The learning history: storing an answer as the answering windows do, with and without the history (the
// plain store is `BM_Antwort_speichern`), and the first report of a run on a long history.

#include <benchmark/benchmark.h>

#include "antworten/fragendatei.hpp"
#include "antworten/verlaufsbericht.hpp"
#include "benchumgebung.hpp"
#include "kern/arbeitsdateien.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim::bench {
namespace {

constexpr int testfragen = 40;

Programmzustand pruefungszustand() {
    Programmzustand zustand;
    zustand.datei = std::string("UST1.DAT");
    zustand.laufwerk = std::string("D");
    zustand.thementext = std::string("Umsatzsteuer I");
    zustand.anzfragen = testfragen;
    zustand.sekunden = 60;
    zustand.maxpunkte = 61;
    return zustand;
}

// Storing one answer with the history: question 40 read, its status written back into "ZUFALL.TMP", then
// reported and written into `verlauf.sqlite` (WAL, synchronous=NORMAL, one transaction).
void BM_Antwort_speichern_mit_Verlauf(benchmark::State& state) {
    Benchplattform b;
    datei_schreiben(b.ordner.pfad() / zufallsdatei, fragensatz_mit_status(testfragen));
    Verlaufsdatenbank verlauf(b.ordner.pfad() / verlaufsdatei, b.kalender);
    Verlaufsbericht bericht(verlauf);
    bericht.begonnen(Sitzungsart::pruefung1, pruefungszustand());
    const char* stati[2] = {"AC", "CA"};
    int runde = 0;
    for (auto _ : state) {
        Aufgabensatz satz = frage_lesen(b.dateien, testfragen);
        satz.neu_auffuellen();
        satz.setzen(Aufgabensatz::status, stati[++runde % 2]);
        frage_schreiben(b.dateien, testfragen, satz);
        bericht.gespeichert(testfragen, satz);
    }
    if (verlauf.abgeschaltet()) state.SkipWithError(verlauf.stoerung_abholen().c_str());
}
BENCHMARK(BM_Antwort_speichern_mit_Verlauf)->Unit(benchmark::kMicrosecond);

// The first report of a run: the file opened and checked (`PRAGMA quick_check`), the new session written, on a
// history of 1,000 finished sessions of 20 questions each.
void BM_Verlauf_erster_Bericht(benchmark::State& state) {
    Benchplattform b;
    const auto datei = b.ordner.pfad() / verlaufsdatei;
    {
        Verlaufsdatenbank verlauf(datei, b.kalender);
        Programmzustand zustand = pruefungszustand();
        zustand.anzfragen = 20;
        Sitzungsergebnis ergebnis;
        for (int k = 1; k <= 20; ++k) {
            std::string schluessel = "schluessel";
            schluessel += std::to_string(k % 700);
            ergebnis.fragen.push_back({k, schluessel, "AC", k % 3 ? "AC" : "B", 2, {}, {}});
        }
        for (int s = 0; s < 1000; ++s) {
            const Sitzungsnummer n = verlauf.sitzung_begonnen(Sitzungsbeginn{});
            verlauf.ausgewertet(n, ergebnis);
            verlauf.sitzung_beendet(n, true);
        }
    }
    for (auto _ : state) {
        Verlaufsdatenbank verlauf(datei, b.kalender);
        benchmark::DoNotOptimize(verlauf.sitzung_begonnen(Sitzungsbeginn{}));
        if (verlauf.abgeschaltet()) state.SkipWithError("Der Verlauf ist ausgefallen");
    }
}
BENCHMARK(BM_Verlauf_erster_Bericht)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexim::bench
