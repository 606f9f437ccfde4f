#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueFile.h"
#include "platform/DataFolder.h"

#include <algorithm>
#include <atomic>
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

std::vector<std::string_view> Article::lines() const {
    std::vector<std::string_view> result;
    forEachLine([&](std::string_view line) { result.push_back(line); });
    return result;
}

std::size_t Article::lineCount() const {
    std::size_t count = 0;
    forEachLine([&](std::string_view) { ++count; });
    return count;
}

std::string Article::joined() const {
    std::string text;
    text.reserve(bytes_.size() + bytes_.size() / 32 + 2);
    forEachLine([&](std::string_view line) {
        text.append(line);
        text.append("\r\n");
    });
    return text;
}

std::size_t Catalogues::entryCount() const {
    std::size_t count = 0;
    for (std::size_t d = 1; d < slots_.size(); ++d)
        count += slots_[d].size() - 1;
    return count;
}

std::size_t Catalogues::byteCount() const {
    std::size_t count = 0;
    for (const auto& buffer : buffers_)
        count += buffer.size();
    for (const auto& arena : fileBytes_)
        count += arena.size();
    return count;
}

void Catalogues::addDisc(std::string name, std::string bytes) {
    normaliseCatalogueBytes(bytes);
    bytes.shrink_to_fit();
    const std::string& kept = buffers_.emplace_back(std::move(bytes));
    names_.emplace_back(std::move(name));
    slots_.push_back(parseCatalogue(kept));
}

void Catalogues::addDiscFromFile(std::string name, const std::filesystem::path& path) {
    if (fileBytes_.empty())
        fileBytes_.emplace_back();
    MassZap disc = readDisc(fileBytes_.front(), path);
    names_.emplace_back(std::move(name));
    slots_.push_back(std::move(disc));
}

void Catalogues::addDiscsFromFiles(const std::vector<DiscSource>& discs, unsigned threads) {
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, discs.size()));
    if (threads <= 1) {
        for (const auto& disc : discs)
            addDiscFromFile(disc.name, disc.path);
        return;
    }
    // Every thread takes the next disc not yet taken, reads it whole into an arena of its own and parses
    // it into the disc's slot; the slots stay in list order whichever thread filled them.
    const std::size_t first = slots_.size();
    slots_.resize(first + discs.size());
    while (fileBytes_.size() < threads)
        fileBytes_.emplace_back();
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&](ByteArena& arena) {
        try {
            for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < discs.size();)
                slots_[first + i] = readDisc(arena, discs[i].path);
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
            helpers.emplace_back(work, std::ref(fileBytes_[t]));
    } catch (const std::system_error&) {
        // No more threads to be had: those there are do the work.
    }
    work(fileBytes_[0]);
    for (auto& helper : helpers)
        helper.join();
    if (failure) {
        slots_.resize(first);
        std::rethrow_exception(failure);
    }
    for (const auto& disc : discs)
        names_.push_back(disc.name);
}
