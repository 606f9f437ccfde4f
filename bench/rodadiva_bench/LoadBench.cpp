// Loading every catalogue as the program does at start-up, and its peak memory.
#include "BenchCorpus.h"
#include "Benchmarks.h"
#include "platform/DataFolder.h"
#include "MemoryProbe.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double MB = 1024.0 * 1024.0;

void loadAll(benchmark::State& state) {
    BenchCorpus& corpus = BenchCorpus::instance();
    // One load first: memory the process has never touched can be far slower to fault in on a virtual
    // machine than anything the program does; the figure is the steady one.
    loadDataFolder(corpus.dataFolder());
    std::size_t discs = 0;
    for (auto _ : state) {
        Catalogues catalogues = loadDataFolder(corpus.dataFolder());
        discs = catalogues.discCount();
        state.PauseTiming();
        catalogues = Catalogues();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.fileBytes()));
    state.counters["discs"] = static_cast<double>(discs);
    state.counters["corpus_MB"] = static_cast<double>(corpus.fileBytes()) / MB;
}

// The reading alone: every file into memory, nothing parsed.
void readAll(benchmark::State& state) {
    BenchCorpus& corpus = BenchCorpus::instance();
    const auto files = listCatalogueFiles(corpus.dataFolder());
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& file : files)
            bytes += readWholeFile(file.path).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.fileBytes()));
}

void peakMemory(benchmark::State& state) {
    BenchCorpus& corpus = BenchCorpus::instance();
    std::optional<LoadMemory> memory;
    for (auto _ : state)
        memory = measureLoadMemory(corpus.dataFolder());
    if (!memory) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    const auto corpusBytes = static_cast<double>(corpus.fileBytes());
    state.counters["corpus_MB"] = corpusBytes / MB;
    state.counters["peak_MB"] = static_cast<double>(memory->peakBytes) / MB;
    state.counters["baseline_MB"] = static_cast<double>(memory->baselineBytes) / MB;
    state.counters["resident_MB"] = static_cast<double>(memory->residentBytes) / MB;
    state.counters["peak_per_corpus"] = static_cast<double>(memory->peakBytes) / corpusBytes;
    state.counters["loaded_peak_per_corpus"] =
        static_cast<double>(memory->peakBytes - memory->baselineBytes) / corpusBytes;
}

} // namespace

void registerLoadBenchmarks() {
    benchmark::RegisterBenchmark("Load/read_files_only", readAll)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Load/all_catalogues", loadAll)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Load/peak_memory", peakMemory)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}
