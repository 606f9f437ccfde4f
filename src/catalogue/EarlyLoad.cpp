/*
 * Lists the data folder's catalogue files in disc-list order and loads them on a background
 * thread, so the start-up can take the finished catalogues later. The constructor starts listDiscs
 * followed by LoadCatalogues through std::async and keeps the future. take waits for that future
 * and compares its disc list with the caller's. It hands back the early catalogues only on an
 * exact match, and otherwise loads the caller's list itself. The destructor waits for a loading
 * that is still running.
 */
#include "catalogue/EarlyLoad.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/DiscOrder.h"
#include "platform/DataFolder.h"

#include <algorithm>
#include <system_error>

std::vector<DiscSource> listDiscs(const std::filesystem::path& dataFolder) {
    std::vector<CatalogueFile> files = listCatalogueFiles(dataFolder);
    // The files are sorted before conversion, so the discs come out newest first and the order
    // matches the one the start-up lists.
    sortNewestFirst(files, [](const CatalogueFile& f) { return std::string_view(f.discName); });
    std::vector<DiscSource> discs;
    discs.reserve(files.size());
    for (auto& file : files)
        discs.push_back({std::move(file.discName), std::move(file.path)});
    return discs;
}

EarlyLoad::EarlyLoad(const std::filesystem::path& dataFolder) {
    try {
        // The folder path is captured by value because the thread may outlive the caller's path
        // object.
        result_ = std::async(std::launch::async, [dataFolder] {
            Result result;
            result.discs = listDiscs(dataFolder);
            result.catalogues = LoadCatalogues(result.discs);
            return result;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the start-up loads the discs itself.
    }
}

EarlyLoad::~EarlyLoad() {
    if (result_.valid())
        result_.wait();
}

Catalogues EarlyLoad::take(const std::vector<DiscSource>& discs) {
    if (result_.valid()) {
        try {
            // get() leaves the future invalid, so a second take skips this branch and loads the
            // discs again.
            Result early = result_.get();
            // Two lists count as the same only when they have equal length and the same name and
            // path at every position, in the same order.
            const bool same = early.discs.size() == discs.size() &&
                              std::equal(discs.begin(), discs.end(), early.discs.begin(),
                                         [](const DiscSource& a, const DiscSource& b) {
                                             return a.name == b.name && a.path == b.path;
                                         });
            if (same)
                return std::move(early.catalogues);
        } catch (...) {
            // Loading early failed (no memory for it, say): loading now meets the same fate or succeeds.
        }
    }
    return LoadCatalogues(discs);
}
