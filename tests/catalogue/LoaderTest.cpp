/*
 * Checks the catalogue loader: normaliseCatalogueBytes cleans the bytes, then parseCatalogue reads
 * "<n>" level lines and "<c>"…"</c>" article blocks into a MassZap. Slot 0 is an empty
 * placeholder. Each later slot holds Names[1..4], Level and the article lines, with unnamed levels
 * filled in from the previous entry. The table covers line ends, byte 0x1A, blocks left open,
 * level 0 and lines that are ignored. Further tests cover size, long lines, CRLF joining and a
 * missing file in LoadCatalogues.
 */
#include "catalogue/CatalogueFormat.h"
#include "catalogue/CatalogueLoad.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct Expected {
    std::vector<std::string> names; // Names[1..4]
    int level;
    std::vector<std::string> lines;
};

MassZap parse(std::string text) {
    // The static vector outlives the call, so the bytes each returned MassZap views remain alive
    // while the test checks it.
    static std::vector<std::string> keep; // the entries refer to the bytes
    // The clean-up runs before the text is kept, so the parser reads and views the cleaned bytes.
    normaliseCatalogueBytes(text);
    keep.push_back(std::move(text));
    return parseCatalogue(keep.back());
}

void expectEntries(const MassZap& entries, const std::vector<Expected>& expected) {
    // One slot more than entries, for the placeholder at index 0.
    ASSERT_EQ(entries.size(), expected.size() + 1);
    EXPECT_TRUE(entries[0].Content.isNull());
    EXPECT_EQ(entries[0].Level, 0);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        const Zap& e = entries[i + 1];
        EXPECT_EQ(e.Level, expected[i].level);
        for (std::size_t k = 1; k <= 4; ++k)
            EXPECT_EQ(e.Names[k], k <= expected[i].names.size() ? expected[i].names[k - 1] : "");
        EXPECT_TRUE(e.Names[5].empty());
        ASSERT_FALSE(e.Content.isNull());
        const auto lines = e.Content.lines();
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected[i].lines);
    }
}

TEST(Loader, readsTheExampleWithNameInheritance) {
    // Beta takes Games and Action from Alpha's entry. Sports at level 2 leaves Names[3] empty
    // instead of keeping "Alpha".
    const auto entries = parse("<1>Games\r\n<2>Action\r\n<3>Alpha\r\n<c>\r\nfirst\r\n</c>\r\n"
                               "<3>Beta\r\n<c>\r\nsecond\r\n</c>\r\n"
                               "<2>Sports\r\n<c>\r\n</c>\r\n");
    expectEntries(entries, {{{"Games", "Action", "Alpha"}, 3, {"first"}},
                            {{"Games", "Action", "Beta"}, 3, {"second"}},
                            {{"Games", "Sports"}, 2, {}}});
}

struct Case {
    const char* name;
    std::string text;
    std::vector<Expected> expected;
};

class LoaderCases : public ::testing::TestWithParam<Case> {};

TEST_P(LoaderCases, readsEntries) {
    expectEntries(parse(GetParam().text), GetParam().expected);
}

