/*
 * Implements the plain catalogue reading declared in the header. referenceNormalise cuts and
 * cleans the raw bytes, linesOf splits the result into lines, and referenceRead walks those lines,
 * filling one entry until a "<c>" line completes it. referenceEntriesOf turns the loader's entries
 * into the same plain values, so the two lists compare with ==. operator<< prints either side when
 * a comparison fails.
 */
#include "CatalogueReference.h"

#include <cstddef>
#include <cstdio>

std::string referenceNormalise(std::string_view raw) {
    // find gives npos when there is no 1A, and substr(0, npos) then keeps the whole view.
    raw = raw.substr(0, raw.find('\x1A'));
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (raw[i] != '\r' || (i + 1 < raw.size() && raw[i + 1] == '\n'))
            text += raw[i];
    return text;
}

namespace {

// The lines of a normalised text, where every CR stands before an LF.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        // At most one CR can stand before an LF after normalising, so one pop_back removes the
        // whole line end.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        line.clear();
    }
    // An empty tail adds no line, so "x\n" gives one line, not two.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::vector<ReferenceEntry> referenceRead(std::string_view raw) {
    const std::vector<std::string> lines = linesOf(referenceNormalise(raw));
    std::vector<ReferenceEntry> entries;
    ReferenceEntry current;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Only "<1>".."<4>" and "<c>" are acted on below; a tag line such as "<5>" or "<x>" falls
        // through both branches and is skipped.
        const bool tagLine = line.size() >= 3 && line[0] == '<' && line[2] == '>';
        if (tagLine && line[1] >= '1' && line[1] <= '4') {
            current.level = line[1] - '0';
            current.names[static_cast<std::size_t>(current.level)] = line.substr(3);
        } else if (tagLine && line[1] == 'c') {
            // For example, an entry with only "<2>B" that follows an entry named "A" at level 1
            // gets names[1] = "A"; the first entry has nothing to inherit, so its missing names
            // stay empty.
            if (!entries.empty())
                for (std::size_t k = 1; k <= static_cast<std::size_t>(current.level); ++k)
                    if (current.names[k].empty())
                        current.names[k] = entries.back().names[k];
            // The inner loop leaves i on "</c>", and the outer ++i moves past it; with no "</c>"
            // the article runs to the last line.
            for (++i; i < lines.size() && lines[i] != "</c>"; ++i)
                current.lines.push_back(lines[i]);
            entries.push_back(std::move(current));
            current = ReferenceEntry{};
        }
    }
    return entries;
}

std::vector<ReferenceEntry> referenceEntriesOf(const MassZap& entries) {
    std::vector<ReferenceEntry> plain;
    // Element 0 is left out, so the indices match referenceRead's list.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        ReferenceEntry entry;
        entry.level = entries[i].Level;
        for (std::size_t k = 0; k < entry.names.size(); ++k)
            entry.names[k] = entries[i].Names[k];
        for (const std::string_view line : entries[i].Content.lines())
            entry.lines.emplace_back(line);
        plain.push_back(std::move(entry));
    }
    return plain;
}

namespace {

void printQuoted(std::ostream& out, std::string_view bytes) {
    out << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out << c;
        } else {
            // "\x", two hex digits and the terminating NUL take exactly five chars.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out << escaped;
        }
    }
    out << '"';
}

} // namespace

std::ostream& operator<<(std::ostream& out, const ReferenceEntry& entry) {
    out << "{level " << entry.level << ", names";
    for (const std::string& name : entry.names) {
        out << ' ';
        printQuoted(out, name);
    }
    out << ", " << entry.lines.size() << " lines";
    for (const std::string& line : entry.lines) {
        out << ' ';
        printQuoted(out, line);
    }
    return out << '}';
}
