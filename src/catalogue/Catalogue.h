#pragma once
// The catalogue records: one entry (Zap), one disc's entries (MassZap) and all discs (Catalogues).
// Text stays as the Windows-1251 bytes read from the files; every name and article is a view into the
// disc's file buffer, which Catalogues owns for the program's life.

#include "catalogue/ByteArena.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// An entry's article: the bytes of its content block, each line with its line break (LF or CR LF; the
// last line may have none when the file ended inside the block). Copies share the bytes.
class Article {
public:
    Article() = default; // no article: a slot that holds no entry
    explicit Article(std::string_view bytes) : bytes_(bytes.data() ? bytes : std::string_view("")) {}

    bool isNull() const { return bytes_.data() == nullptr; }
    std::string_view bytes() const { return bytes_; }

    // Calls f(std::string_view line) for every line, without its line break.
    template <class F> void forEachLine(F&& f) const {
        std::size_t pos = 0;
        while (pos < bytes_.size()) {
            std::size_t end = bytes_.find('\n', pos);
            const std::size_t next = end == std::string_view::npos ? bytes_.size() : end + 1;
            if (end == std::string_view::npos)
                end = bytes_.size();
            std::size_t len = end - pos;
            if (len > 0 && bytes_[pos + len - 1] == '\r' && end < bytes_.size())
                --len;
            f(bytes_.substr(pos, len));
            pos = next;
        }
    }
    std::vector<std::string_view> lines() const;
    std::size_t lineCount() const;
    // The lines joined with CR LF after each one.
    std::string joined() const;

    friend bool operator==(const Article& a, const Article& b) {
        return a.bytes_.data() == b.bytes_.data() && a.bytes_.size() == b.bytes_.size();
    }

private:
    std::string_view bytes_;
};

constexpr int MaxLevel = 5;

// One catalogue entry.
struct Zap {
    Article Content;
    std::array<std::string_view, MaxLevel + 1> Names{}; // Names[1..5]; Names[0] is unused
    std::uint8_t Level = 0;
};

// One disc: element 0 holds no entry, entries 1..N follow in file order.
using MassZap = std::vector<Zap>;

// One disc to load: its name and its catalogue file.
struct DiscSource {
    std::string name;           // the disc name, Windows-1251 bytes
    std::filesystem::path path; // its catalogue file
};

// Every disc, in disc-list order; slot 0 holds no disc. Owns the bytes every entry refers to.
class Catalogues {
public:
    std::size_t discCount() const { return slots_.empty() ? 0 : slots_.size() - 1; }
    const MassZap& operator[](std::size_t slot) const { return slots_[slot]; }
    std::size_t size() const { return slots_.size(); }
    std::string_view discName(std::size_t slot) const { return names_[slot]; }
    std::size_t entryCount() const;
    std::size_t byteCount() const;

    // Adds a disc read from the given bytes, in Windows-1251, taking the bytes over.
    void addDisc(std::string name, std::string bytes);
    // Adds a disc whose entries refer to bytes handed over with keepBytes (catalogue/CatalogueLoad.h reads
    // the files this way).
    void addParsedDisc(std::string name, MassZap entries);
    // Keeps bytes that the entries of discs added with addParsedDisc refer to, for as long as these
    // catalogues live.
    void keepBytes(ByteArena bytes);

private:
    std::vector<MassZap> slots_{MassZap{}};
    std::deque<std::string> names_{std::string()};
    std::deque<std::string> buffers_;
    std::deque<ByteArena> fileBytes_; // the bytes of the discs read from their files
};
