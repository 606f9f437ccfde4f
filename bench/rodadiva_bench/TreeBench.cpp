// The contents tree: one disc, all discs merged, and the results of a frequent phrase.
#include "BenchCorpus.h"
#include "Benchmarks.h"
#include "catalogue/ContentsTree.h"
#include "catalogue/Search.h"

#include <benchmark/benchmark.h>

namespace {

void oneDisc(benchmark::State& state) {
    const Catalogues& catalogues = BenchCorpus::instance().catalogues();
    const MassZap& disc = catalogues[1]; // the newest disc, shown at start-up
    std::size_t nodes = 0;
    for (auto _ : state)
        nodes = BuildContentsTree(disc).nodeCount();
    // Entries are counted from index 1, hence the minus one.
    state.counters["entries"] = static_cast<double>(disc.size() - 1);
    state.counters["nodes"] = static_cast<double>(nodes);
}

void allDiscs(benchmark::State& state) {
    const Catalogues& catalogues = BenchCorpus::instance().catalogues();
    std::size_t nodes = 0;
    for (auto _ : state) {
        // Both the merge and the build are timed here. Comparing this case with allDiscsMergeOnly
        // separates the cost of the tree.
        const MassZap merged = MergeAllDiscs(catalogues);
        nodes = BuildContentsTree(merged).nodeCount();
    }
    state.counters["entries"] = static_cast<double>(catalogues.entryCount());
    state.counters["nodes"] = static_cast<double>(nodes);
}

void allDiscsMergeOnly(benchmark::State& state) {
    const Catalogues& catalogues = BenchCorpus::instance().catalogues();
    for (auto _ : state)
        benchmark::DoNotOptimize(MergeAllDiscs(catalogues).size());
    state.counters["entries"] = static_cast<double>(catalogues.entryCount());
}

// In the same order search() passes them, {inArticles, matchCase}: titles and articles, with match
// case off.
const SearchOptions ResultsSearch{true, false};

void results(benchmark::State& state) {
    const Catalogues& catalogues = BenchCorpus::instance().catalogues();
    const std::string phrase = corpus::frequentPhrase();
    std::size_t hits = 0, nodes = 0;
    for (auto _ : state) {
        // Search and tree together, as a search's results are shown. resultsTreeOnly times the
        // tree alone on the same results.
        const MassZap found = FindInCatalogues(catalogues, phrase, ResultsSearch);
        hits = found.size() - 1;
        nodes = BuildContentsTree(found).nodeCount();
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["nodes"] = static_cast<double>(nodes);
}

void resultsTreeOnly(benchmark::State& state) {
    const Catalogues& catalogues = BenchCorpus::instance().catalogues();
    // The search runs once, before timing begins. Each iteration then rebuilds the tree from the
    // same results.
    const MassZap found = FindInCatalogues(catalogues, corpus::frequentPhrase(), ResultsSearch);
    std::size_t nodes = 0;
    for (auto _ : state)
        nodes = BuildContentsTree(found).nodeCount();
    state.counters["hits"] = static_cast<double>(found.size() - 1);
    state.counters["nodes"] = static_cast<double>(nodes);
}

} // namespace

void registerTreeBenchmarks() {
    // The single-disc build is reported in microseconds and the rest in milliseconds. All of them
    // use wall-clock time.
    benchmark::RegisterBenchmark("Tree/one_disc", oneDisc)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("Tree/all_discs_merge_only", allDiscsMergeOnly)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Tree/all_discs", allDiscs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Tree/results_frequent_search_and_tree", results)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Tree/results_frequent_tree_only", resultsTreeOnly)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}
