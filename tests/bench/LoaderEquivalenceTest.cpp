/*
 * Cross-checks the catalogue loader against plainRead, a direct line-by-line reading of the file
 * format. Twenty-four generated catalogues are written to disk, all but the first damaged by
 * random inserts and some cut short. They are loaded together with LoadCatalogues, and each disc's
 * entries from index 1 on must equal plainRead's entries for the same bytes.
 */
#include "catalogue/CatalogueFile.h"
#include "CorpusGenerator.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// names has slots indexed by level; plainRead leaves slot 0 empty. lines holds the text between
// <c> and </c>.
struct PlainEntry {
    std::vector<std::string> names; // 1..4
    int level = 0;
    std::vector<std::string> lines;
    bool operator==(const PlainEntry&) const = default;
};

// The file format read line by line as its rules say.
std::vector<PlainEntry> plainRead(std::string raw) {
    // Everything from the first 0x1A byte on is dropped.
    if (const auto eof = raw.find('\x1A'); eof != std::string::npos)
        raw.resize(eof);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else if (raw[i] != '\r') {
            line.push_back(raw[i]);
        }
    }
    // A last line without a line end still counts unless it is empty.
    if (!line.empty())
        lines.push_back(line);

    std::vector<PlainEntry> entries;
    PlainEntry current;
    current.names.assign(5, "");
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string& text = lines[l];
        // Only lines shaped <x>... are tags. <1> to <4> set the name at that level and make it
        // current, and <c> opens content. Anything else, such as <C> or an indented </c>, is
        // skipped.
        if (text.size() < 3 || text[0] != '<' || text[2] != '>')
            continue;
        if (text[1] >= '1' && text[1] <= '4') {
            current.level = text[1] - '0';
            current.names[static_cast<std::size_t>(current.level)] = text.substr(3);
        } else if (text[1] == 'c') {
            // Names still empty at levels up to the current one come from the previous entry: an
            // entry with only a <2> line takes the previous entry's level-1 name.
            for (int k = 1; k <= current.level; ++k)
                if (current.names[static_cast<std::size_t>(k)].empty() && !entries.empty())
                    current.names[static_cast<std::size_t>(k)] =
                        entries.back().names[static_cast<std::size_t>(k)];
            // Content runs to a line that is exactly </c>, or to the end of the file, so a cut
            // file still yields its last entry.
            while (++l < lines.size() && lines[l] != "</c>")
                current.lines.push_back(lines[l]);
            entries.push_back(current);
            current = PlainEntry();
            current.names.assign(5, "");
        }
    }
    return entries;
}

// The loaded disc's entries from index 1 on, in plainRead's shape.
std::vector<PlainEntry> loaded(const MassZap& disc) {
    std::vector<PlainEntry> entries;
    for (std::size_t i = 1; i < disc.size(); ++i) {
        PlainEntry e;
        e.level = disc[i].Level;
        for (std::size_t k = 0; k <= 4; ++k)
            e.names.emplace_back(disc[i].Names[k]);
        for (auto line : disc[i].Content.lines())
            e.lines.emplace_back(line);
        entries.push_back(e);
    }
    return entries;
}

// Generated catalogues, and the same with lone CRs, LF-only line ends, end-of-file bytes, closing lines
// that do not close, and files cut inside a block, written to disk and loaded as the program loads them.
TEST(LoaderEquivalence, loadedFilesHoldTheEntriesOfThePlainReading) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CorpusOptions options;
    options.discs = 3;
    options.entriesPerDisc = 200;
    options.articleBytes = 500;
    // A fixed seed gives the same damage on every run.
    std::mt19937 rng(5);
    std::vector<DiscSource> discs;
    std::vector<std::string> texts;
    // Variant 0 stays intact. Odd variants draw from all ten inserts, even ones only from the
    // first three (lone CRs and an LF), and every fifth variant is also cut at a random length.
    for (int variant = 0; variant < 24; ++variant) {
        std::string text = corpus::catalogueText(options, 1 + variant % options.discs);
        if (variant > 0) {
            static const char* const inserts[] = {"\r",        "\r",        "\n",       "\x1A", "\n</C>\r\n",
                                                  "\n </c>\n", "\n</c> \n", "\r\n</c>", "<c>",  "\r\r\n"};
            const int edits = 1 + static_cast<int>(rng() % 40);
            for (int e = 0; e < edits; ++e) {
                const char* insert = inserts[rng() % (variant % 2 ? std::size(inserts) : 3)];
                // Three of four chosen 0x1A inserts are skipped, so fewer files lose their tail
                // early.
                if (insert[0] == '\x1A' && rng() % 4)
                    continue;
                text.insert(rng() % (text.size() + 1), insert);
            }
            if (variant % 5 == 0)
                text.resize(rng() % text.size());
        }
        const std::string path = dir.filePath(QString("CD %1) Test.gdf").arg(variant)).toStdString();
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        discs.push_back({"CD " + std::to_string(variant) + ")", path});
        texts.push_back(std::move(text));
    }
    const Catalogues catalogues = LoadCatalogues(discs);
    ASSERT_EQ(catalogues.discCount(), texts.size());
    std::size_t entries = 0;
    for (std::size_t d = 0; d < texts.size(); ++d) {
        const auto expected = plainRead(texts[d]);
        // The catalogues are indexed from 1, so variant d sits at d + 1.
        ASSERT_EQ(loaded(catalogues[d + 1]), expected) << "variant " << d;
        entries += expected.size();
    }
    // Over 2000 entries in total shows the damage did not empty most files.
    EXPECT_GT(entries, 2000u);
}

} // namespace
