/*
 * Converts between Windows-1251 bytes and UTF-16 text, and upper-cases bytes, through three lookup
 * tables that buildTables fills the first time tables() is called. The decode table comes from
 * ICU's converter. The encode table is its inverse over the whole BMP, and the upper table sends
 * each byte through decode, u_toupper and encode. Every public function reads these shared tables,
 * so no call after the first does any ICU work.
 */
#include "textfiles/CodePage.h"

#include <memory>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

namespace cp1251 {
namespace {

constexpr char16_t Replacement = u'\uFFFD';
constexpr unsigned char Unknown = '?';

struct Tables {
    std::array<char16_t, 256> decode{};
    // One entry per char16_t value, so any UTF-16 unit indexes it directly with no range check.
    std::array<unsigned char, 0x10000> encode{};
    std::array<unsigned char, 256> upper{};
};

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// ICU fills the holes of the Windows tables with the C1 control of the same number; such a byte has no
// character of its own in the code page.
bool isPlaceholder(unsigned char byte, UChar32 ch) {
    return byte >= 0x80 && ch == byte && u_charType(ch) == U_CONTROL_CHAR;
}

std::array<char16_t, 256> decodeTableFromIcu() {
    std::array<char16_t, 256> table;
    // ASCII maps to itself and every other byte starts as U+FFFD, so ASCII still decodes if ICU
    // cannot open the converter.
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = byte < 0x80 ? static_cast<char16_t>(byte) : Replacement;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open("windows-1251", &status));
    if (U_FAILURE(status) || !converter)
        return table;
    // With the STOP callback an unmappable byte reports an error instead of a substitute
    // character, and the loop turns that error into Replacement.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        UChar out[4];
        status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(converter.get(), out, 4, &in, 1, &status);
        // A length other than 1 also rejects a byte that decodes to a pair or to nothing; a
        // placeholder byte passes neither branch and keeps the U+FFFD set above.
        if (U_FAILURE(status) || length != 1)
            table[byte] = Replacement;
        else if (!isPlaceholder(static_cast<unsigned char>(byte), out[0]))
            table[byte] = out[0];
    }
    return table;
}

Tables buildTables() {
    Tables tables;
    tables.decode = decodeTableFromIcu();

    tables.encode.fill(Unknown);
    // Walking downward makes the lowest byte win when two bytes decode to one character, because
    // its write comes last.
    for (int byte = 255; byte >= 0; --byte) {
        const char16_t ch = tables.decode[byte];
        if (ch != Replacement)
            tables.encode[ch] = static_cast<unsigned char>(byte);
    }

    for (int byte = 0; byte < 256; ++byte) {
        tables.upper[byte] = static_cast<unsigned char>(byte);
        const char16_t ch = tables.decode[byte];
        if (ch == Replacement)
            continue;
        const UChar32 upper = u_toupper(ch);
        // u_toupper returns a UChar32, and a result above 0xFFFF cannot index the encode table; a
        // character with no upper case keeps its own byte.
        if (upper == ch || upper > 0xFFFF)
            continue;
        const unsigned char encoded = tables.encode[upper];
        // Unknown means both "no byte" and a real '?', so the second test accepts an upper case
        // that truly is '?'; otherwise the byte keeps itself.
        if (encoded != Unknown || upper == Unknown)
            tables.upper[byte] = encoded;
    }
    return tables;
}

const Tables& tables() {
    // A function-local static is initialised exactly once, even when threads race to the first
    // call.
    static const Tables built = buildTables();
    return built;
}

bool isHighSurrogate(char16_t ch) {
    return ch >= 0xD800 && ch <= 0xDBFF;
}
bool isLowSurrogate(char16_t ch) {
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

} // namespace

char16_t decode(unsigned char byte) {
    return tables().decode[byte];
}

std::u16string decode(std::string_view bytes) {
    const auto& table = tables().decode;
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[i] = table[static_cast<unsigned char>(bytes[i])];
    return text;
}

unsigned char encode(char16_t ch) {
    return tables().encode[ch];
}

std::string encode(std::u16string_view text) {
    const auto& table = tables().encode;
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character beyond the BMP is one character, so it becomes one '?'.
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            bytes.push_back(static_cast<char>(Unknown));
            ++i;
            continue;
        }
        // A lone surrogate, with no low half after it, is looked up like any other unit.
        bytes.push_back(static_cast<char>(table[text[i]]));
    }
    return bytes;
}

const std::array<unsigned char, 256>& upperTable() {
    return tables().upper;
}

std::string toUpper(std::string_view bytes) {
    const auto& table = tables().upper;
    std::string result(bytes.size(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        result[i] = static_cast<char>(table[static_cast<unsigned char>(bytes[i])]);
    return result;
}

} // namespace cp1251
