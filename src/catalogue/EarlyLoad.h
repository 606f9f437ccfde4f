#pragma once
// Loading every catalogue of the data folder ahead of its place in the start-up. It begins on threads of
// its own while the main window is being built, and the start-up takes its result when it comes to
// loading the discs. The start-up still lists the folder itself at that point: the early result is taken
// only when it was made from that same list of discs, otherwise the discs are loaded then and there, so
// the catalogues are always those LoadCatalogues gives for the start-up's list.

#include "catalogue/Catalogue.h"

#include <filesystem>
#include <future>
#include <vector>

// The data folder's catalogue files as discs, in disc-list order (newest first), as the start-up lists
// them.
std::vector<DiscSource> listDiscs(const std::filesystem::path& dataFolder);

class EarlyLoad {
public:
    // Starts listing and loading the folder's catalogues in the background.
    explicit EarlyLoad(const std::filesystem::path& dataFolder);
    EarlyLoad(const EarlyLoad&) = delete;
    EarlyLoad& operator=(const EarlyLoad&) = delete;
    // Waits for the loading, if it still runs, and drops its result.
    ~EarlyLoad();

    // The catalogues of these discs: the early result, waited for, when it was made from the same list;
    // else LoadCatalogues(discs). Once only.
    Catalogues take(const std::vector<DiscSource>& discs);

private:
    struct Result {
        std::vector<DiscSource> discs;
        Catalogues catalogues;
    };
    std::future<Result> result_;
};
