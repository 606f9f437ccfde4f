// The search over every disc: titles only, or titles and articles; match case off and on; a frequent and
// a rare phrase.
#include "BenchCorpus.h"
#include "Benchmarks.h"
#include "Search.h"

#include <benchmark/benchmark.h>

namespace {

void search(benchmark::State& state, bool inArticles, bool matchCase, bool frequent) {
    BenchCorpus& corpus = BenchCorpus::instance();
    const Catalogues& catalogues = corpus.catalogues();
    const std::string phrase = frequent ? corpus::frequentPhrase() : corpus::rarePhrase();
    std::size_t hits = 0;
    for (auto _ : state)
        hits = FindInCatalogues(catalogues, phrase, {inArticles, matchCase}).size() - 1;
    const auto entries = static_cast<double>(catalogues.entryCount());
    if (inArticles)
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * catalogues.byteCount()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * catalogues.entryCount()));
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["time_per_entry"] =
        benchmark::Counter(entries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

void registerSearchBenchmarks() {
    for (bool inArticles : {false, true})
        for (bool matchCase : {false, true})
            for (bool frequent : {true, false}) {
                const std::string name = std::string("Search/") + (inArticles ? "titles_and_articles" : "titles_only") +
                                         (matchCase ? "/case_on" : "/case_off") + (frequent ? "/frequent" : "/rare");
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
                    search(state, inArticles, matchCase, frequent);
                })->Unit(benchmark::kMillisecond);
            }
}
