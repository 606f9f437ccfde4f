// The article renderer against a plain model of its markup rules, without a phrase and with one.
#include "Invariant.h"
#include "MarkupModel.h"

namespace fuzzchecks {

void checkArticleMarkup(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes, false);
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const std::string joined = joinLines(lines);

    // With no matcher only the Bold and Italic bits may be set, and both text and styles must
    // equal the model's rendering of the joined lines.
    const RenderedArticle plain = renderArticle(views, nullptr);
    checkRenderedShape(plain, joined);
    for (const std::uint8_t style : plain.styles)
        require((style & ~(Bold | Italic)) == 0, "without a phrase nothing is red");
    const RenderedArticle expected = modelRenderArticle(joined);
    require(plain.text == expected.text, "the shown text follows the markup rules");
    require(plain.styles == expected.styles, "the styles follow the markup rules");

    // The phrase is at most the first 16 bytes of the first line, and empty when there are no
    // lines.
    const std::string phrase = lines.empty() ? std::string() : lines.front().substr(0, 16);
    for (const bool matchCase : {false, true}) {
        const PhraseMatcher matcher(phrase, matchCase);
        const RenderedArticle coloured = renderArticle(views, &matcher);
        checkRenderedShape(coloured, joined);
        require(coloured.text == plain.text, "the phrase changes no text");
        const std::vector<bool> red = modelRedBytes(coloured.text, phrase, matchCase);
        for (std::size_t k = 0; k < coloured.text.size(); ++k) {
            // Highlighting may only add Red. Masking it off must give the plain style, and Red
            // must be set exactly on the bytes the model marks, for both case modes.
            require((coloured.styles[k] & ~Red) == plain.styles[k], "the phrase changes no other style");
            require(((coloured.styles[k] & Red) != 0) == red[k], "every occurrence of the phrase is red");
        }
    }
}

} // namespace fuzzchecks
