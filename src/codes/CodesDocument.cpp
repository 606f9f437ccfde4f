/*
 * Renders RenderedCodes into a QTextDocument. The char formats for the eight style combinations
 * are built once from the plain format. The decoded text is then cut into runs of one style, each
 * run is inserted with its format, and every '\n' starts a new block with the paragraph format.
 */
#include "codes/CodesDocument.h"

#include "platform/CodePage.h"

#include <QTextCursor>
#include <QTextDocument>
#include <array>

namespace {

std::array<QTextCharFormat, 8> styledFormats(const QTextCharFormat& plain) {
    std::array<QTextCharFormat, 8> formats;
    for (std::size_t style = 0; style < formats.size(); ++style) {
        QTextCharFormat format = plain;
        if (style & CodeStyleBold)
            format.setFontWeight(QFont::Bold);
        if (style & CodeStyleItalic)
            format.setFontItalic(true);
        if (style & CodeStyleUnderline)
            format.setFontUnderline(true);
        formats[style] = format;
    }
    return formats;
}

} // namespace

void fillCodesDocument(QTextDocument& document, const RenderedCodes& codes, const QTextBlockFormat& paragraph,
                       const QTextCharFormat& plain) {
    const std::array<QTextCharFormat, 8> formats = styledFormats(plain);
    const QString text = QString::fromStdU16String(cp1251::decode(codes.text));
    // Styles are indexed by character position, which relies on every byte decoding to exactly one
    // character; the mask keeps the index within the eight formats.
    const auto styleAt = [&codes](qsizetype i) { return codes.styles[static_cast<std::size_t>(i)] & 7u; };

    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setBlockFormat(paragraph);
    cursor.setBlockCharFormat(plain);
    cursor.setCharFormat(plain);
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (text[i] == u'\n') {
            cursor.insertBlock(paragraph, plain);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        // A run stops at a line end or a style change: "ab\nc" with styles 1,1,0,0 gives bold
        // "ab", a new block, then plain "c".
        while (end < size && text[end] != u'\n' && styleAt(end) == styleAt(i))
            ++end;
        cursor.insertText(text.mid(i, end - i), formats[styleAt(i)]);
        i = end;
    }
    cursor.endEditBlock();
}
