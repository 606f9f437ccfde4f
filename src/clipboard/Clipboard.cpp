/*
 * Copies text given as Windows-1251 bytes to the system clipboard. The text is cut at its first
 * NUL and converted to a Qt string; without a clipboard it does nothing.
 */
#include "clipboard/Clipboard.h"

#include "widgets/TextCodec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

void CopyTextToClipboard(std::string_view text) {
    auto* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return;
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    clipboard->setText(fromCp1251(text), QClipboard::Clipboard);
}
