// The benchmarks of the trainer, with the targets they are held against: after the usual report, each target
// is shown with its measured value. Exit code 1 when a target was measured and missed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Messwert {
    double sekunden = 0;    // real time per iteration
    double je_sekunde = 0;  // items per second, when the benchmark counts items
    std::map<std::string, double> zaehler;
    bool fehler = false;
};

// The console report, and every run kept by its name ("BM_Ziehung/aus:40").
class Sammler : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            Messwert wert;
            wert.fehler = run.error_occurred;
            wert.sekunden = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto items = run.counters.find("items_per_second");
            if (items != run.counters.end()) wert.je_sekunde = items->second;
            for (const auto& [zaehler, zahl] : run.counters) wert.zaehler[zaehler] = zahl;
            if (run.run_type == Run::RT_Aggregate || !werte.count(name) || !werte[name].fehler) werte[name] = wert;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<Messwert> wert(const std::string& name) const {
        const auto it = werte.find(name);
        if (it == werte.end() || it->second.fehler) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, Messwert> werte;
};

struct Ziel {
    std::string text;
    std::function<std::optional<std::pair<double, bool>>(const Sammler&)> messen;  // value and whether it holds
    const char* einheit;
};

std::optional<std::pair<double, bool>> verhaeltnis(const Sammler& s, const char* zaehler, const char* nenner,
                                                   double hoechstens) {
    const auto a = s.wert(zaehler);
    const auto b = s.wert(nenner);
    if (!a || !b || b->sekunden <= 0) return std::nullopt;
    const double v = a->sekunden / b->sekunden;
    return std::pair{v, v <= hoechstens};
}

// The ratio of two counters of one benchmark.
std::optional<std::pair<double, bool>> zaehlerverhaeltnis(const Sammler& s, const char* name, const char* zaehler,
                                                          const char* nenner, double hoechstens) {
    const auto a = s.wert(name);
    if (!a || !a->zaehler.count(zaehler) || !a->zaehler.count(nenner) || a->zaehler.at(nenner) <= 0) {
        return std::nullopt;
    }
    const double v = a->zaehler.at(zaehler) / a->zaehler.at(nenner);
    return std::pair{v, v <= hoechstens};
}

// A counter of one benchmark below a limit.
std::optional<std::pair<double, bool>> zaehler_unter(const Sammler& s, const char* name, const char* zaehler,
                                                     double grenze) {
    const auto a = s.wert(name);
    if (!a || !a->zaehler.count(zaehler)) return std::nullopt;
    const double v = a->zaehler.at(zaehler);
    return std::pair{v, v < grenze};
}

std::optional<std::pair<double, bool>> unter_ms(const Sammler& s, const char* name) {
    const auto a = s.wert(name);
    if (!a) return std::nullopt;
    return std::pair{a->sekunden * 1000.0, a->sekunden < 0.001};
}

std::optional<std::pair<double, bool>> unter_s(const Sammler& s, const char* name, double sekunden) {
    const auto a = s.wert(name);
    if (!a) return std::nullopt;
    return std::pair{a->sekunden, a->sekunden < sekunden};
}

