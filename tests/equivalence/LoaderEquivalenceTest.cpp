#include "CatalogueReference.h"
#include "CorpusGenerator.h"
#include "TestFiles.h"
#include "catalogue/CatalogueFormat.h"
#include "catalogue/CatalogueLoad.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace {

// Generated catalogues, and the same with lone CRs, LF-only line ends, end-of-file bytes, closing lines
// that do not close, and files cut inside a block, written to disk and loaded as the program loads them.
TEST(LoaderEquivalence, loadedFilesHoldTheEntriesOfThePlainReading) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CorpusOptions options;
    options.discs = 3;
    options.entriesPerDisc = 200;
    options.articleBytes = 500;
    std::mt19937 rng(5);
    std::vector<DiscSource> discs;
    std::vector<std::string> texts;
    for (int variant = 0; variant < 24; ++variant) {
        std::string text = corpus::catalogueText(options, 1 + variant % options.discs);
        if (variant > 0) {
            static const char* const inserts[] = {"\r",        "\r",        "\n",       "\x1A", "\n</C>\r\n",
                                                  "\n </c>\n", "\n</c> \n", "\r\n</c>", "<c>",  "\r\r\n"};
            const int edits = 1 + static_cast<int>(rng() % 40);
            for (int e = 0; e < edits; ++e) {
                const char* insert = inserts[rng() % (variant % 2 ? std::size(inserts) : 3)];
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
        const auto expected = referenceRead(texts[d]);
        ASSERT_EQ(referenceEntriesOf(catalogues[d + 1]), expected) << "variant " << d;
        entries += expected.size();
    }
    EXPECT_GT(entries, 2000u);
}

} // namespace

namespace {

// Every disc of the catalogues as plain values: name, and per entry its level, names and article bytes.
struct PlainDisc {
    std::string name;
    std::vector<std::tuple<int, std::vector<std::string>, std::string>> entries;
    bool operator==(const PlainDisc&) const = default;
};

std::vector<PlainDisc> plainDiscs(const Catalogues& catalogues) {
    std::vector<PlainDisc> discs;
    for (std::size_t d = 1; d <= catalogues.discCount(); ++d) {
        PlainDisc disc{std::string(catalogues.discName(d)), {}};
        EXPECT_TRUE(catalogues[d][0].Content.isNull());
        for (std::size_t i = 1; i < catalogues[d].size(); ++i) {
            const Zap& zap = catalogues[d][i];
            disc.entries.emplace_back(zap.Level, std::vector<std::string>(zap.Names.begin(), zap.Names.end()),
                                      std::string(zap.Content.bytes()));
        }
        discs.push_back(std::move(disc));
    }
    return discs;
}

// A folder of generated discs mixed with odd ones: an empty file, a folder and a named pipe in place of a
// file, a file that is not there, a file cut inside a block, an end-of-file byte, a line of 3 MB and a
// file larger than the loader's blocks of 64 MB.
class ThreadedLoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        CorpusOptions options;
        options.discs = 40;
        options.entriesPerDisc = 60;
        options.articleBytes = 700;
        auto add = [&](const std::string& name, const std::string& text) {
            const std::string path = dir_.filePath(QString::fromStdString(name + ".gdf")).toStdString();
            writeBytes(path, text);
            discs_.push_back({name, path});
        };
        for (int d = 1; d <= options.discs; ++d) {
            const std::string name = "CD " + std::to_string(d) + ")";
            std::string text = corpus::catalogueText(options, d);
            switch (d % 10) {
            case 3:
                add(name + " empty", "");
                break;
            case 5:
                text.resize(text.size() / 2); // cut inside a block
                break;
            case 7:
                text.insert(text.size() / 3, "\x1A");
                break;
            case 9:
                text.insert(text.find("<c>\r\n") + 5, std::string(3u << 20, 'x') + "\r\n");
                break;
            }
            add(name, text);
        }
        const std::string folder = dir_.filePath("CD 0) folder.gdf").toStdString();
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        discs_.insert(discs_.begin() + 4, {"CD 0) folder", folder});
        const std::string pipe = dir_.filePath("CD 0) pipe.gdf").toStdString();
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        discs_.insert(discs_.begin() + 11, {"CD 0) pipe", pipe});
        discs_.insert(discs_.begin() + 17, {"CD 0) missing", dir_.filePath("missing.gdf").toStdString()});
        add("CD 99) large", "<1>Large\r\n<c>\r\n" + std::string(65u << 20, 'y') +
                                "\r\n</c>\r\n<1>After\r\n<c>\r\nz\r\n</c>\r\n");
        std::swap(discs_[20], discs_.back()); // the large file in the middle
    }

    QTemporaryDir dir_;
    std::vector<DiscSource> discs_;
};

TEST_F(ThreadedLoad, givesTheCataloguesOfTheSequentialLoad) {
    const Catalogues sequential = LoadCatalogues(discs_, 1);
    const auto expected = plainDiscs(sequential);
    ASSERT_EQ(expected.size(), discs_.size());
    std::size_t empty = 0;
    for (const auto& disc : expected)
        empty += disc.entries.empty();
    EXPECT_EQ(empty, 7u); // the four empty files, the folder, the pipe and the missing file
    for (unsigned threads : {2u, 3u, 8u, 100u}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        const Catalogues threaded = LoadCatalogues(discs_, threads);
        EXPECT_EQ(threaded.byteCount(), sequential.byteCount());
        EXPECT_EQ(threaded.entryCount(), sequential.entryCount());
        EXPECT_EQ(plainDiscs(threaded), expected);
    }
    // And the plain reading of the rules agrees disc by disc; what is not a file gives no entries.
    for (std::size_t d = 0; d < discs_.size(); ++d) {
        if (!std::filesystem::is_regular_file(discs_[d].path)) {
            EXPECT_EQ(sequential[d + 1].size(), 1u) << discs_[d].name;
            continue;
        }
        std::ifstream file(discs_[d].path, std::ios::binary);
        const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_EQ(referenceEntriesOf(sequential[d + 1]), referenceRead(raw)) << discs_[d].name;
    }
}

TEST_F(ThreadedLoad, earlyLoadGivesTheCataloguesOfTheStartUpsList) {
    // The early load lists the folder itself, as the start-up does: the regular files, newest first.
    const std::vector<DiscSource> listed = listDiscs(dir_.path().toStdString());
    ASSERT_EQ(listed.size(), discs_.size() - 3);
    const auto expected = plainDiscs(LoadCatalogues(listed, 1));
    {
        EarlyLoad early(dir_.path().toStdString());
        EXPECT_EQ(plainDiscs(early.take(listed)), expected);
    }
    // The start-up's list differs from the early one (here a disc less, as when a file went away
    // meanwhile): the discs of the start-up's list are loaded.
    {
        EarlyLoad early(dir_.path().toStdString());
        std::vector<DiscSource> fewer = listed;
        fewer.erase(fewer.begin() + 2);
        const auto got = plainDiscs(early.take(fewer));
        ASSERT_EQ(got.size(), fewer.size());
        EXPECT_EQ(got, plainDiscs(LoadCatalogues(fewer, 1)));
    }
    // Dropped unused, it waits for its threads.
    { EarlyLoad unused(dir_.path().toStdString()); }
}

} // namespace
