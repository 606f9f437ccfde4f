/*
 * Shows the chosen game's codes and answers the two copy items. A change of list row renders the
 * game's code lines through the markup and refills the codes pane. The menus copy either the
 * pane's selection or the selected game's name.
 */
#include "codes/CodesDocument.h"
#include "codes/CodesMarkup.h"
#include "widgets/HangingIndent.h"
#include "codes/CodesFrame.h"
#include "clipboard/Clipboard.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextEdit>

namespace {

QTextCharFormat plainCharacters() {
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    plain.setFontStrikeOut(false);
    return plain;
}

} // namespace

void TFrame_VOZez::ListBox1Click() {
    const int index = ListBox1->currentRow();
    // The list's Tag holds the line already shown, so a row change back to that same line does not
    // refill the pane.
    if (index == gameShown())
        return;
    setGameShown(index);
    showCodes(index);
}

void TFrame_VOZez::showCodes(int index) {
    static const std::vector<std::string> noCodes;
    const std::vector<std::string>& codes =
        index >= 0 && index < gameCount() ? Games[static_cast<std::size_t>(index)].Codes : noCodes;

    RichEdit1->setUpdatesEnabled(false);
    fillCodesDocument(*RichEdit1->document(), renderCodes(codes), hangingIndentParagraph(*RichEdit1),
                      plainCharacters());
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->verticalScrollBar()->setValue(0);
    RichEdit1->setUpdatesEnabled(true);
}

void TFrame_VOZez::N1Click() {
    if (RichEdit1->textCursor().hasSelection())
        RichEdit1->copy();
}

void TFrame_VOZez::N2Click() {
    if (const TData* game = selectedGame())
        CopyTextToClipboard(game->Name);
}
