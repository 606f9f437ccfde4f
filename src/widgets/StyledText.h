#pragma once
// The text of a styled pane (the article pane, the codes pane): its characters and the style of each, as
// the markup made them. The style values are the pane's own (the article's bold, italic and red, the
// codes' bold, italic and underline); the pane gives each value its character format.

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

struct StyledText {
    QString text;                     // the lines, separated by '\n'
    std::vector<std::uint8_t> styles; // one style value per character of text

    // Windows-1251 bytes and one style per byte: each byte is one character.
    static StyledText fromCp1251(std::string_view bytes, std::vector<std::uint8_t> styles);

    qsizetype size() const { return text.size(); }
    std::uint8_t styleAt(qsizetype index) const { return styles[static_cast<std::size_t>(index)]; }
};
