#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueFile.h"
#include "platform/DataFolder.h"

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
    return count + fileBytes_.size();
}

void Catalogues::addDisc(std::string name, std::string bytes) {
    normaliseCatalogueBytes(bytes);
    bytes.shrink_to_fit();
    const std::string& kept = buffers_.emplace_back(std::move(bytes));
    names_.emplace_back(std::move(name));
    slots_.push_back(parseCatalogue(kept));
}

void Catalogues::addDiscFromFile(std::string name, const std::filesystem::path& path) {
    std::size_t size = readWholeFileInto(
        path, [this](std::size_t room, std::size_t kept) { return fileBytes_.room(room, kept); });
    if (size > 0)
        size = normaliseCatalogueBytes(fileBytes_.room(size, size), size);
    const std::string_view kept = fileBytes_.keep(size);
    names_.emplace_back(std::move(name));
    slots_.push_back(parseCatalogue(kept));
}