std::optional<std::pair<double, bool>> mindestens(const Sammler& s, const char* name, double je_sekunde) {
    const auto a = s.wert(name);
    if (!a || a->je_sekunde <= 0) return std::nullopt;
    return std::pair{a->je_sekunde, a->je_sekunde >= je_sekunde};
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();

    const std::vector<Ziel> ziele = {
        {"Bereitstellung (CD) / Kopie durch das Dateisystem <= 1,5",
         [](const Sammler& s) { return verhaeltnis(s, "BM_Bereitstellen_CD", "BM_Kopie_Dateisystem", 1.5); }, ""},
        {"Umsetzen (Diskette, ganze Bereitstellung) >= 20000 Fragen/s",
         [](const Sammler& s) { return mindestens(s, "BM_Umsetzen_Bereitstellung", 20000); }, "Fragen/s"},
        {"Umsetzen (nur Leser) >= 20000 Fragen/s",
         [](const Sammler& s) { return mindestens(s, "BM_Umsetzen_Leser", 20000); }, "Fragen/s"},
        {"Ziehung 40 aus 40 < 1 ms", [](const Sammler& s) { return unter_ms(s, "BM_Ziehung/aus:40"); }, "ms"},
        {"Ziehung 40 aus 2000 < 1 ms", [](const Sammler& s) { return unter_ms(s, "BM_Ziehung/aus:2000"); }, "ms"},
        {"Auswertungslauf über 40 Sätze < 1 ms", [](const Sammler& s) { return unter_ms(s, "BM_Auswertungslauf"); },
         "ms"},
        {"Antwort speichern (Satz 40) < 1 ms", [](const Sammler& s) { return unter_ms(s, "BM_Antwort_speichern"); },
         "ms"},
        {"Antwort speichern mit Lernverlauf < 2 ms",
         [](const Sammler& s) {
             const auto a = s.wert("BM_Antwort_speichern_mit_Verlauf");
             if (!a) return std::optional<std::pair<double, bool>>();
             return std::optional(std::pair{a->sekunden * 1000.0, a->sekunden < 0.002});
         },
         "ms"},
        {"Frageneditor: Prüfung eines Tastendrucks (10.000 Fragen) < 16 ms",
         [](const Sammler& s) {
             const auto a = s.wert("BM_Frageneditor_Tastendruck/fragen:10000");
             if (!a) return std::optional<std::pair<double, bool>>();
             return std::optional(std::pair{a->sekunden * 1000.0, a->sekunden < 0.016});
         },
         "ms"},
        {"Ergebnisliste speichern mit Schnitt < 1 ms",
         [](const Sammler& s) { return unter_ms(s, "BM_Ergebnis_speichern_mit_Schnitt"); }, "ms"},
        {"lexim-daten umsetzen (100.000 Fragen) / Quelle lesen und Ziel schreiben <= 1,2",
         [](const Sammler& s) { return zaehlerverhaeltnis(s, "BM_Gross_umsetzen", "werkzeug_ms", "roh_ms", 1.2); }, ""},
        {"lexim-daten umsetzen: Spitzenspeicher 100.000 / 10.000 Fragen <= 1,2",
         [](const Sammler& s) {
             return zaehlerverhaeltnis(s, "BM_Gross_umsetzen_speicher", "gross_kb", "klein_kb", 1.2);
         },
         ""},
        {"lexim-daten einlesen: Spitzenspeicher 100.000 Fragen Moodle XML < 250 MB",
         [](const Sammler& s) { return zaehler_unter(s, "BM_Einlesen_speicher", "moodle_kb", 250 * 1024); }, "KB"},
        {"lexim-daten einlesen: Spitzenspeicher 100.000 Fragen GIFT < 250 MB",
         [](const Sammler& s) { return zaehler_unter(s, "BM_Einlesen_speicher", "gift_kb", 250 * 1024); }, "KB"},
        {"lexim-daten einlesen: Spitzenspeicher eine GIFT-Zeile von 50 MB < 250 MB",
         [](const Sammler& s) { return zaehler_unter(s, "BM_Einlesen_speicher", "zeile_kb", 250 * 1024); }, "KB"},
        {"lexim-daten pruefen (100.000 Fragen) / Katalog lesen <= 5",
         [](const Sammler& s) { return zaehlerverhaeltnis(s, "BM_Gross_pruefen", "werkzeug_ms", "roh_ms", 5); }, ""},
        {"lexim-daten zeigen (100.000 Fragen) / Katalog lesen <= 5",
         [](const Sammler& s) { return zaehlerverhaeltnis(s, "BM_Gross_zeigen", "werkzeug_ms", "roh_ms", 5); }, ""},
        {"Start bis zum Hauptfenster / QMainWindow mit Menüleiste <= 1,05",
         [](const Sammler& s) { return zaehlerverhaeltnis(s, "BM_Start", "lexim_ms", "mit_menue_ms", 1.05); }, ""},
        // A district's class holds 3 million answers; the benchmark's large class 5 million.
        {"Klassenbericht, Klasse mit 5 Mio. von 10 Mio. Antworten < 5 s",
         [](const Sammler& s) { return unter_s(s, "BM_Klassenbericht/klein:0/vier_wochen:0/real_time", 5.0); }, "s"},
        {"Klassenbericht, Klasse mit 100.000 von 10 Mio. Antworten < 0,5 s",
         [](const Sammler& s) { return unter_s(s, "BM_Klassenbericht/klein:1/vier_wochen:0/real_time", 0.5); }, "s"},
        {"Startspeicher, Spitze / QMainWindow mit Menüleiste <= 1,05",
         [](const Sammler& s) {
             return zaehlerverhaeltnis(s, "BM_Start", "lexim_spitze_kb", "mit_menue_spitze_kb", 1.05);
         },
         ""},
        {"Startspeicher nach dem ersten Bild / QMainWindow mit Menüleiste <= 1,05",
         [](const Sammler& s) { return zaehlerverhaeltnis(s, "BM_Start", "lexim_ruhe_kb", "mit_menue_ruhe_kb", 1.05); },
         ""},
        {"Lernverlauf (5 Mio. Antworten): Fenster < 500 ms",
         [](const Sammler& s) { return zaehler_unter(s, "BM_Verlauf_Fenster/5000000", "fenster_ms", 500); }, "ms"},
        {"Lernverlauf (5 Mio. Antworten): Zahlen im Fenster < 1000 ms",
         [](const Sammler& s) { return zaehler_unter(s, "BM_Verlauf_Fenster/5000000", "daten_ms", 1000); }, "ms"},
        {"Lernverlauf (5 Mio. Antworten): GUI-Faden nie länger als 50 ms außer der Ereignisschleife",
         [](const Sammler& s) { return zaehler_unter(s, "BM_Verlauf_Fenster/5000000", "laengste_pause_ms", 50); },
         "ms"},
        {"Lernverlauf (5 Mio. Antworten): Speicher des Fensters < 50 MB",
         [](const Sammler& s) { return zaehler_unter(s, "BM_Verlauf_Fenster/5000000", "speicher_mb", 50); }, "MB"},
        {"Lernverlauf (5 Mio. Antworten): lexim-daten verlauf --fragen < 20 MB Spitze",
         [](const Sammler& s) {
             return zaehler_unter(s, "BM_Verlauf_Werkzeug_fragen/5000000", "spitze_kb", 20 * 1024);
         },
         "KB"},
        {"Lernverlauf (5 Mio. Antworten): heute fällige Fragen aller Themen und eines Themas < 100 ms",
         [](const Sammler& s) {
             const auto a = s.wert("BM_Verlauf_Plan_faellig/5000000");
             if (!a) return std::optional<std::pair<double, bool>>();
             return std::optional(std::pair{a->sekunden * 1000.0, a->sekunden < 0.1});
         },
         "ms"},
        {"Lernverlauf (5 Mio. Antworten): alle Pläne neu < 10 s",
         [](const Sammler& s) { return unter_s(s, "BM_Verlauf_Plan_neu/5000000", 10.0); }, "s"},
        {"Lernverlauf (5 Mio. Antworten): eine Antwort mit Plan < 1 ms",
         [](const Sammler& s) {
             const auto a = s.wert("BM_Verlauf_Antwort_gross/5000000");
             if (!a) return std::optional<std::pair<double, bool>>();
             return std::optional(std::pair{a->sekunden * 1000.0, a->sekunden < 0.001});
         },
         "ms"},
        {"Lernverlauf (5 Mio. Antworten): Fehlertraining eines Themas < 100 ms",
         [](const Sammler& s) {
             const auto a = s.wert("BM_Verlauf_Fehlertraining/5000000");
             if (!a) return std::optional<std::pair<double, bool>>();
             return std::optional(std::pair{a->sekunden * 1000.0, a->sekunden < 0.1});
         },
         "ms"},
    };
    // Not targets: the trainer beside the empty window (which draws no text at all, so Qt never loads a font),
    // and beside a window that shows its menu bar and its title picture at once.
    const std::pair<const char*, std::optional<std::pair<double, bool>>> vergleiche[] = {
        {"Start bis zum Hauptfenster / leeres QMainWindow",
         zaehlerverhaeltnis(sammler, "BM_Start", "lexim_ms", "leer_ms", 1.5)},
        {"Start bis zum Hauptfenster / QMainWindow mit Menüleiste und Bild",
         zaehlerverhaeltnis(sammler, "BM_Start", "lexim_ms", "mit_bild_ms", 1.5)},
    };

    std::printf("\nZiele:\n");
    bool verfehlt = false;
    for (const Ziel& ziel : ziele) {
        const auto ergebnis = ziel.messen(sammler);
        if (!ergebnis) {
            std::printf("  %-62s nicht gemessen\n", ziel.text.c_str());
            continue;
        }
        verfehlt = verfehlt || !ergebnis->second;
        std::printf("  %-62s %10.3f %-9s %s\n", ziel.text.c_str(), ergebnis->first, ziel.einheit,
                    ergebnis->second ? "erreicht" : "VERFEHLT");
    }
    for (const auto& [text, vergleich] : vergleiche) {
        if (vergleich) std::printf("  %-62s %10.3f (zum Vergleich, kein Ziel)\n", text, vergleich->first);
    }
    return verfehlt ? 1 : 0;
}
