/*
 * Converts between QString and Windows-1251 bytes through cp1251, in both directions.
 */
#include "widgets/TextCodec.h"

#include "textfiles/CodePage.h"

QString fromCp1251(std::string_view bytes) {
    return QString::fromStdU16String(cp1251::decode(bytes));
}

std::string toCp1251(const QString& text) {
    // QString's UTF-16 units are viewed in place as char16_t.
    return cp1251::encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}

std::optional<std::string> toCp1251Exactly(const QString& text) {
    std::string bytes = toCp1251(text);
    // Any difference after the round trip through bytes means some character had no byte of its
    // own, so the result is nullopt.
    if (fromCp1251(bytes) != text)
        return std::nullopt;
    return bytes;
}
