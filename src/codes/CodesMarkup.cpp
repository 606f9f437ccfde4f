/*
 * Turns code lines into displayed text with one style per byte. renderCodes joins the lines and
 * runs applyCodesTag once per tag kind. Each pass rebuilds the text and styles together, so their
 * lengths stay equal.
 */
#include "codes/CodesMarkup.h"

#include "textfiles/MarkupTags.h"

namespace {

void appendRange(RenderedCodes& to, const RenderedCodes& from, std::size_t begin, std::size_t end) {
    to.text.append(from.text, begin, end - begin);
    to.styles.insert(to.styles.end(), from.styles.begin() + static_cast<std::ptrdiff_t>(begin),
                     from.styles.begin() + static_cast<std::ptrdiff_t>(end));
}

} // namespace

void applyCodesTag(RenderedCodes& codes, char letter, CodeStyle style) {
    const std::string opening{'<', letter, '>'};
    const std::string closing{'<', '/', letter, '>'};
    const std::string_view text = codes.text;

    RenderedCodes result;
    std::size_t position = 0;
    while (true) {
        const std::size_t open = findTag(text, opening, position);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = findTag(text, closing, open);
        if (close == std::string_view::npos)
            break;
        // The position is 0 only before the first span is copied, so the buffers are reserved
        // once, and only when a span exists.
        if (position == 0) {
            result.text.reserve(text.size());
            result.styles.reserve(text.size());
        }
        appendRange(result, codes, position, open);
        // The inner characters all take the opening tag's style plus the kind, replacing their
        // own. For "<u><b>x</b></u>", the underline pass leaves "<b>x</b>" underlined, and the
        // bold pass then gives x underline plus bold.
        const auto spanStyle = static_cast<std::uint8_t>(codes.styles[open] | style);
        const std::size_t innerBegin = open + opening.size();
        result.text.append(text, innerBegin, close - innerBegin);
        result.styles.insert(result.styles.end(), close - innerBegin, spanStyle);
        position = close + closing.size();
    }
    // With no span found, codes is left untouched and its text and styles are not copied.
    if (position == 0)
        return; // no span: the text stays as it is
    appendRange(result, codes, position, text.size());
    codes = std::move(result);
}

RenderedCodes renderCodes(std::span<const std::string> lines) {
    RenderedCodes codes;
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    codes.text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            codes.text += '\n';
        codes.text += lines[i];
    }
    codes.styles.assign(codes.text.size(), CodeStylePlain);
    applyCodesTag(codes, 'u', CodeStyleUnderline);
    applyCodesTag(codes, 'b', CodeStyleBold);
    applyCodesTag(codes, 'i', CodeStyleItalic);
    return codes;
}
