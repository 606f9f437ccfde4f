// The codes renderer against a plain model of its markup rules.
#include "Invariant.h"
#include "MarkupModel.h"

namespace fuzzchecks {

void checkCodesMarkup(std::string_view bytes) {
    // Lines keep their CRs, so the joined text holds every input byte except one final LF.
    const std::vector<std::string> lines = splitLines(bytes, false);
    const std::string joined = joinLines(lines);
    const RenderedCodes shown = renderCodes(lines);

    require(shown.styles.size() == shown.text.size(), "one style per byte of text");
    require(shown.text.size() <= joined.size(), "rendering never grows the text");
    // Each tag pair takes out 3 + 4 bytes. For example "<b>x</b><u>y</u>" (16 bytes) leaves "xy",
    // a difference of 14.
    require((joined.size() - shown.text.size()) % 7 == 0, "rendering removes tags in pairs of 3 + 4 bytes");
    require(isSubsequence(shown.text, joined), "rendering only removes bytes");
    for (const std::uint8_t style : shown.styles)
        require((style & ~(CodeStyleBold | CodeStyleItalic | CodeStyleUnderline)) == 0,
                "only the three styles");

    // The model reads the joined text as one string, so a tag opened on one line and closed on a
    // later one must style every byte between them, LF included.
    const RenderedCodes expected = modelRenderCodes(joined);
    require(shown.text == expected.text, "the shown text follows the markup rules");
    require(shown.styles == expected.styles, "the styles follow the markup rules");
}

} // namespace fuzzchecks
