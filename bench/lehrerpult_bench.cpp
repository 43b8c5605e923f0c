// The question editor's live checks: what one keystroke costs in a catalogue of 1,000 and of 10,000 questions (the
// editor's limit) – the findings of the question typed in (with the search for the same text among all), its
// authoring hints, its measure and the catalogue's hints from the kept measures.

#include <benchmark/benchmark.h>

#include "lehrerpult/fragenentwurf.hpp"

namespace lexim::bench {
namespace {

std::vector<Fragenentwurf> katalog(std::size_t n) {
    std::vector<Fragenentwurf> fragen;
    for (std::size_t i = 0; i < n; ++i) {
        Fragenentwurf e;
        e.text = "Welche Aussagen zur Umsatzsteuer treffen nach § " + std::to_string(i) +
                 " UStG zu, wenn der Unternehmer im Inland Lieferungen gegen Entgelt ausführt?";
        e.antworten = {"Die Lieferung ist steuerbar und steuerpflichtig", "Die Lieferung ist nicht steuerbar",
                       "Die Lieferung ist steuerfrei nach § 4 UStG", "Die Steuer schuldet der Leistungsempfänger",
                       "", ""};
        e.richtig[i % 4] = true;
        fragen.push_back(e);
    }
    return fragen;
}

void BM_Frageneditor_Tastendruck(benchmark::State& state) {
    std::vector<Fragenentwurf> fragen = katalog(static_cast<std::size_t>(state.range(0)));
    std::vector<Fragenmass> massen;
    for (const Fragenentwurf& e : fragen) massen.push_back(entwurfsmass(e));
    const std::size_t getippt = fragen.size() / 2;
    for (auto _ : state) {
        fragen[getippt].text += "x";
        massen[getippt] = entwurfsmass(fragen[getippt]);
        benchmark::DoNotOptimize(entwurf_befunde(fragen, getippt).size() + entwurf_hinweise(fragen, getippt).size() +
                                 katalog_hinweistexte(massen).size());
        if (fragen[getippt].text.size() > 600) fragen[getippt].text.resize(120);
    }
}
BENCHMARK(BM_Frageneditor_Tastendruck)->ArgName("fragen")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexim::bench
