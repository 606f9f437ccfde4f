// The article renderer against a plain model of its markup rules, without a phrase and with one.
#include "Invariant.h"
#include "catalogue/ArticleMarkup.h"
#include "platform/CodePage.h"

namespace fuzzchecks {
namespace {

// Bold: "<b>" and the first "</b>" after it make the text between them bold and vanish; the search goes
// on after the run. Italic, in rounds from the top: the first "<i>" and the first "</i>" after it make
// everything from one through the other italic and vanish.
RenderedArticle modelRender(std::string_view joined) {
    RenderedArticle out;
    std::size_t p = 0;
    for (;;) {
        const std::size_t open = findTagIgnoringCase(joined, "<b>", p);
        const std::size_t close =
            open == std::string_view::npos ? open : findTagIgnoringCase(joined, "</b>", open);
        if (close == std::string_view::npos)
            break;
        out.text.append(joined.substr(p, open - p));
        out.styles.resize(out.text.size(), Plain);
        out.text.append(joined.substr(open + 3, close - open - 3));
        out.styles.resize(out.text.size(), Bold);
        p = close + 4;
    }
    out.text.append(joined.substr(p));
    out.styles.resize(out.text.size(), Plain);

    for (;;) {
        const std::size_t open = findTagIgnoringCase(out.text, "<i>", 0);
        const std::size_t close =
            open == std::string_view::npos ? open : findTagIgnoringCase(out.text, "</i>", open);
        if (close == std::string_view::npos)
            break;
        for (std::size_t k = open; k < close + 4; ++k)
            out.styles[k] |= Italic;
        out.text.erase(close, 4);
        out.styles.erase(out.styles.begin() + static_cast<std::ptrdiff_t>(close),
                         out.styles.begin() + static_cast<std::ptrdiff_t>(close + 4));
        out.text.erase(open, 3);
        out.styles.erase(out.styles.begin() + static_cast<std::ptrdiff_t>(open),
                         out.styles.begin() + static_cast<std::ptrdiff_t>(open + 3));
    }
    return out;
}

// Every byte that an occurrence of the phrase covers, letters compared by the Cyrillic upper case
// unless case matters.
std::vector<bool> modelRed(std::string_view text, std::string_view phrase, bool matchCase) {
    std::vector<bool> red(text.size(), false);
    const auto fold = [matchCase](char c) {
        return matchCase ? static_cast<unsigned char>(c) : cp1251::upper(static_cast<unsigned char>(c));
    };
    for (std::size_t at = 0; !phrase.empty() && at + phrase.size() <= text.size(); ++at) {
        std::size_t j = 0;
        while (j < phrase.size() && fold(text[at + j]) == fold(phrase[j]))
            ++j;
        if (j == phrase.size())
            for (std::size_t k = at; k < at + phrase.size(); ++k)
                red[k] = true;
    }
    return red;
}

void checkShape(const RenderedArticle& shown, std::string_view joined) {
    require(shown.styles.size() == shown.text.size(), "one style per byte of text");
    require(shown.text.size() <= joined.size(), "rendering never grows the text");
    require((joined.size() - shown.text.size()) % 7 == 0, "rendering removes tags in pairs of 3 + 4 bytes");
    require(isSubsequence(shown.text, joined), "rendering only removes bytes");
}

} // namespace

void checkArticleMarkup(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes, false);
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const std::string joined = joinLines(lines);

    const RenderedArticle plain = renderArticle(views, nullptr);
    checkShape(plain, joined);
    for (const std::uint8_t style : plain.styles)
        require((style & ~(Bold | Italic)) == 0, "without a phrase nothing is red");
    const RenderedArticle expected = modelRender(joined);
    require(plain.text == expected.text, "the shown text follows the markup rules");
    require(plain.styles == expected.styles, "the styles follow the markup rules");

    const std::string phrase = lines.empty() ? std::string() : lines.front().substr(0, 16);
    for (const bool matchCase : {false, true}) {
        const PhraseMatcher matcher(phrase, matchCase);
        const RenderedArticle coloured = renderArticle(views, &matcher);
        checkShape(coloured, joined);
        require(coloured.text == plain.text, "the phrase changes no text");
        const std::vector<bool> red = modelRed(coloured.text, phrase, matchCase);
        for (std::size_t k = 0; k < coloured.text.size(); ++k) {
            require((coloured.styles[k] & ~Red) == plain.styles[k], "the phrase changes no other style");
            require(((coloured.styles[k] & Red) != 0) == red[k], "every occurrence of the phrase is red");
        }
    }
}

} // namespace fuzzchecks