// Example lastLevelLineDecidesTheLevel: "<3>Deep" then "<1>Top" before one block gives names Top,
// "", Deep at level 1. A shallower line does not clear a deeper name read before it.
const Case cases[] = {
    {"emptyBlockGivesArticleWithoutLines", "<1>A\r\n<c>\r\n</c>\r\n", {{{"A"}, 1, {}}}},
    {"capitalOrIndentedClosingLineIsText",
     "<1>A\r\n<c>\r\n</C>\r\n </c>\r\n</c> \r\nx\r\n</c>\r\n",
     {{{"A"}, 1, {"</C>", " </c>", "</c> ", "x"}}}},
    {"levelFiveAndCapitalOpeningAreIgnored",
     "<1>A\r\n<5>Five\r\n<C>\r\n<c>\r\ntext\r\n</c>\r\n",
     {{{"A"}, 1, {"text"}}}},
    {"emptyNameIsFilledFromPreviousEntry",
     "<1>G\r\n<2>S\r\n<3>T\r\n<c>\r\n</c>\r\n<3>\r\n<c>\r\n</c>\r\n",
     {{{"G", "S", "T"}, 3, {}}, {{"G", "S", "T"}, 3, {}}}},
    {"blockWithoutLevelLinesIsLevelZero",
     "<c>\r\nloose\r\n</c>\r\n<2>B\r\n<c>\r\n</c>\r\n",
     {{{}, 0, {"loose"}}, {{"", "B"}, 2, {}}}},
    {"levelZeroEntryLeavesNothingToInherit",
     "<1>G\r\n<c>\r\n</c>\r\n<c>\r\n</c>\r\n<2>S\r\n<c>\r\n</c>\r\n",
     {{{"G"}, 1, {}}, {{}, 0, {}}, {{"", "S"}, 2, {}}}},
    {"trailingBlanksStayInNames", "<1>Name  \r\n<c>\r\n</c>\r\n", {{{"Name  "}, 1, {}}}},
    {"lastLevelLineDecidesTheLevel", "<3>Deep\r\n<1>Top\r\n<c>\r\n</c>\r\n", {{{"Top", "", "Deep"}, 1, {}}}},
    {"linesInsideBlockAreNeverClassified",
     "<1>A\r\n<c>\r\n<2>Not a level\r\n<c>\r\n</c>\r\n",
     {{{"A"}, 1, {"<2>Not a level", "<c>"}}}},
    {"lfLineEnds", "<1>A\n<c>\nx\ny\n</c>\n", {{{"A"}, 1, {"x", "y"}}}},
    {"loneCarriageReturnIsDropped", "<1>A\rB\r\n<c>\r\nx\ry\r\n</c>\r", {{{"AB"}, 1, {"xy"}}}},
    {"byte1AEndsTheFile",
     std::string("<1>A\r\n<c>\r\nx\r\n</c>\r\n<1>B\x1A\r\n<c>\r\n</c>\r\n"),
     {{{"A"}, 1, {"x"}}}},
    {"closingLineAtEndWithoutLineBreak", "<1>A\r\n<c>\r\nx\r\n</c>", {{{"A"}, 1, {"x"}}}},
    {"openBlockAtEndKeepsPartialArticle",
     "<1>A\r\n<c>\r\nfirst\r\nsecond",
     {{{"A"}, 1, {"first", "second"}}}},
    {"levelLinesAfterLastBlockAreDropped", "<1>A\r\n<c>\r\n</c>\r\n<1>B\r\n<2>C\r\n", {{{"A"}, 1, {}}}},
    {"levelLinesWithoutBlockGiveNoEntry", "<1>A\r\n<2>B\r\n", {}},
    {"shortAndOtherLinesAreSkipped",
     "ab\r\n\r\n<x>y\r\nplain text\r\n<1>A\r\n<c> ignored\r\n</c>\r\n",
     {{{"A"}, 1, {}}}},
    {"emptyFile", "", {}},
    {"nulBytesAreText", "<1>A\0B\r\n<c>\r\nx\0y\r\n</c>\r\n"s, {{{"A\0B"s}, 1, {"x\0y"s}}}},
};

INSTANTIATE_TEST_SUITE_P(Rules, LoaderCases, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Loader, arrayHoldsEntriesPlusOne) {
    for (int count : {3, 9, 10, 20}) {
        std::string text = "<1>Top\r\n";
        for (int i = 0; i < count; ++i)
            text += "<2>T" + std::to_string(i) + "\r\n<c>\r\nline\r\n</c>\r\n";
        // The array length is the entry count plus one for each of these counts.
        EXPECT_EQ(parse(text).size(), static_cast<std::size_t>(count) + 1);
    }
}

TEST(Loader, hasNoLineLengthLimit) {
    const std::string longName(100000, 'N');
    const std::string longLine(300000, 'x');
    // A name of 100000 bytes and an article line of 300000 bytes must come back whole.
    const auto entries = parse("<1>" + longName + "\r\n<c>\r\n" + longLine + "\r\n</c>\r\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Names[1], longName);
    EXPECT_EQ(entries[1].Content.lines().at(0), longLine);
}

TEST(Loader, joinedArticleEndsEveryLineWithCrLf) {
    const auto entries = parse("<1>A\n<c>\nx\ny\n</c>\n");
    // LF-ended lines come back from joined() each followed by CRLF, the last one included.
    EXPECT_EQ(entries[1].Content.joined(), "x\r\ny\r\n");
}

TEST(Loader, missingFileGivesDiscWithoutEntries) {
    // A file that cannot be read still gives a disc. Its name is kept, and its array holds only
    // the placeholder; discs are numbered from 1.
    const auto catalogues = LoadCatalogues({{"CD 1) Missing", "/nonexistent/CD 1) Missing.gdf"}});
    ASSERT_EQ(catalogues.discCount(), 1u);
    EXPECT_EQ(catalogues[1].size(), 1u);
    EXPECT_EQ(catalogues.discName(1), "CD 1) Missing");
}

} // namespace
