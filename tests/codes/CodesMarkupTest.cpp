/*
 * Checks renderCodes, which joins code lines into one text and gives each character a style byte
 * after resolving bold, italic and underline tags. A table of markup cases feeds one parameterized
 * test. That test folds the per-character styles into runs with runsOf and compares them with the
 * expected runs. Three further tests cover an empty input, leaving the input lines untouched, and
 * a large input that has to be rendered in one linear pass.
 */
#include "codes/CodesMarkup.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t P = CodeStylePlain;
constexpr std::uint8_t B = CodeStyleBold;
constexpr std::uint8_t I = CodeStyleItalic;
constexpr std::uint8_t U = CodeStyleUnderline;

struct Run {
    std::string text;
    std::uint8_t style;
    bool operator==(const Run&) const = default;
};

// GoogleTest uses this to print a Run in failure messages. The flag letters are written in B, I, U
// order, and "plain" appears only when the style equals P exactly.
void PrintTo(const Run& run, std::ostream* out) {
    *out << '"' << run.text << "\" " << ((run.style & B) ? "B" : "") << ((run.style & I) ? "I" : "")
         << ((run.style & U) ? "U" : "") << (run.style == P ? "plain" : "");
}

// The rendered text as runs of one style each.
std::vector<Run> runsOf(const RenderedCodes& codes) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < codes.text.size(); ++i) {
        // A new run starts whenever the style changes, so neighbouring characters with the same
        // style merge. For example, text "ab" with styles {B, B} gives one run "ab" with style B.
        // Reading styles[i] needs styles to be at least as long as text; the test asserts this
        // before calling here.
        if (runs.empty() || runs.back().style != codes.styles[i])
            runs.push_back({"", codes.styles[i]});
        runs.back().text += codes.text[i];
    }
    return runs;
}

struct MarkupCase {
    const char* title;
    std::vector<std::string> lines;
    std::vector<Run> shown;
};

// A function-local static builds the table on the first call and returns the same vector to the
// suite instantiation each time after that.
const std::vector<MarkupCase>& markupCases() {
    static const std::vector<MarkupCase> cases = {
        {"boldWordThenItalicWord", {"<b>one</b> then <i>two</i>"}, {{"one", B}, {" then ", P}, {"two", I}}},
        {"boldInsideUnderlineKeepsUnderline", {"<u>a <b>b</b> c</u>"}, {{"a ", U}, {"b", U | B}, {" c", U}}},
        {"boldSpanTakesStyleOfItsFirstCharacter", {"<b>a <u>b</u> c</b>"}, {{"a b c", B}}},
        {"italicSpanTakesStyleOfItsFirstCharacter", {"<i>a <b>b</b> c</i>"}, {{"a b c", I}}},
        {"openingTagWithoutClosingTagEndsThePass",
         {"<b>a</b> <b>b <B>c <i>d</i>"},
         {{"a", B}, {" <b>b <B>c ", P}, {"d", I}}},
        {"closingTagBeforeFirstOpeningStaysVisible", {"x</b> <b>y</b>"}, {{"x</b> ", P}, {"y", B}}},
        {"nestedItalicPairsCloseAtTheFirstClosingTag",
         {"<i>a <i>b</i> c</i>"},
         {{"a <i>b", I}, {" c</i>", P}}},
        {"tagsAreFoundAcrossLineEnds",
         {"x <b>one", "two</b> three"},
         {{"x ", P}, {"one\ntwo", B}, {" three", P}}},
        {"capitalTagsOpenAndCloseAsLowerCaseOnes",
         {"<B>w</b> <b>x</B> <U>y</U> <I>z</i>"},
         {{"w", B}, {" ", P}, {"x", B}, {" ", P}, {"y", U}, {" ", P}, {"z", I}}},
        {"innerSpansAddToOuterUnderline", {"<u><b><i>x</i></b></u>"}, {{"x", U | B | I}}},
        {"outerItalicSpanDropsInnerStyles", {"<i><b><u>x</u></b></i>"}, {{"x", I}}},
        {"lookAlikeTagsStayText", {"<<b>x</b> < b> <bb>"}, {{"<", P}, {"x", B}, {" < b> <bb>", P}}},
        {"emptySpanLeavesNothing", {"a<b></b>c"}, {{"ac", P}}},
        {"linesJoinedByOneLineEnd", {"one", "", "three"}, {{"one\n\nthree", P}}},
    };
    return cases;
}

void PrintTo(const MarkupCase& c, std::ostream* out) {
    *out << c.title;
}

class MarkupTable : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTable, showsTextAndStyles) {
    const MarkupCase& c = GetParam();
    const RenderedCodes codes = renderCodes(c.lines);
    // runsOf reads styles[i] for every character, so the lengths must match first. ASSERT stops
    // the test instead of letting runsOf read past the end.
    ASSERT_EQ(codes.text.size(), codes.styles.size());
    EXPECT_EQ(runsOf(codes), c.shown);
}

// The name generator turns each case's title into its test name, so titles must be unique and
// valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, MarkupTable, ::testing::ValuesIn(markupCases()),
                         [](const ::testing::TestParamInfo<MarkupCase>& info) { return info.param.title; });

TEST(CodesMarkup, noLinesGiveEmptyText) {
    const RenderedCodes codes = renderCodes({});
    EXPECT_TRUE(codes.text.empty());
    EXPECT_TRUE(codes.styles.empty());
}

TEST(CodesMarkup, leavesTheCodeLinesThemselvesUnchanged) {
    const std::vector<std::string> lines = {"<b>x</b>", "<U>y</u>"};
    const std::vector<std::string> before = lines;
    (void)renderCodes(lines);
    EXPECT_EQ(lines, before);
}

TEST(CodesMarkup, rendersManyTaggedLinesInOnePass) {
    // A big game: every line tagged. A pass that erased from the middle of the text would take
    // quadratic time here; the whole run must stay well within the test's time.
    std::vector<std::string> lines(200000, "<b>key</b> <i>value</i> <u>note</u>");
    const RenderedCodes codes = renderCodes(lines);
    // Each line renders to "key value note", which is 14 characters, and one line end joins each
    // pair of lines. So 200000 lines give 200000 × 15 − 1 characters, with no trailing line end.
    ASSERT_EQ(codes.text.size(), 200000u * std::string("key value note\n").size() - 1);
    EXPECT_EQ(codes.text.substr(0, 15), "key value note\n");
    // The last character is the final "e" of "note", which sits inside the underline tag.
    EXPECT_EQ(codes.styles[codes.text.size() - 1], U);
}

} // namespace
