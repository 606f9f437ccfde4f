/*
 * Implements Article's line helpers on top of forEachLine, and the counting and adding of
 * Catalogues' discs. addDisc normalises a disc's bytes, stores them in buffers_ and only then
 * parses the stored copy, so every entry's views point into bytes that Catalogues keeps. The slot
 * 0 of slots_ and names_ never holds a disc.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueFormat.h"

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
    // Leaves room for the added CR LF: one extra byte per 32 input bytes plus 2, so 320 bytes
    // reserve 332.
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
    // This has to happen before parsing, since it may move the bytes the entries will view.
    bytes.shrink_to_fit();
    // buffers_ is a deque, so adding a string never moves earlier ones and their views stay valid;
    // parsing uses `kept`, not the moved-from `bytes`.
    const std::string& kept = buffers_.emplace_back(std::move(bytes));
    names_.emplace_back(std::move(name));
    slots_.push_back(parseCatalogue(kept));
}

void Catalogues::addParsedDisc(std::string name, MassZap entries) {
    names_.emplace_back(std::move(name));
    slots_.push_back(std::move(entries));
}

void Catalogues::keepBytes(ByteArena bytes) {
    fileBytes_.push_back(std::move(bytes));
}
