/*
 * Turns a catalogue file's bytes into an entry array. normaliseCatalogueBytes cuts the bytes at
 * the first 1A byte and drops lone CRs. parseCatalogue then reads level lines "<1>" to "<4>" and
 * "<c>" blocks that a "</c>" line closes. Element 0 of the array is a spare, and each later
 * element holds one block's names and article. The loader check requires those names and article
 * bytes to lie inside the parsed buffer, so the buffer must outlive the result.
 */
#include "CatalogueFile.h"

#include "DataFolder.h"

#include <cstring>

void normaliseCatalogueBytes(std::string& bytes) {
    // Everything from the first 1A byte on is dropped; bytes without one are kept whole.
    if (const auto eof = bytes.find('\x1A'); eof != std::string::npos)
        bytes.resize(eof);

    char* const begin = bytes.data();
    char* const end = begin + bytes.size();
    char* p = begin;
    // Fast path: memchr skips CR LF pairs and stops at the first CR with no LF after it. If there
    // is no such CR, p ends null and nothing is written.
    while ((p = static_cast<char*>(std::memchr(p, '\r', end - p))) != nullptr) {
        if (p + 1 < end && p[1] == '\n') {
            p += 2;
            continue;
        }
        break; // the first lone CR: compact from here on
    }
    if (p == nullptr)
        return;
    // Compacts in place. Since out never passes in, in[1] still reads an original byte: the bytes
    // a, CR, CR, LF become a, CR, LF, because only the first CR lacks an LF.
    char* out = p;
    for (char* in = p; in < end; ++in) {
        if (*in == '\r' && (in + 1 == end || in[1] != '\n'))
            continue;
        *out++ = *in;
    }
    bytes.resize(out - begin);
}

namespace {

// The position of the line that is exactly "</c>" at or after `from`, or npos.
std::size_t findClosingLine(std::string_view bytes, std::size_t from) {
    const std::size_t blockStart = from;
    for (;;) {
        const std::size_t hit = bytes.find("</c>", from);
        if (hit == std::string_view::npos)
            return hit;
        // A hit at `from` counts as a line start because callers pass a line's start. A CR after
        // the tag also ends the line, for bytes that were not normalised.
        const bool atLineStart = hit == blockStart || bytes[hit - 1] == '\n';
        const std::size_t after = hit + 4;
        const bool atLineEnd = after == bytes.size() || bytes[after] == '\n' || bytes[after] == '\r';
        if (atLineStart && atLineEnd)
            return hit;
        from = hit + 1;
    }
}

std::size_t nextLineStart(std::string_view bytes, std::size_t pos) {
    const std::size_t lf = bytes.find('\n', pos);
    return lf == std::string_view::npos ? bytes.size() : lf + 1;
}

} // namespace

MassZap parseCatalogue(std::string_view bytes) {
    MassZap entries(1);
    Zap current;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t next = nextLineStart(bytes, pos);
        std::size_t length = next - pos;
        // LF is stripped first and then CR, so lines ending in LF and in CR LF both work.
        if (length > 0 && bytes[pos + length - 1] == '\n')
            --length;
        if (length > 0 && bytes[pos + length - 1] == '\r')
            --length;
        const std::string_view line = bytes.substr(pos, length);
        pos = next;

        if (line.size() < 3 || line[0] != '<' || line[2] != '>')
            continue;
        const char tag = line[1];
        if (tag >= '1' && tag <= '4') {
            const int level = tag - '0';
            current.Names[level] = line.substr(3);
            current.Level = static_cast<std::uint8_t>(level);
        } else if (tag == 'c') {
            const Zap& previous = entries.back();
            // An empty name at or above the entry's level is taken from the previous entry, which
            // is element 0 with empty names for the first block. "<1>A", a block, then "<2>B" and
            // a block give the second entry the names A, B.
            for (int k = 1; k <= current.Level; ++k)
                if (current.Names[k].empty())
                    current.Names[k] = previous.Names[k];
            const std::size_t close = findClosingLine(bytes, pos);
            if (close == std::string_view::npos) {
                // A block with no closing line runs to the end of the bytes.
                current.Content = Article(bytes.substr(pos));
                pos = bytes.size();
            } else {
                current.Content = Article(bytes.substr(pos, close - pos));
                pos = nextLineStart(bytes, close);
            }
            entries.push_back(current);
            current = Zap{};
        }
    }
    return entries;
}

Catalogues LoadCatalogues(const std::vector<DiscSource>& discs) {
    Catalogues catalogues;
    for (const auto& disc : discs)
        catalogues.addDisc(disc.name, readWholeFile(disc.path));
    return catalogues;
}
