/*
 * Normalises catalogue bytes in place and parses them into entries whose names and articles are
 * views into those bytes. Normalising copies the kept runs between the bytes found by
 * bytescan::findEndOrLoneCr down over the dropped ones. parseCatalogue reads line by line,
 * collecting level names until a "<c>" line, then jumps over the content block with
 * findClosingLine, which looks only at LF '<' pairs.
 */
#include "catalogue/CatalogueFormat.h"

#include "catalogue/ByteScan.h"

#include <cstring>

std::size_t normaliseCatalogueBytes(char* bytes, std::size_t size) {
    // Copies the runs between the bytes to drop over them; stops at the first 1A.
    std::size_t out = 0, in = 0;
    for (;;) {
        const std::size_t hit = bytescan::findEndOrLoneCr(bytes, size, in);
        // Nothing has been dropped yet while out equals in, so no copy is needed. For "a\rb\r\n":
        // the lone CR at 1 is skipped, then "b\r\n" moves to 1, giving "ab\r\n" of size 4.
        if (out != in)
            std::memmove(bytes + out, bytes + in, hit - in);
        out += hit - in;
        if (hit == size || bytes[hit] == '\x1A')
            return out;
        in = hit + 1; // a CR without LF after it
    }
}

void normaliseCatalogueBytes(std::string& bytes) {
    bytes.resize(normaliseCatalogueBytes(bytes.data(), bytes.size()));
}

namespace {

// The position of the line that is exactly "</c>" at or after `from`, or npos.
std::size_t findClosingLine(std::string_view bytes, std::size_t from) {
    auto closesAt = [&](std::size_t at) {
        if (bytes.size() - at < 4 || bytes.substr(at, 4) != "</c>")
            return false;
        const std::size_t after = at + 4;
        return after == bytes.size() || bytes[after] == '\n' || bytes[after] == '\r';
    };
    // A closing line at `from` follows an LF that lies before `from`, so findPair cannot find it.
    if (from <= bytes.size() && closesAt(from))
        return from;
    for (std::size_t at = from;;) {
        const std::size_t lf = bytescan::findPair(bytes.data(), bytes.size(), at, '\n', '<');
        if (lf == bytes.size())
            return std::string_view::npos;
        if (closesAt(lf + 1))
            return lf + 1;
        // Searching on from the '<' keeps the same pair from being found again.
        at = lf + 1;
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
        if (length > 0 && bytes[pos + length - 1] == '\n')
            --length;
        if (length > 0 && bytes[pos + length - 1] == '\r')
            --length;
        const std::string_view line = bytes.substr(pos, length);
        pos = next;

        // Lines that are no tag, such as text outside a content block, are ignored.
        if (line.size() < 3 || line[0] != '<' || line[2] != '>')
            continue;
        const char tag = line[1];
        // Level is the last level tag read before "<c>"; Names[5] is never set.
        if (tag >= '1' && tag <= '4') {
            const int level = tag - '0';
            current.Names[level] = line.substr(3);
            current.Level = static_cast<std::uint8_t>(level);
        } else if (tag == 'c') {
            const Zap& previous = entries.back();
            // Empty names up to the entry's level take the previous entry's same view; the first
            // entry inherits from the empty element 0.
            for (int k = 1; k <= current.Level; ++k)
                if (current.Names[k].empty())
                    current.Names[k] = previous.Names[k];
            const std::size_t close = findClosingLine(bytes, pos);
            // A block with no closing line takes the rest of the text.
            if (close == std::string_view::npos) {
                current.Content = Article(bytes.substr(pos));
                pos = bytes.size();
            } else {
                current.Content = Article(bytes.substr(pos, close - pos));
                // Parsing resumes after the "</c>" line.
                pos = nextLineStart(bytes, close);
            }
            entries.push_back(current);
            current = Zap{};
        }
    }
    return entries;
}
