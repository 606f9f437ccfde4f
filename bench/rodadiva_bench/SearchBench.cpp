// The search over every disc: titles only, or titles and articles; match case off and on; a frequent and
// a rare phrase.
#include "BenchCorpus.h"
#include "Benchmarks.h"
#include "catalogue/Search.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

void search(benchmark::State& state, bool inArticles, bool matchCase, bool frequent) {
    BenchCorpus& corpus = BenchCorpus::instance();
    const Catalogues& catalogues = corpus.catalogues();
    const std::string phrase = frequent ? corpus::frequentPhrase() : corpus::rarePhrase();
    std::size_t hits = 0;
    for (auto _ : state)
        hits = FindInCatalogues(catalogues, phrase, {inArticles, matchCase}).size() - 1;
    const auto entries = static_cast<double>(catalogues.entryCount());
    // Byte throughput is reported only for the searches that include articles. Every case reports
    // entries per second.
    if (inArticles)
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * catalogues.byteCount()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * catalogues.entryCount()));
    state.counters["hits"] = static_cast<double>(hits);
    // Inverted, the per-entry rate becomes time per entry. For example, 10 ms per iteration over
    // 100,000 entries gives 100 ns.
    state.counters["time_per_entry"] = benchmark::Counter(
        entries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: memchr over every title and article for a byte that none holds, as fast as the memory
// delivers the bytes, with the same walk over the entries.
void memoryFloor(benchmark::State& state) {
    const Catalogues& catalogues = BenchCorpus::instance().catalogues();
    for (auto _ : state) {
        std::size_t found = 0;
        // Discs run from 1 through discCount inclusive, and entries within a disc start at index
        // 1.
        for (std::size_t d = 1; d <= catalogues.discCount(); ++d)
            for (std::size_t i = 1; i < catalogues[d].size(); ++i) {
                const Zap& entry = catalogues[d][i];
                for (std::size_t k = 1; k <= 4; ++k)
                    found += std::memchr(entry.Names[k].data(), 0, entry.Names[k].size()) != nullptr;
                const std::string_view bytes = entry.Content.bytes();
                found += std::memchr(bytes.data(), 0, bytes.size()) != nullptr;
            }
        // Keeps the count, so the scans cannot be optimised away.
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * catalogues.byteCount()));
}

} // namespace

void registerSearchBenchmarks() {
    benchmark::RegisterBenchmark("Search/memory_floor_memchr", memoryFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Registers 2 * 2 * 2 = 8 cases, named for example "Search/titles_only/case_off/frequent". The
    // lambda captures the flags by value, so each case keeps its own combination after the loop
    // ends.
    for (bool inArticles : {false, true})
        for (bool matchCase : {false, true})
            for (bool frequent : {true, false}) {
                const std::string name =
                    std::string("Search/") + (inArticles ? "titles_and_articles" : "titles_only") +
                    (matchCase ? "/case_on" : "/case_off") + (frequent ? "/frequent" : "/rare");
                benchmark::RegisterBenchmark(
                    name.c_str(),
                    [=](benchmark::State& state) { search(state, inArticles, matchCase, frequent); })
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
}
