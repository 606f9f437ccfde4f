/*
 * Checks findGameByPrefix, which returns the index of a game whose name begins with the given
 * text, ignoring case, or -1 when none does. The search starts at the second game and wraps around
 * to the first game last. So "a" picks Alpine over Alpha, and only a prefix that Alpine lacks,
 * such as "alph", reaches index 0.
 */
#include "codes/GamePrefix.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes the names by value so that each can be moved into a game record; the record's second
// member is value-initialized.
std::vector<TData> gamesNamed(std::vector<std::string> names) {
    std::vector<TData> games;
    for (std::string& name : names)
        games.push_back({std::move(name), {}});
    return games;
}

struct PrefixCase {
    const char* text;
    int selected;
};

TEST(GamePrefix, searchesFromSecondGameAndLooksAtFirstGameLast) {
    const std::vector<TData> games = gamesNamed({"Alpha", "Beta", "Alpine"});
    // Empty text and text with a leading blank match nothing here, and "alphas" is longer than
    // every name.
    const PrefixCase cases[] = {
        {"a", 2},       {"al", 2}, {"AL", 2},   {"alp", 2}, {"alph", 0}, {"ALPHA", 0},
        {"alphas", -1}, {"b", 1},  {"beta", 1}, {"x", -1},  {"", -1},    {" a", -1},
    };
    for (const PrefixCase& c : cases)
        EXPECT_EQ(findGameByPrefix(games, c.text), c.selected) << '"' << c.text << '"';
}

// The names are given as Windows-1251 bytes, so case folding has to cover letters above the ASCII
// range.
TEST(GamePrefix, comparesCyrillicLettersWithoutCase) {
    // "ёжик", "Ядро", "ЯДЕР" in Windows-1251
    const std::vector<TData> games = gamesNamed({"\xB8\xE6\xE8\xEA", "\xDF\xE4\xF0\xEE", "\xDF\xC4\xC5\xD0"});
    EXPECT_EQ(findGameByPrefix(games, "\xA8\xC6"), 0);     // "ЁЖ"
    EXPECT_EQ(findGameByPrefix(games, "\xFF\xE4\xF0"), 1); // "ядр"
    EXPECT_EQ(findGameByPrefix(games, "\xFF\xE4\xE5"), 2); // "яде"
    EXPECT_EQ(findGameByPrefix(games, "\xFF"), 1);         // "я": the second game comes first
    EXPECT_EQ(findGameByPrefix(games, "\xE6"), -1);        // "ж"
}

TEST(GamePrefix, keepsLeadingBlanksOfNames) {
    const std::vector<TData> games = gamesNamed({"Beta", "  Spaced", "Spaced"});
    // Leading blanks count as part of the name. "  s" matches only the spaced name, while "s"
    // skips it and finds the unspaced one.
    EXPECT_EQ(findGameByPrefix(games, "  s"), 1);
    EXPECT_EQ(findGameByPrefix(games, "s"), 2);
}

TEST(GamePrefix, oneGameOrNoneAtAll) {
    EXPECT_EQ(findGameByPrefix(gamesNamed({"Only"}), "o"), 0);
    // An empty game list gives -1.
    EXPECT_EQ(findGameByPrefix({}, "o"), -1);
}

} // namespace
