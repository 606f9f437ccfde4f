#pragma once
// A read-only pane of styled text (the article pane and the codes pane), filled so that the window stays
// responsive whatever the text holds:
//  - the beginning goes in at once, enough for the first screen; the rest follows from the event loop
//    in steps of a few milliseconds each, so the first paint costs the same for any length;
//  - a line longer than a display piece (a few thousand characters) goes in as several paragraphs,
//    so that no paragraph costs the layout more than a piece; each cut is made where the line's own
//    wrapping starts a screen line (made again, in steps, whenever the width or the font changes), and
//    the later pieces carry no first-line indent, so the pieces look like the line wrapped whole;
//  - the pane scrolls to the character asked for once it is in, unless the user moved the caret or
//    scrolled first; a caret put at the end while the pane fills keeps the view at the end;
//  - copying (the pane's own copy, the context menu, the selection) joins the pieces again: the plain
//    and the formatted text copied are those of the whole lines, nothing added, nothing cut; for a large
//    selection the formatted text is made only when a program asks for it, from what was selected (not
//    from what the pane shows by then); while the pane fills, a selection that reaches the end of what
//    is in (Select All) grows with the text and is copied whole;
//  - whatever empties or replaces the document (QTextEdit::clear, setPlainText, the document's own
//    clear) goes through the pane's clear: the pane's text is then what the document holds;
//  - a screen reader reads the text with the pieces joined too (widgets/TextPaneAccessible.h).

#include "widgets/StyledText.h"

#include <QBasicTimer>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <optional>
#include <vector>

class TextPane : public QTextEdit {
    Q_OBJECT
public:
    explicit TextPane(QWidget* parent = nullptr);

    // The longest paragraph the pane lays out; longer lines are shown in pieces of at most this length.
    static constexpr qsizetype PieceLength = 2048;

    // The character format of each style value (index = value); other values show as value 0.
    void setStyleFormats(std::vector<QTextCharFormat> formats);
    // When set, every paragraph's own character format (the one an empty line shows); otherwise a
    // paragraph takes the format of the line break that opens it.
    void setParagraphCharFormat(std::optional<QTextCharFormat> format);

    // Shows the text from its beginning, or, with `inView` a character of it, scrolled so that this
    // character's line is near the top with two lines above it. The paragraphs take the hanging indent
    // of widgets/HangingIndent.h.
    void showText(StyledText text, qsizetype inView = -1);
    void clearText();

    // The text shown (or being filled in), and whether all of it is in the pane yet.
    const StyledText& styledText() const { return text_; }
    bool isWhole() const { return filled_ >= text_.size(); }
    // Whether the text is all in and every cut of a long line is made for the present width and font.
    bool isSettled() const { return isWhole() && recutFrom_ < 0 && pendingCut_ < 0; }
    // The character format the pane gives a character of the text, and the one of a line break (the
    // format of the paragraph it opens).
    const QTextCharFormat& formatOf(qsizetype index) const;
    const QTextCharFormat& blockCharFormat(qsizetype index) const;
    // Puts the rest of the text in at once.
    void fillWhole();

    // The text of the pane, its pieces joined, lines separated by '\n'.
    QString plainText() const;
    // The characters of the text in the pane so far.
    qsizetype filledLength() const { return filled_; }
    // The document position of a character of the text (once it is in the pane), and back.
    int documentPosition(qsizetype index) const;
    qsizetype textIndex(int position) const;

signals:
    void becameWhole();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fillStep(qsizetype upTo, qint64 budgetNs);
    qsizetype lineEndFrom(qsizetype from);
    qsizetype pieceEnd(qsizetype from, qsizetype lineEnd) const;
    qsizetype cutFor(const QTextBlock& block, qsizetype blockStart, qsizetype ideal);
    void finishPendingCut();
    void insertCut(qsizetype at);
    void removeCuts(qsizetype after, qsizetype before);
    void recutStep(qint64 budgetNs);
    void layoutMayHaveChanged();
    void startFirstParagraph(QTextCursor& cursor) const;
    void insertRuns(QTextCursor& cursor, qsizetype from, qsizetype to) const;
    void scrollToPending();
    void followEnd();
    void userMoved(bool byKey);
    void documentChangedElsewhere();

    StyledText text_;
    std::vector<QTextCharFormat> formats_;
    std::optional<QTextCharFormat> paragraphCharFormat_;
    QTextBlockFormat paragraph_;
    QTextBlockFormat continuation_;
    qsizetype filled_ = 0;               // characters of text_ in the document
    qsizetype nextLineBreak_ = -1;       // the first '\n' at or after filled_, or text_.size()
    qsizetype pieceStart_ = 0;           // the character of text_ that begins the document's last paragraph
    qsizetype pendingCut_ = -1;          // where the last paragraph, laid out, is still to be cut
    std::vector<qsizetype> pieceStarts_; // characters of text_ that begin a continuation piece, ascending
    qsizetype recutFrom_ = -1;           // where the cuts are made again for a new width or font
    qreal cutWidth_ = -1;                // the width and font the cuts were made for
    QString cutFont_;
    qsizetype inView_ = -1;     // the character to scroll to, until it is in the pane
    int scrollTarget_ = -1;     // the scroll position that shows it, until the range reaches it
    bool followingEnd_ = false; // the user put the caret at the end of what is in
    int ownEdits_ = 0;          // the pane itself is changing the document or the view
    QBasicTimer fillTimer_;
};
