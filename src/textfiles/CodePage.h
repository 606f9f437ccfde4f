#pragma once
// Windows-1251, the code page of every catalogue, the codes database and the settings file.
// The tables are built once, from ICU, on first use.

#include <array>
#include <string>
#include <string_view>

namespace cp1251 {

// The character a byte stands for (U+FFFD for the one byte the code page leaves undefined).
char16_t decode(unsigned char byte);
std::u16string decode(std::string_view bytes);

// The byte for a character; '?' where the code page has none.
unsigned char encode(char16_t ch);
std::string encode(std::u16string_view text);

// Upper case by the Cyrillic locale, byte for byte: a byte whose upper-case letter has no byte of
// its own stays as it is.
const std::array<unsigned char, 256>& upperTable();
inline unsigned char upper(unsigned char byte) {
    return upperTable()[byte];
}
std::string toUpper(std::string_view bytes);

} // namespace cp1251
