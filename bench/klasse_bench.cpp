// The class on a PostgreSQL server: the teacher's report on 10 million generated answers, and the sending of one
// batch. The server is one of the benchmark's own (as the tests start it: tests/testhilfe/pgserver.hpp), filled
// once per run: a large class of 5 million answers and 50 classes of 100,000, 30 trainees each.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "klasse/klassenbericht.hpp"
#include "klasse/klasseneinrichtung.hpp"
#include "klasse/klassensender.hpp"
#include "klasse/klassenzugang.hpp"
#include "testhilfe/pgserver.hpp"

namespace lexim::bench {

namespace {

constexpr long long gross = 5'000'000;
constexpr long long klein = 100'000;
constexpr int kleine_klassen = 50;

// Sessions of 50 questions, one after the other in the class (`abstand` apart), the 30 trainees in turn, twelve
// catalogues of 300 questions; about three answers in four right. The figures come from hashes, so that every run
// builds the same data; the answers are stored in the order they were given, as they arrive from the trainers.
constexpr const char* sitzungen_sql = R"sql(
INSERT INTO lexim.sitzung (klasse, id, teilnehmer, art, thema, datei, beginn)
SELECT $1, md5($1 || '/' || s)::uuid, 'azubi_' || (s % 30 + 1), 'uebung', 'Thema ' || (s % 12 + 1),
       'KAT' || (s % 12 + 1) || '.DAT', timestamp '2024-09-02 08:00' + s * $3::interval
FROM generate_series(0, $2::bigint / 50 - 1) s)sql";

constexpr const char* antworten_sql = R"sql(
INSERT INTO lexim.antwort (klasse, id, teilnehmer, sitzung, datei, position, schluessel, richtig, status, punkte,
                           beantwortet_um)
SELECT $1, md5($1 || '/' || s || '/' || p)::uuid, 'azubi_' || (s % 30 + 1), md5($1 || '/' || s)::uuid,
       'KAT' || (s % 12 + 1) || '.DAT', p, lpad(to_hex((s % 12) * 300 + (s * 7 + p * 13) % 300), 16, '0'), 'A',
       w.status, (w.status = 'A')::int, timestamp '2024-09-02 08:00' + s * $3::interval + p * interval '40 seconds'
FROM generate_series(0, $2::bigint / 50 - 1) s, generate_series(1, 50) p,
     LATERAL (SELECT CASE WHEN h < 740 THEN 'A' WHEN h < 900 THEN 'B' WHEN h < 980 THEN 'C' ELSE '*' END AS status
              FROM (SELECT hashtext($1 || s || '/' || p) & 1023 AS h) z) w
ORDER BY s, p)sql";

struct Klassendaten {
    std::unique_ptr<testhilfe::Pgserver> server;
    std::string fehler;
};

void klasse_fuellen(Pqverbindung& admin, const std::string& klasse, long long antworten, const char* abstand) {
    admin.ausfuehren("INSERT INTO lexim.teilnehmer (rolle, klasse) SELECT 'azubi_' || n, $1 FROM generate_series(1, 30) n",
                     {klasse});
    admin.ausfuehren(sitzungen_sql, {klasse, std::to_string(antworten), std::string(abstand)});
    admin.ausfuehren(antworten_sql, {klasse, std::to_string(antworten), std::string(abstand)});
}

