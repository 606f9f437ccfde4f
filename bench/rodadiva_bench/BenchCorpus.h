#pragma once
// The corpus the benchmarks run on: a generated data folder, made when missing, and the catalogues
// loaded from it once for the benchmarks that work in memory.

#include "CorpusGenerator.h"
#include "catalogue/Catalogue.h"

#include <filesystem>
#include <string>

struct CorpusSet {
    std::string name; // "small" or "large"
    CorpusOptions options;
};

// small: 200 discs of 500 entries (about 160 MB); large: 1000 discs (about 800 MB).
CorpusSet corpusSet(const std::string& name);

class BenchCorpus {
public:
    // The folder holds data/ with the catalogues; it is generated there unless it already holds this set.
    static void open(const std::filesystem::path& root, const CorpusSet& set);
    static BenchCorpus& instance();

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const CorpusSet& set() const { return set_; }
    std::uint64_t fileBytes() const { return fileBytes_; }

    // Loaded on first use, in disc-list order, as the program loads them.
    const Catalogues& catalogues();

private:
    std::filesystem::path dataFolder_;
    CorpusSet set_;
    std::uint64_t fileBytes_ = 0;
    Catalogues catalogues_;
    bool loaded_ = false;
};

// Lists and loads the data folder's catalogues as the program does at start-up (with the given number
// of threads; by default as many as the program uses).
Catalogues loadDataFolder(const std::filesystem::path& dataFolder);
Catalogues loadDataFolder(const std::filesystem::path& dataFolder, unsigned threads);
