// Plain models of the two markup renderers, shared by the checks that render articles and code lines.
#include "MarkupModel.h"

#include "Invariant.h"
#include "textfiles/CodePage.h"

namespace fuzzchecks {

namespace {

// Takes the opening tag at `open` (3 bytes) and the closing tag at `close` (4 bytes) out of the text and
// its styles.
template <class Rendered> void removeTagPair(Rendered& out, std::size_t open, std::size_t close) {
    out.text.erase(close, 4);
    out.styles.erase(out.styles.begin() + static_cast<std::ptrdiff_t>(close),
                     out.styles.begin() + static_cast<std::ptrdiff_t>(close + 4));
    out.text.erase(open, 3);
    out.styles.erase(out.styles.begin() + static_cast<std::ptrdiff_t>(open),
                     out.styles.begin() + static_cast<std::ptrdiff_t>(open + 3));
}

} // namespace

// Bold: "<b>" and the first "</b>" after it make the text between them bold and vanish; the search goes
// on after the run. Italic, in rounds from the top: the first "<i>" and the first "</i>" after it make
// everything from one through the other italic and vanish.
RenderedArticle modelRenderArticle(std::string_view joined) {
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
        removeTagPair(out, open, close);
    }
    return out;
}

// Every byte that an occurrence of the phrase covers, letters compared by the Cyrillic upper case
// unless case matters.
std::vector<bool> modelRedBytes(std::string_view text, std::string_view phrase, bool matchCase) {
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

void checkRenderedShape(const RenderedArticle& shown, std::string_view joined) {
    require(shown.styles.size() == shown.text.size(), "one style per byte of text");
    require(shown.text.size() <= joined.size(), "rendering never grows the text");
    require((joined.size() - shown.text.size()) % 7 == 0, "rendering removes tags in pairs of 3 + 4 bytes");
    require(isSubsequence(shown.text, joined), "rendering only removes bytes");
}

// Underline, then bold, then italic: each pass from the top finds an opening tag and the closing tag
// after it; the span between takes the style of the opening tag's first character plus the kind's,
// the tags vanish, and the pass goes on after the span; it ends at the first opening tag without a
// closing one.
RenderedCodes modelRenderCodes(std::string_view joined) {
    RenderedCodes out{std::string(joined), std::vector<std::uint8_t>(joined.size(), CodeStylePlain)};
    const std::pair<char, CodeStyle> kinds[] = {
        {'u', CodeStyleUnderline}, {'b', CodeStyleBold}, {'i', CodeStyleItalic}};
    for (const auto& [letter, style] : kinds) {
        const std::string opening{'<', letter, '>'};
        const std::string closing{'<', '/', letter, '>'};
        std::size_t position = 0;
        for (;;) {
            const std::size_t open = findTagIgnoringCase(out.text, opening, position);
            const std::size_t close =
                open == std::string::npos ? open : findTagIgnoringCase(out.text, closing, open);
            if (close == std::string::npos)
                break;
            const auto spanStyle = static_cast<std::uint8_t>(out.styles[open] | style);
            for (std::size_t k = open + 3; k < close; ++k)
                out.styles[k] = spanStyle;
            removeTagPair(out, open, close);
            position = close - 3;
        }
    }
    return out;
}

} // namespace fuzzchecks
