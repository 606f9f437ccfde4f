/*
 * Turns Windows-1251 bytes into a StyledText, one character per byte, through a 256-entry table
 * built once from cp1251::decode on the first call.
 */
#include "widgets/StyledText.h"

#include "textfiles/CodePage.h"

#include <array>

StyledText StyledText::fromCp1251(std::string_view bytes, std::vector<std::uint8_t> styles) {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> characters{};
        for (std::size_t byte = 0; byte < characters.size(); ++byte)
            characters[byte] = cp1251::decode(static_cast<unsigned char>(byte));
        return characters;
    }();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(byte)]);
    StyledText styled{std::move(text), std::move(styles)};
    // Styles are cut, or padded with style 0, to the text's length so styleAt holds for every
    // index; for example, 5 bytes with 3 styles get two zeros.
    styled.styles.resize(static_cast<std::size_t>(styled.text.size()), 0);
    return styled;
}
