#pragma once
// Loading measured in a fresh process, whose memory has never been touched, so that nothing else the
// benchmark allocated or warmed counts: the benchmark runs itself with --measure-load-memory=FOLDER. The
// floor, a plain read of the same files (bench/readfloor), runs the same way.

#include <cstdint>
#include <filesystem>
#include <optional>

struct LoadMemory {
    std::uint64_t baselineBytes = 0; // VmHWM before loading
    std::uint64_t peakBytes = 0;     // VmHWM after loading
    std::uint64_t residentBytes = 0; // VmRSS after loading, the catalogues still held
    std::uint64_t corpusBytes = 0;   // what the catalogues hold
    double loadMs = 0;               // listing and loading, inside the process
    double startToLoadedMs = 0;      // from starting the process to the catalogues loaded
};

// The child's side: loads the folder with the given number of threads and prints the figures; returns the
// exit code.
int measureLoadMemoryHere(const std::filesystem::path& dataFolder, unsigned threads);

// The parent's side: runs the child and reads its figures.
std::optional<LoadMemory> measureLoadMemory(const std::filesystem::path& dataFolder, unsigned threads);

struct FloorRead {
    std::uint64_t peakBytes = 0; // VmHWM of the reading process
    std::uint64_t bytes = 0;     // read
    double readMs = 0;           // inside the process
    double startToReadMs = 0;    // from starting the process to every file read
};

// Runs bench/readfloor on the folder in a fresh process.
std::optional<FloorRead> measureFloorRead(const std::filesystem::path& dataFolder);
