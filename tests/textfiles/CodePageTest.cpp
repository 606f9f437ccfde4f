/*
 * Checks the cp1251 functions against ICU's windows-1251 converter. The tests cover every byte's
 * decoding, every BMP character's encoding, byte round trips, string forms, and per-byte
 * upper-casing compared with u_toupper. strictConverter makes ICU stop with an error instead of
 * substituting. icuDecode and icuEncode turn that error into U+FFFD or '?', the markers cp1251
 * itself is expected to give.
 */
#include "textfiles/CodePage.h"

#include <gtest/gtest.h>
#include <memory>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

namespace {

// Deleter that lets unique_ptr close the converter on every path out of a test.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's own converter, stopping at anything it cannot convert instead of substituting.
Converter strictConverter() {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open("windows-1251", &status));
    EXPECT_FALSE(U_FAILURE(status)) << u_errorName(status);
    // STOP callbacks replace ICU's default substitution, so an unmappable input fails instead of
    // quietly giving a substitute.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return converter;
}

// The character ICU gives for a byte; ICU marks the code page's hole with the C1 control of the same
// number, which we read as no character at all.
char16_t icuDecode(UConverter* converter, unsigned char byte) {
    const char in = static_cast<char>(byte);
    UChar out[4];
    UErrorCode status = U_ZERO_ERROR;
    // One byte in; anything other than exactly one UTF-16 unit out counts as undefined.
    const int32_t length = ucnv_toUChars(converter, out, 4, &in, 1, &status);
    if (U_FAILURE(status) || length != 1)
        return u'\uFFFD';
    // Example: byte 0x98 comes back as the C1 control U+0098, with the same number and of control
    // type, so it is reported as U+FFFD.
    if (byte >= 0x80 && out[0] == byte && u_charType(out[0]) == U_CONTROL_CHAR)
        return u'\uFFFD';
    return out[0];
}

// The byte ICU gives for a character, '?' where it has none.
unsigned char icuEncode(UConverter* converter, char16_t ch) {
    char out[8];
    UErrorCode status = U_ZERO_ERROR;
    // A single UTF-16 unit in; a failure or more than one output byte gives '?'.
    const int32_t length = ucnv_fromUChars(converter, out, 8, &ch, 1, &status);
    if (U_FAILURE(status) || length != 1)
        return '?';
    return static_cast<unsigned char>(out[0]);
}

TEST(CodePage, decodesEveryByteAsIcuDoes) {
    const Converter converter = strictConverter();
    int undefined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t expected = icuDecode(converter.get(), static_cast<unsigned char>(byte));
        EXPECT_EQ(cp1251::decode(static_cast<unsigned char>(byte)), expected) << "byte " << byte;
        if (expected == u'\uFFFD')
            ++undefined;
    }
    // Exactly one byte of the 256 may be undefined, and the next line pins it to 0x98.
    EXPECT_EQ(undefined, 1);
    EXPECT_EQ(cp1251::decode(0x98), u'\uFFFD');
}

TEST(CodePage, encodesEveryDecodedByteBackToItself) {
    for (int byte = 0; byte < 256; ++byte) {
        // 0x98 decodes to U+FFFD, which encodes to '?' and cannot round-trip.
        if (byte == 0x98)
            continue;
        const char16_t ch = cp1251::decode(static_cast<unsigned char>(byte));
        EXPECT_EQ(cp1251::encode(ch), byte) << "byte " << byte;
    }
}

