#include "catalogue/CatalogueLoad.h"

#include "catalogue/ByteArena.h"
#include "catalogue/CatalogueFormat.h"
#include "catalogue/DiscOrder.h"
#include "textfiles/DataFolder.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// One disc's catalogue file read into the arena, normalised and parsed; a file that cannot be read gives
// a disc without entries.
MassZap readDisc(ByteArena& arena, const std::filesystem::path& path) {
    std::size_t size = readWholeFileInto(
        path, [&arena](std::size_t room, std::size_t kept) { return arena.room(room, kept); });
    if (size > 0)
        size = normaliseCatalogueBytes(arena.room(size, size), size);
    return parseCatalogue(arena.keep(size));
}

} // namespace

std::vector<DiscSource> listDiscs(const std::filesystem::path& dataFolder) {
    std::vector<CatalogueFile> files = listCatalogueFiles(dataFolder);
    sortNewestFirst(files, [](const CatalogueFile& f) { return std::string_view(f.discName); });
    std::vector<DiscSource> discs;
    discs.reserve(files.size());
    for (auto& file : files)
        discs.push_back({std::move(file.discName), std::move(file.path)});
    return discs;
}

unsigned LoadThreads() {
    // Two threads take the cold start of the largest sets to the time of a plain read of the files;
    // loading is bound by memory beyond that.
    return std::thread::hardware_concurrency() >= 2 ? 2 : 1;
}

Catalogues LoadCatalogues(const std::vector<DiscSource>& discs, unsigned threads) {
    threads =
        static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(discs.size(), 1)));
    // Every thread takes the next disc not yet taken, reads it whole into an arena of its own and parses
    // it into the disc's slot; the slots stay in list order whichever thread filled them.
    std::vector<MassZap> slots(discs.size());
    std::deque<ByteArena> arenas(threads);
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&](ByteArena& arena) {
        try {
            for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < discs.size();)
                slots[i] = readDisc(arena, discs[i].path);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure)
                failure = std::current_exception();
            next.store(discs.size(), std::memory_order_relaxed);
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (unsigned t = 1; t < threads; ++t)
            helpers.emplace_back(work, std::ref(arenas[t]));
    } catch (const std::system_error&) {
        // No more threads to be had: those there are do the work.
    }
    work(arenas[0]);
    for (auto& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);

    Catalogues catalogues;
    for (auto& arena : arenas)
        if (arena.size() > 0)
            catalogues.keepBytes(std::move(arena));
    for (std::size_t i = 0; i < discs.size(); ++i)
        catalogues.addParsedDisc(discs[i].name, std::move(slots[i]));
    return catalogues;
}

Catalogues LoadCatalogues(const std::vector<DiscSource>& discs) {
    return LoadCatalogues(discs, LoadThreads());
}

EarlyLoad::EarlyLoad(const std::filesystem::path& dataFolder) {
    try {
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
            Result early = result_.get();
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
