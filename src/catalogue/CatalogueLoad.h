#pragma once
// Loading the catalogues of a data folder, all of it in one place: listing the folder's catalogue files
// as discs (listDiscs), reading and parsing them on one or two threads (LoadCatalogues), and doing both
// in the background while the main window is being built (EarlyLoad).

#include "catalogue/Catalogue.h"

#include <filesystem>
#include <future>
#include <vector>

// The data folder's catalogue files as discs, in disc-list order (newest first).
std::vector<DiscSource> listDiscs(const std::filesystem::path& dataFolder);

// Reads every disc's catalogue file, in the given order; a file that cannot be read gives a disc without
// entries. Uses both cores where there are two (see LoadThreads); the result does not depend on it.
Catalogues LoadCatalogues(const std::vector<DiscSource>& discs);
// The same with a given number of threads (1: this thread alone). Every thread takes the next disc not
// yet taken and reads it whole into byte blocks of its own; the discs, their entries and their bytes are
// the same for any number of threads.
Catalogues LoadCatalogues(const std::vector<DiscSource>& discs, unsigned threads);

// The threads LoadCatalogues uses: two where the processor has two cores or more, else one.
unsigned LoadThreads();

// Lists and loads a folder's catalogues ahead of their place in the start-up, on threads of its own. The
// start-up still lists the folder itself at that point: the early result is taken only when it was made
// from that same list of discs, otherwise the discs are loaded then and there, so the catalogues are
// always those LoadCatalogues gives for the start-up's list.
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
