/*
 * Shows the selected game's codes in the rich-text pane and serves the pane's and list's copy
 * commands. The pane gets one character format per combination of bold, italic and underline.
 * showCodes renders a game's codes into text plus per-character style indexes that pick from those
 * formats. A list click redraws only when the row differs from gameShown, so a caller that must
 * force a redraw sets gameShown first.
 */
#include "clipboard/Clipboard.h"
#include "codes/CodesMarkup.h"
#include "codesframe/CodesFrame.h"
#include "codesframe/GameList.h"
#include "widgets/TextPane.h"

#include <QListWidget>
#include <QTextCharFormat>

namespace {

QTextCharFormat plainCharacters() {
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    plain.setFontStrikeOut(false);
    return plain;
}

// Index k of the result is the format for style bits k, so the vector holds one entry for every
// value from 0 up to all three flags combined.
std::vector<QTextCharFormat> codesFormats() {
    std::vector<QTextCharFormat> formats;
    for (unsigned style = 0; style <= (CodeStyleBold | CodeStyleItalic | CodeStyleUnderline); ++style) {
        // Each entry starts from the plain format, so no setting carries over from another style.
        QTextCharFormat format = plainCharacters();
        if (style & CodeStyleBold)
            format.setFontWeight(QFont::Bold);
        if (style & CodeStyleItalic)
            format.setFontItalic(true);
        if (style & CodeStyleUnderline)
            format.setFontUnderline(true);
        formats.push_back(format);
    }
    return formats;
}

} // namespace

// Every code line's paragraph is plain; each run takes the plain format plus its style.
void TFrame_VOZez::setUpCodesPane() {
    RichEdit1->setStyleFormats(codesFormats());
    RichEdit1->setParagraphCharFormat(plainCharacters());
}

void TFrame_VOZez::ListBox1Click() {
    const int index = ListBox1->currentRow();
    // Re-selecting the shown row does nothing, which saves a full re-render when the list reports
    // the same row again.
    if (index == gameShown())
        return;
    setGameShown(index);
    showCodes(index);
}

void TFrame_VOZez::showCodes(int index) {
    // A row with no game, such as -1 or the spare entry's row, shows an empty pane instead of
    // reading through a null pointer.
    static const std::vector<std::string> noCodes;
    const TData* game = gameList_->game(index);
    const std::vector<std::string>& codes = game != nullptr ? game->Codes : noCodes;

    // Painting is held off while the whole text is replaced, so the pane repaints once at the end.
    RichEdit1->setUpdatesEnabled(false);
    RenderedCodes rendered = renderCodes(codes);
    RichEdit1->showText(StyledText::fromCp1251(rendered.text, std::move(rendered.styles)));
    RichEdit1->setUpdatesEnabled(true);
}

void TFrame_VOZez::N1Click() {
    // With nothing selected the copy is skipped and the clipboard keeps what it had.
    if (RichEdit1->textCursor().hasSelection())
        RichEdit1->copy();
}

void TFrame_VOZez::N2Click() {
    if (const TData* game = selectedGame())
        CopyTextToClipboard(game->Name);
}
