// The codes renderer against a plain model of its markup rules.
#include "Invariant.h"
#include "codes/CodesMarkup.h"

namespace fuzzchecks {
namespace {

// Underline, then bold, then italic: each pass from the top finds an opening tag and the closing tag
// after it; the span between takes the style of the opening tag's first character plus the kind's,
// the tags vanish, and the pass goes on after the span; it ends at the first opening tag without a
// closing one.
RenderedCodes modelRender(std::string_view joined) {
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
            out.text.erase(close, 4);
            out.styles.erase(out.styles.begin() + static_cast<std::ptrdiff_t>(close),
                             out.styles.begin() + static_cast<std::ptrdiff_t>(close + 4));
            out.text.erase(open, 3);
            out.styles.erase(out.styles.begin() + static_cast<std::ptrdiff_t>(open),
                             out.styles.begin() + static_cast<std::ptrdiff_t>(open + 3));
            position = close - 3;
        }
    }
    return out;
}

} // namespace

void checkCodesMarkup(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes, false);
    const std::string joined = joinLines(lines);
    const RenderedCodes shown = renderCodes(lines);

    require(shown.styles.size() == shown.text.size(), "one style per byte of text");
    require(shown.text.size() <= joined.size(), "rendering never grows the text");
    require((joined.size() - shown.text.size()) % 7 == 0, "rendering removes tags in pairs of 3 + 4 bytes");
    require(isSubsequence(shown.text, joined), "rendering only removes bytes");
    for (const std::uint8_t style : shown.styles)
        require((style & ~(CodeStyleBold | CodeStyleItalic | CodeStyleUnderline)) == 0,
                "only the three styles");

    const RenderedCodes expected = modelRender(joined);
    require(shown.text == expected.text, "the shown text follows the markup rules");
    require(shown.styles == expected.styles, "the styles follow the markup rules");
}

} // namespace fuzzchecks
