/*
 * Holds the one corpus the benchmark process works on. open() regenerates the data folder when its
 * marker line differs from describe() of the wanted options, records the catalogue file bytes and
 * replaces the current corpus. instance() hands it out, and catalogues() loads it once on first
 * use.
 */
#include "BenchCorpus.h"

#include "catalogue/CatalogueLoad.h"
#include "textfiles/DataFolder.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Replacing it destroys the previous corpus, so references taken from instance() before then are
// no longer valid.
std::unique_ptr<BenchCorpus> current;

const char* const MarkerName = ".corpus";

std::string readMarker(const fs::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::uint64_t catalogueBytes(const fs::path& dataFolder) {
    std::uint64_t bytes = 0;
    for (const auto& file : listCatalogueFiles(dataFolder))
        bytes += fs::file_size(file.path);
    return bytes;
}

} // namespace

CorpusSet corpusSet(const std::string& name) {
    CorpusSet set{name, {}};
    // "large" changes only the disc count; everything else keeps the defaults.
    if (name == "large")
        set.options.discs = 1000;
    else if (name != "small")
        throw std::invalid_argument("unknown corpus set " + name + " (small or large)");
    return set;
}

Catalogues loadDataFolder(const fs::path& dataFolder) {
    return loadDataFolder(dataFolder, LoadThreads());
}

Catalogues loadDataFolder(const fs::path& dataFolder, unsigned threads) {
    return LoadCatalogues(listDiscs(dataFolder), threads);
}

void BenchCorpus::open(const fs::path& root, const CorpusSet& set) {
    auto corpus = std::make_unique<BenchCorpus>();
    corpus->set_ = set;
    corpus->dataFolder_ = root / "data";
    const fs::path marker = corpus->dataFolder_ / MarkerName;
    const std::string wanted = corpus::describe(set.options);
    // A missing marker reads as an empty line and also leads to regeneration.
    if (readMarker(marker) != wanted) {
        std::cerr << "Generating the " << set.name << " corpus in " << corpus->dataFolder_ << " ..."
                  << std::endl;
        // Clears stale files, such as discs 201 to 1000 left by the large set, that would
        // otherwise be listed with the small one.
        fs::remove_all(corpus->dataFolder_);
        corpus::writeDataFolder(corpus->dataFolder_, set.options);
        // Written last, so an interrupted generation leaves no matching marker and is redone.
        std::ofstream(marker) << wanted << '\n';
    }
    corpus->fileBytes_ = catalogueBytes(corpus->dataFolder_);
    current = std::move(corpus);
}

BenchCorpus& BenchCorpus::instance() {
    if (!current)
        throw std::logic_error("no corpus opened");
    return *current;
}

const Catalogues& BenchCorpus::catalogues() {
    if (!loaded_) {
        catalogues_ = loadDataFolder(dataFolder_);
        loaded_ = true;
    }
    return catalogues_;
}