TEST(CodePage, encodesTheWholeBmpAsIcuDoes) {
    const Converter converter = strictConverter();
    int mismatches = 0;
    for (int ch = 0; ch < 0x10000; ++ch) {
        // Lone surrogates are not characters to ICU. U+0098 is left out here and checked below,
        // where cp1251 must give '?' for it.
        if ((ch >= 0xD800 && ch <= 0xDFFF) || ch == 0x98)
            continue;
        const auto expected = icuEncode(converter.get(), static_cast<char16_t>(ch));
        // Every mismatch is counted, but only the first five are reported, so a wrong table cannot
        // flood the output.
        if (cp1251::encode(static_cast<char16_t>(ch)) != expected && ++mismatches <= 5)
            ADD_FAILURE() << "U+" << std::hex << ch;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(cp1251::encode(u'\u0098'), '?');
    EXPECT_EQ(cp1251::encode(u'\uFFFD'), '?');
}

TEST(CodePage, encodesCharactersOutsideTheCodePageAsQuestionMarks) {
    EXPECT_EQ(cp1251::encode(u'\u00E9'), '?');        // é
    EXPECT_EQ(cp1251::encode(u'\u4E2D'), '?');        // a CJK ideograph
    EXPECT_EQ(cp1251::encode(char16_t{0xD800}), '?'); // a lone surrogate
    // A supplementary character arrives as a surrogate pair and becomes one '?', not two: U+0416
    // gives 0xC6, the pair gives '?', and '!' stays.
    EXPECT_EQ(cp1251::encode(std::u16string_view(u"\u0416\U0001F600!")), "\xC6?!");
    // A surrogate left alone at the end of a string also gives '?'.
    EXPECT_EQ(cp1251::encode(std::u16string{u'a', char16_t{0xD800}}), "a?");
}

TEST(CodePage, stringsConvertBothWays) {
    const std::string bytes = "\xCF\xF0\xE8\xE2\xE5\xF2, world \xB8\xA8";
    const std::u16string text = u"Привет, world ёЁ";
    EXPECT_EQ(cp1251::decode(bytes), text);
    EXPECT_EQ(cp1251::encode(text), bytes);
    // The string forms take their length from the view, so an embedded NUL is decoded instead of
    // ending the input.
    EXPECT_EQ(cp1251::decode(std::string_view("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST(CodePage, upperCaseFollowsIcuForEveryByte) {
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t ch = cp1251::decode(static_cast<unsigned char>(byte));
        const UChar32 upper = u_toupper(ch);
        unsigned char expected = static_cast<unsigned char>(byte);
        // The expected byte is that of ICU's capital when the byte decodes, the capital is in the
        // BMP and the code page has it; otherwise the byte stays as it is.
        if (ch != u'\uFFFD' && upper <= 0xFFFF && cp1251::encode(static_cast<char16_t>(upper)) != '?')
            expected = cp1251::encode(static_cast<char16_t>(upper));
        EXPECT_EQ(cp1251::upper(static_cast<unsigned char>(byte)), expected) << "byte " << byte;
        // Decoding the result must give ICU's capital, or the original character when the byte was
        // kept.
        EXPECT_EQ(cp1251::decode(cp1251::upper(static_cast<unsigned char>(byte))),
                  expected == byte ? ch : upper)
            << "byte " << byte;
    }
}

struct UpperCase {
    const char* name;
    unsigned char lower;
    unsigned char upper;
};

class CodePageUpper : public ::testing::TestWithParam<UpperCase> {};

TEST_P(CodePageUpper, mapsTheLetter) {
    EXPECT_EQ(cp1251::upper(GetParam().lower), GetParam().upper);
    // Upper-casing a capital leaves it unchanged.
    EXPECT_EQ(cp1251::upper(GetParam().upper), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, CodePageUpper,
    ::testing::Values(UpperCase{"CyrillicA", 0xE0, 0xC0}, UpperCase{"CyrillicYa", 0xFF, 0xDF},
                      UpperCase{"CyrillicYo", 0xB8, 0xA8}, UpperCase{"UkrainianI", 0xB3, 0xB2},
                      UpperCase{"UkrainianYi", 0xBF, 0xAF}, UpperCase{"SerbianDje", 0x90, 0x80},
                      UpperCase{"LatinA", 'a', 'A'}, UpperCase{"LatinZ", 'z', 'Z'},
                      UpperCase{"Digit", '7', '7'}, UpperCase{"Space", ' ', ' '}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodePage, upperCaseKeepsBytesWhoseCapitalHasNoByte) {
    // Micro sign: its capital is the Greek letter mu, which the code page lacks.
    EXPECT_EQ(cp1251::upper(0xB5), 0xB5);
    // The undefined byte passes through unchanged.
    EXPECT_EQ(cp1251::upper(0x98), 0x98);
}

TEST(CodePage, toUpperMapsEveryByte) {
    EXPECT_EQ(cp1251::toUpper("\xE0\xE1\xE2 abc 123 \xB8"), "\xC0\xC1\xC2 ABC 123 \xA8");
    EXPECT_EQ(cp1251::toUpper(std::string_view("a\0b", 3)), std::string("A\0B", 3));
    // An empty string gives an empty string.
    EXPECT_EQ(cp1251::toUpper(""), "");
}

} // namespace
