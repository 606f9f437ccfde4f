// CopyTextToClipboard: Windows-1251 bytes in, the clipboard's plain text out.
#include "clipboard/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

QString clipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

TEST(CopyTextToClipboard, replacesWhatTheClipboardHeld) {
    const std::pair<std::string, QString> cases[] = {
        {"Doom", "Doom"},
        {"\xC4\xF3\xEC \xB8\xE6", "Дум ёж"}, // Windows-1251
        {"a\0b"s, "a"},                      // the text ends at an embedded NUL
        {"\0hidden"s, ""},
        {"", ""}, // an empty text leaves an empty text, not what was there
        {"tab\there\r\nnext", "tab\there\r\nnext"},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        QGuiApplication::clipboard()->setText(QStringLiteral("what was there"));
        ASSERT_EQ(clipboardText(), "what was there");
        CopyTextToClipboard(bytes);
        EXPECT_EQ(clipboardText(), text);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasText()) << "plain text is on the clipboard";
        EXPECT_FALSE(data->hasHtml());
    }
}

} // namespace
