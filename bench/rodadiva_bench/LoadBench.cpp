// Loading every catalogue as the program does at start-up: cold, in a fresh process beside the floor (a
// plain read of the files), and warm, again and again in one process; and its peak memory.
#include "BenchCorpus.h"
#include "Benchmarks.h"
#include "MemoryProbe.h"
#include "catalogue/CatalogueLoad.h"
#include "textfiles/DataFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr double MB = 1024.0 * 1024.0;

// Each cold iteration starts 2 * 7 = 14 processes. An odd count keeps the median a measured value.
constexpr int ColdRuns = 7;

// Takes the vector by value, so sorting leaves the caller's data alone. With 7 values it returns
// index 3, the true median. With an even count it takes the upper middle. An empty vector gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The start-up's loading in a fresh process, as the user meets it: no load before it, memory never
// touched. Each run starts the floor and then the loader, one after the other; the medians are compared.
void loadCold(benchmark::State& state, unsigned threads) {
    BenchCorpus& corpus = BenchCorpus::instance();
    // Filled across every iteration. With Iterations(1), each vector ends up holding ColdRuns
    // values.
    std::vector<double> load, loadFromStart, floor, floorFromStart, peak, floorPeak;
    for (auto _ : state) {
        for (int run = 0; run < ColdRuns; ++run) {
            // Measuring floor and load inside the same run pairs each load with a floor taken
            // moments before it, rather than all floors first.
            const auto plain = measureFloorRead(corpus.dataFolder());
            const auto ours = measureLoadMemory(corpus.dataFolder(), threads);
            if (!plain || !ours) {
                // A failure in either child ends the benchmark. No counters are set, and the
                // values gathered so far are dropped.
                state.SkipWithError("a measuring process failed");
                return;
            }
            floor.push_back(plain->readMs);
            floorFromStart.push_back(plain->startToReadMs);
            floorPeak.push_back(static_cast<double>(plain->peakBytes));
            load.push_back(ours->loadMs);
            loadFromStart.push_back(ours->startToLoadedMs);
            peak.push_back(static_cast<double>(ours->peakBytes));
        }
    }
    const auto corpusBytes = static_cast<double>(corpus.fileBytes());
    state.counters["runs"] = ColdRuns;
    state.counters["threads"] = threads;
    state.counters["cold_load_ms"] = median(load);
    state.counters["floor_ms"] = median(floor);
    // A ratio of the two medians, not a median of per-run ratios. For example, 120 ms over 40 ms
    // gives 3.
    state.counters["cold_over_floor"] = median(load) / median(floor);
    state.counters["from_start_load_ms"] = median(loadFromStart);
    state.counters["from_start_floor_ms"] = median(floorFromStart);
    // Peak bytes per corpus byte. For example, a 300 MB peak on a 100 MB corpus gives 3.
    state.counters["peak_per_corpus"] = median(peak) / corpusBytes;
    state.counters["floor_peak_per_corpus"] = median(floorPeak) / corpusBytes;
    state.counters["corpus_MB"] = corpusBytes / MB;
}

// Warm: the same load again and again in one process, after one load that is not timed.
void loadAll(benchmark::State& state, unsigned threads) {
    BenchCorpus& corpus = BenchCorpus::instance();
    // The result is dropped at once. The timed loads then read files that the first read has
    // already pulled in.
    loadDataFolder(corpus.dataFolder(), threads);
    std::size_t discCount = 0;
    for (auto _ : state) {
        Catalogues catalogues = loadDataFolder(corpus.dataFolder(), threads);
        // Only the last iteration's count is reported.
        discCount = catalogues.discCount();
        // Freeing the catalogues with the timer paused keeps their destruction out of the load
        // time. Without this, the destructor at the end of each pass would be timed.
        state.PauseTiming();
        catalogues = Catalogues();
        state.ResumeTiming();
    }
    // Iterations times corpus bytes, so the reported rate is corpus throughput per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.fileBytes()));
    state.counters["discs"] = static_cast<double>(discCount);
    state.counters["threads"] = threads;
    state.counters["corpus_MB"] = static_cast<double>(corpus.fileBytes()) / MB;
}

// The reading alone: every file into memory, nothing parsed.
void readAll(benchmark::State& state) {
    BenchCorpus& corpus = BenchCorpus::instance();
    // Listing happens once, outside the loop, so only the reading is timed.
    const auto files = listCatalogueFiles(corpus.dataFolder());
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& file : files)
            bytes += readWholeFile(file.path).size();
        // Keeps the sum alive, so the reads cannot be optimised away.
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.fileBytes()));
}

void peakMemory(benchmark::State& state) {
    BenchCorpus& corpus = BenchCorpus::instance();
    std::optional<LoadMemory> memory;
    // With Iterations(1), one child runs, and `memory` holds its figures.
    for (auto _ : state)
        memory = measureLoadMemory(corpus.dataFolder(), LoadThreads());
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
    // What the load itself added to the high-water mark. For example, a 250 MB peak over a 50 MB
    // baseline on a 100 MB corpus gives 2.
    state.counters["loaded_peak_per_corpus"] =
        static_cast<double>(memory->peakBytes - memory->baselineBytes) / corpusBytes;
}

} // namespace

// Real time is used because the work runs in child processes or worker threads that the parent's
// CPU time would not show. The cold and peak cases run one iteration, since each already starts
// its own processes and reports medians.
void registerLoadBenchmarks() {
    benchmark::RegisterBenchmark("Load/read_files_only", readAll)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Load/cold_fresh_process", loadCold, LoadThreads())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("Load/cold_fresh_process_one_thread", loadCold, 1u)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("Load/all_catalogues", loadAll, LoadThreads())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Load/all_catalogues_one_thread", loadAll, 1u)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Load/peak_memory", peakMemory)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}
