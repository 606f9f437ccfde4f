/*
 * Checks that renderArticle turns article lines into one shown text joined by '\n', with one style
 * byte per character. Tags are removed, and bold, italic and red phrase-match bits are added up in
 * that byte. The table cases give lines and an optional phrase. Each test builds a PhraseMatcher
 * only when a phrase is set, and digits turns the style bytes into a string so that a whole
 * article can be compared at once.
 */
#include "catalogue/ArticleMarkup.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct MarkupCase {
    const char* name;
    std::vector<std::string> lines;
    // optional<string>, so "no phrase" (no matcher, nothing red) and an empty phrase are different
    // cases.
    std::optional<std::string> phrase; // colours the phrase when set
    bool matchCase;
    std::string text;   // what is shown, lines separated by '\n'
    // Per character of the shown text, including each '\n'. For example, in rangesRunAcrossLines
    // "011100222", the '\n' after "ab" is inside the bold range and gets 1.
    std::string styles; // one digit per character: 1 bold, 2 italic, 4 red, added up
};

// Each style byte becomes one decimal digit '0'+st. This works because the largest sum, 1+2+4, is
// 7.
std::string digits(const std::vector<std::uint8_t>& styles) {
    std::string s;
    for (auto st : styles)
        s.push_back(static_cast<char>('0' + st));
    return s;
}

class MarkupCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupCases, rendersArticle) {
    const auto& c = GetParam();
    // The views point into c.lines, which GetParam keeps alive for the whole test body.
    std::vector<std::string_view> lines(c.lines.begin(), c.lines.end());
    std::optional<PhraseMatcher> matcher;
    if (c.phrase)
        matcher.emplace(*c.phrase, c.matchCase);
    // A null matcher means no phrase search at all, so no character can get the red bit.
    const auto rendered = renderArticle(lines, matcher ? &*matcher : nullptr);
    EXPECT_EQ(rendered.text, c.text);
    EXPECT_EQ(digits(rendered.styles), c.styles);
}

// Example boldRangesDoNotNest: the first <b> pairs with the first </b>. So "1<b>2" (five
// characters, the inner tag kept as text) is bold, and "3</b>" is plain.
const MarkupCase markupCases[] = {
    {"plainText", {"ab", "c"}, {}, false, "ab\nc", "0000"},
    {"boldRange", {"a<b>bc</b>d"}, {}, false, "abcd", "0110"},
    {"capitalTags", {"<B>x</B><I>y</i>"}, {}, false, "xy", "12"},
    {"boldWithoutClosingStaysText", {"a<b>b"}, {}, false, "a<b>b", "00000"},
    {"strayClosingTagsStayText", {"a</b></i>b"}, {}, false, "a</b></i>b", "0000000000"},
    {"boldRangesDoNotNest", {"<b>1<b>2</b>3</b>"}, {}, false, "1<b>23</b>", "1111100000"},
    {"italicRangesResolveNesting", {"<i>1<i>2</i>3</i>"}, {}, false, "123", "222"},
    {"leftoverItalicOpeningStaysInsideRun", {"<i>1<i>2</i>3"}, {}, false, "1<i>23", "222220"},
    {"rangesRunAcrossLines", {"a<b>b", "c</b>d", "<i>e", "f</i>"}, {}, false, "ab\ncd\ne\nf", "011100222"},
    {"italicInsideBoldIsBoldItalic", {"<b>x<i>y</i>z</b>"}, {}, false, "xyz", "131"},
    {"boldInsideItalicIsBoldItalic", {"<i>x<b>y</b>z</i>"}, {}, false, "xyz", "232"},
    {"tagsFormedByRemovedTagsCount", {"<<i>i>x</i>"}, {}, false, "<i>x", "0222"},
    {"overlappingPhrasesAreAllRed", {"xaaay"}, std::string("aa"), false, "xaaay", "04440"},
    {"phraseIgnoresCase", {"Ab ab AB"}, std::string("ab"), false, "Ab ab AB", "44044044"},
    {"phraseWithCaseMatchesExactly", {"Ab ab AB"}, std::string("ab"), true, "Ab ab AB", "00044000"},
    {"redKeepsBoldAndItalic", {"<b>ab</b><i>c</i>"}, std::string("bc"), false, "abc", "156"},
    {"phraseIsLookedForAfterTagsAreRemoved", {"a<b>b</b>"}, std::string("ab"), false, "ab", "45"},
    {"emptyPhraseColoursNothing", {"ab"}, std::string(""), false, "ab", "00"},
};

INSTANTIATE_TEST_SUITE_P(Article, MarkupCases, ::testing::ValuesIn(markupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArticleMarkup, cyrillicPhraseIgnoresCase) {
    // "Игра игра" in Windows-1251, phrase "ИГРА"
    const std::string text = "\xC8\xE3\xF0\xE0 \xE8\xE3\xF0\xE0";
    const PhraseMatcher phrase("\xC8\xC3\xD0\xC0", false);
    const auto rendered = renderArticle({text}, &phrase);
    // Both four-letter words are red; the blank at index 4 is not.
    EXPECT_EQ(digits(rendered.styles), "444404444");
}

TEST(ArticleMarkup, manyTagsInALargeArticle) {
    std::vector<std::string> storage;
    for (int i = 0; i < 4000; ++i)
        storage.push_back("word <b>bold</b> and <i>italic</i> text");
    std::vector<std::string_view> lines(storage.begin(), storage.end());
    const auto rendered = renderArticle(lines, nullptr);
    // Each line becomes the 25 characters of "word bold and italic text" once its four tags are
    // gone. The 4000 lines are joined by 3999 '\n'.
    EXPECT_EQ(rendered.text.size(), 4000u * std::string("word bold and italic text").size() + 3999u);
    EXPECT_EQ(rendered.text.find('<'), std::string::npos);
    // Index 5 is the 'b' of "bold" after "word ", and index 14 is the 'i' of "italic".
    EXPECT_EQ(rendered.styles[5], Bold);
    EXPECT_EQ(rendered.styles[14], Italic);
}

} // namespace
