#pragma once
// Peak memory of loading, measured in a fresh process so that nothing else the benchmark allocated
// counts: the benchmark runs itself with --measure-load-memory=FOLDER.

#include <cstdint>
#include <filesystem>
#include <optional>

struct LoadMemory {
    std::uint64_t baselineBytes = 0; // VmHWM before loading
    std::uint64_t peakBytes = 0;     // VmHWM after loading
    std::uint64_t residentBytes = 0; // VmRSS after loading, the catalogues still held
    std::uint64_t corpusBytes = 0;   // what the catalogues hold
};

// The child's side: loads the folder and prints the figures; returns the exit code.
int measureLoadMemoryHere(const std::filesystem::path& dataFolder);

// The parent's side: runs the child and reads its figures.
std::optional<LoadMemory> measureLoadMemory(const std::filesystem::path& dataFolder);
