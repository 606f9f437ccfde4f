/*
 * Checks readCodesDatabase, which splits a codes file into TData games, each with a Name and its
 * Codes lines. The result holds one entry per completed game plus a spare last entry with no
 * codes, holding any name line read after the final block. Either case of "<c>" opens a block, and
 * either case of "</c>" closes it. Byte 26 ends the file, even inside a block or a line. A lone CR
 * stays in the text, and a block still open at the end counts as a game.
 */
#include "codes/CodesDatabase.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ExpectedGame {
    std::string name;
    std::vector<std::string> codes;
};

struct LoaderCase {
    const char* title;
    std::string bytes;
    std::vector<ExpectedGame> games; // the completed games
    std::string spareName;           // the name left on the spare entry
};

// Each '\n' is preceded by '\r'; "a\nb" becomes "a\r\nb".
std::string withCrLf(std::string text) {
    std::string result;
    for (char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

const std::vector<LoaderCase>& loaderCases() {
    // Example byte26InsideBlockEndsIt: "y\x1az" keeps only "y", and the block ends there as a
    // game. Example nameAfterLastBlockMakesNoGame: "Orphan" lands on the spare entry.
    static const std::vector<LoaderCase> cases = {
        {"eitherClosingFormClosesEitherOpening",
         "<1>A\n<c>\nx\n</C>\n<1>B\n<C>\ny\n</c>\n",
         {{"A", {"x"}}, {"B", {"y"}}},
         ""},
        {"nameLineGivesNameAndTagAloneGivesEmptyName",
         "<1>Game A\n<c>\n</c>\n<1>\n<c>\n</c>\n<c>\nno name line\n</c>\n",
         {{"Game A", {}}, {"", {}}, {"", {"no name line"}}},
         ""},
        {"secondNameLineBeforeBlockReplacesFirst",
         "<1>First\n<1>Second\n<c>\nx\n</c>\n",
         {{"Second", {"x"}}},
         ""},
        {"nameAfterLastBlockMakesNoGame",
         "<1>A\n<c>\nx\n</c>\n<1>Orphan\nloose text\n",
         {{"A", {"x"}}},
         "Orphan"},
        {"closingLineWithBlanksIsCodeLine",
         "<1>A\n<c>\n</c> \n</c >\n </c>\n</C>\n",
         {{"A", {"</c> ", "</c >", " </c>"}}},
         ""},
        {"textAfterOpeningTagIsIgnored", "<1>A\n<c>lost text\nkept\n</c>\n", {{"A", {"kept"}}}, ""},
        {"nameLikeLineInsideBlockIsCodeLine",
         "<1>A\n<c>\n<1>Not a game\n<c>\n\nab\n</c>\n",
         {{"A", {"<1>Not a game", "<c>", "", "ab"}}},
         ""},
        {"leadingBlanksOfNameAndCodeKept",
         "<1>  Spaced\n<c>\n   indented\n</c>\n",
         {{"  Spaced", {"   indented"}}},
         ""},
        {"byte26EndsTheFile", "<1>A\n<c>\nx\n</c>\n\x1a<1>B\n<c>\ny\n</c>\n", {{"A", {"x"}}}, ""},
        {"byte26InsideBlockEndsIt", "<1>A\n<c>\nx\ny\x1az\n</c>\n", {{"A", {"x", "y"}}}, ""},
        {"crLfLinesReadAsLfLines",
         withCrLf("<1>A\n<c>\nx\n\n</c>\n<1>B\n<C>\ny\n</C>\n"),
         {{"A", {"x", ""}}, {"B", {"y"}}},
         ""},
        {"loneCrStaysInLine", "<1>A\r1\n<c>\nx\ry\n</c>\n", {{"A\r1", {"x\ry"}}}, ""},
        {"lastLineWithoutLineEndCounts", "<1>A\r\n<c>\r\nx\r\n</c>", {{"A", {"x"}}}, ""},
        {"unterminatedBlockAtEndCountsAsGame",
         "<1>A\n<c>\nx\n</c>\n<1>B\n<c>\ny\nz",
         {{"A", {"x"}}, {"B", {"y", "z"}}},
         ""},
        {"unterminatedEmptyBlockAtEndCountsAsGame", "<1>A\n<c>\n", {{"A", {}}}, ""},
        {"emptyFileHasNoGame", "", {}, ""},
        {"fileWithoutBlockHasNoGame", "<1>Lonely\n", {}, "Lonely"},
        {"linesOutsideBlocksThatAreNoTagLinesAreSkipped",
         "ab\n<1\n<2>two\n<b>bold</b>\n x<1>y\n<1>A\n<c>\nx\n</c>\n",
         {{"A", {"x"}}},
         ""},
    };
    return cases;
}

// gtest prints the case's title when a case fails, instead of its raw bytes.
void PrintTo(const LoaderCase& c, std::ostream* out) {
    *out << c.title;
}

class LoaderTable : public ::testing::TestWithParam<LoaderCase> {};

TEST_P(LoaderTable, readsGamesAsExpected) {
    const LoaderCase& c = GetParam();
    const std::vector<TData> games = readCodesDatabase(c.bytes);
    // One entry per expected game plus the spare.
    ASSERT_EQ(games.size(), c.games.size() + 1) << "games + 1 entries";
    for (std::size_t k = 0; k < c.games.size(); ++k) {
        EXPECT_EQ(games[k].Name, c.games[k].name) << "game " << k;
        EXPECT_EQ(games[k].Codes, c.games[k].codes) << "game " << k;
    }
    // The spare keeps the last name line not followed by a block, or stays empty when there was
    // none.
    EXPECT_EQ(games.back().Name, c.spareName);
    EXPECT_TRUE(games.back().Codes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderTable, ::testing::ValuesIn(loaderCases()),
                         [](const ::testing::TestParamInfo<LoaderCase>& info) { return info.param.title; });

TEST(CodesDatabase, readsLinesOfAnyLength) {
    const std::string longLine(200000, 'x');
    const std::string longName(100000, 'n');
    // A 100000-byte name and a 200000-byte code line must come back whole.
    const std::vector<TData> games = readCodesDatabase("<1>" + longName + "\n<c>\n" + longLine + "\n</c>\n");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].Name, longName);
    ASSERT_EQ(games[0].Codes.size(), 1u);
    EXPECT_EQ(games[0].Codes[0], longLine);
}

TEST(CodesDatabase, keepsWindows1251BytesAndNulsAsTheyAre) {
    const std::string name = "\xB8\xE6\xE8\xEA \xC0\x98";
    // The (pointer, 3) constructor keeps the NUL that a plain literal would end at. The code line
    // also carries a 0xFF byte.
    const std::string code = std::string("a\0b", 3) + "\xFF";
    const std::vector<TData> games = readCodesDatabase("<1>" + name + "\r\n<c>\r\n" + code + "\r\n</c>\r\n");
    ASSERT_EQ(games.size(), 2u);
    // High bytes and the embedded NUL come back exactly as they were in the file.
    EXPECT_EQ(games[0].Name, name);
    ASSERT_EQ(games[0].Codes.size(), 1u);
    EXPECT_EQ(games[0].Codes[0], code);
}

} // namespace