// The server with its 10 million answers, built at the first use (about two minutes).
Klassendaten& daten() {
    static Klassendaten d = [] {
        Klassendaten k;
        // A server as a school would run one for its classes: more memory for the shared buffers and a sort.
        k.server = std::make_unique<testhilfe::Pgserver>(
            std::vector<std::string>{"shared_buffers=1GB", "work_mem=64MB", "maintenance_work_mem=512MB"});
        if (!k.server->laeuft()) {
            k.fehler = k.server->grund();
            return k;
        }
        try {
            auto admin = k.server->admin();
            admin->grenzen_setzen({nullptr, 0});  // the load takes minutes
            Klasseneinrichtung einrichtung{"gross", {}, {"lehrer_bench"}};
            klasse_einrichten(*admin, einrichtung);
            for (int i = 1; i <= kleine_klassen; ++i) {
                klasse_einrichten(*admin, {"k" + std::to_string(i), {}, {"lehrer_bench"}});
            }
            klasse_einrichten(*admin, {"senden", {"azubi_senden"}, {}});
            k.server->kennwort_setzen("lehrer_bench", "kw");
            k.server->kennwort_setzen("azubi_senden", "kw");
            // Loaded as the administrator with the triggers and checks of replication off: the rows are made to
            // fit, and a load of this size would otherwise check every key twice.
            admin->ausfuehren("SET session_replication_role = replica");
            admin->ausfuehren("SET maintenance_work_mem = '512MB'");
            admin->ausfuehren(
                "INSERT INTO lexim.frage (schluessel, fragetext, antworten) SELECT lpad(to_hex(n), 16, '0'), "
                "'Frage ' || n || ': Wer schuldet die Umsatzsteuer bei einer Lieferung im Inland?', "
                "ARRAY['Der Unternehmer', 'Der Abnehmer', 'Das Finanzamt', 'Niemand', '', ''] "
                "FROM generate_series(0, 12 * 300 - 1) n");
            klasse_fuellen(*admin, "gross", gross, "7 minutes");
            for (int i = 1; i <= kleine_klassen; ++i) klasse_fuellen(*admin, "k" + std::to_string(i), klein, "3 hours");
            admin->ausfuehren("RESET session_replication_role");
            for (const char* tabelle : {"lexim.sitzung", "lexim.antwort", "lexim.frage"}) {
                admin->ausfuehren(std::string("VACUUM (ANALYZE) ") + tabelle);
            }
        } catch (const std::exception& fehler) {
            k.fehler = fehler.what();
        }
        return k;
    }();
    return d;
}

std::unique_ptr<Pqverbindung> lehrer(Klassendaten& d, const std::string& klasse) {
    return klasse_anmelden(d.server->angaben("lehrer_bench", klasse), "kw", {nullptr, 60}).verbindung;
}

// Arguments: the class (0: the large one, 1: one of 100,000) and whether it counts from a day four weeks before
// its last answer on (1) or all (0).
void BM_Klassenbericht(benchmark::State& state) {
    Klassendaten& d = daten();
    if (!d.fehler.empty()) {
        state.SkipWithError(d.fehler.c_str());
        return;
    }
    const bool grosse_klasse = state.range(0) == 0;
    const std::string klasse = grosse_klasse ? "gross" : "k7";
    const std::string von = state.range(1) == 0 ? "" : grosse_klasse ? "2025-12-04" : "2025-04-12";
    auto verbindung = lehrer(d, klasse);
    std::size_t zeilen = 0;
    for (auto _ : state) {
        const Klassenbericht bericht = klassenbericht_lesen(*verbindung, klasse, von, "2026-03-01T08:00:00");
        zeilen = bericht.themen.size();
        benchmark::DoNotOptimize(bericht);
    }
    state.counters["zeilen"] = static_cast<double>(zeilen);
    state.counters["antworten"] = static_cast<double>(grosse_klasse ? gross : klein);
}
BENCHMARK(BM_Klassenbericht)
    ->ArgNames({"klein", "vier_wochen"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One batch of 500 answers of 10 sessions with their texts, sent by the sender's thread in one transaction, on a
// server that holds the 10 million (the time from handing it over to the result).
void BM_Klasse_Stapel_senden(benchmark::State& state) {
    Klassendaten& d = daten();
    if (!d.fehler.empty()) {
        state.SkipWithError(d.fehler.c_str());
        return;
    }
    Klassensender sender;
    const Klassenangaben angaben = d.server->angaben("azubi_senden", "senden");
    for (auto _ : state) {
        state.PauseTiming();
        Sendestapel stapel;
        for (int s = 0; s < 10; ++s) {
            const std::string sitzung = neue_id();
            for (int p = 1; p <= 50; ++p) {
                stapel.antworten.push_back({neue_id(), "senden", sitzung, "uebung", "Umsatzsteuer", "UST1.DAT",
                                            "2026-03-01T08:00:00", p, "00000000000000" + std::to_string(10 + p % 50),
                                            "A", p % 4 ? "A" : "B", p % 4 ? 1 : 0, "2026-03-01T08:05:00"});
            }
        }
        state.ResumeTiming();
        sender.senden(angaben, "kw", std::move(stapel));
        sender.abwarten(std::chrono::seconds(120));
        const auto ergebnis = sender.abholen();
        if (!ergebnis || ergebnis->fehler || ergebnis->angekommen.size() != 500) {
            state.SkipWithError(ergebnis && ergebnis->fehler ? ergebnis->fehler->what() : "nicht angekommen");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Klasse_Stapel_senden)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace lexim::bench
