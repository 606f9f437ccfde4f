#pragma once
// The markup of code lines: "<u>" "</u>" underline, "<b>" "</b>" bold, "<i>" "</i>" italic.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Style flags of one displayed character.
enum CodeStyle : std::uint8_t {
    CodeStylePlain = 0,
    CodeStyleBold = 1,
    CodeStyleItalic = 2,
    CodeStyleUnderline = 4,
};

// The text the codes pane shows and the style of each of its characters.
struct RenderedCodes {
    std::string text;                 // Windows-1251 bytes, the lines separated by one '\n'
    std::vector<std::uint8_t> styles; // one CodeStyle combination per byte of text
};

// Joins the code lines and applies their markup, one tag kind after the other: underline, then bold,
// then italic. For each kind the search starts at the beginning of the text; it finds the opening tag
// at or after the search start and the closing tag at or after that opening tag, letters compared
// without case, across line ends. The whole span from the opening through the closing tag takes the
// style of its first character plus the kind's style, loses its two tags, and the search goes on right
// after it. The pass of a kind ends at the first opening tag without a closing tag after it; tags left
// over stay in the text as they are. The lines themselves are not changed.
RenderedCodes renderCodes(std::span<const std::string> lines);

// One pass of the above over text already rendered: the tags are "<x>" and "</x>" for the given
// lower-case letter.
void applyCodesTag(RenderedCodes& codes, char letter, CodeStyle style);
