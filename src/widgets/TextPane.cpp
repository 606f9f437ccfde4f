#include "widgets/TextPane.h"

#include "widgets/HangingIndent.h"
#include "widgets/TextPaneAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimerEvent>
#include <algorithm>

namespace {

// Marks a paragraph that continues the line of the paragraph before it.
constexpr int ContinuationProperty = QTextFormat::UserProperty + 0x5A;

// The first fill puts in at least this much (a screen and more), then as much as a step of this length.
constexpr qsizetype FirstScreenCharacters = qsizetype{8} * 1024;
constexpr int FirstScreenParagraphs = 200;
// Beyond a character to scroll to, the first fill goes one screen further.
constexpr qsizetype ScreenCharacters = qsizetype{8} * 1024;
// The first fill goes at most this far to reach a character to scroll to; beyond, the pane scrolls
// when the steps get there.
constexpr qsizetype LongestFirstFill = qsizetype{512} * 1024;
constexpr qint64 StepNanoseconds = 8'000'000;
// What goes in between two layouts.
constexpr qsizetype BatchCharacters = 2048;
// How far past a cut the pane looks for the word that decides where the screen line ends.
constexpr qsizetype LongestLookahead = 256;

// What a copy holds: the selected characters and their styles, and the formats the pane gave them when
// the copy was made. The formatted text is made from these, so it is the selection whatever the pane
// shows later.
struct CopiedText {
    StyledText text;
    std::vector<QTextCharFormat> formats;
    std::optional<QTextCharFormat> paragraphCharFormat;
    QTextBlockFormat paragraph;
    bool fromTextStart = false;

    const QTextCharFormat& formatOf(qsizetype index) const {
        static const QTextCharFormat none;
        const std::size_t style = text.styleAt(index);
        if (style < formats.size())
            return formats[style];
        return formats.empty() ? none : formats.front();
    }

    // The characters in a document of their own, one paragraph per line, as the pane formats them.
    QString html() const {
        QTextDocument joined;
        joined.setUndoRedoEnabled(false);
        QTextCursor cursor(&joined);
        cursor.beginEditBlock();
        if (fromTextStart) {
            cursor.setBlockFormat(paragraph);
            if (paragraphCharFormat) {
                cursor.setBlockCharFormat(*paragraphCharFormat);
                cursor.setCharFormat(*paragraphCharFormat);
            }
        }
        const qsizetype size = text.size();
        for (qsizetype run = 0; run < size;) {
            if (text.text[run] == QLatin1Char('\n')) {
                cursor.insertBlock(paragraph, paragraphCharFormat ? *paragraphCharFormat : formatOf(run));
                ++run;
                continue;
            }
            const std::uint8_t style = text.styleAt(run);
            qsizetype runEnd = run + 1;
            while (runEnd < size && text.styleAt(runEnd) == style && text.text[runEnd] != QLatin1Char('\n'))
                ++runEnd;
            cursor.insertText(text.text.mid(run, runEnd - run), formatOf(run));
            run = runEnd;
        }
        cursor.endEditBlock();
        return QTextDocumentFragment(&joined).toHtml();
    }
};

// A copy: the plain text is there at once (the selected characters as they are, no-break spaces
// included), the formatted text is made the first time a program asks for it (a paste into a rich-text
// editor), so that copying many megabytes returns to the event loop at once. Programs that take plain
// text never pay for the formatted one.
class CopyMimeData : public QMimeData {
public:
    explicit CopyMimeData(CopiedText copied) : copied_(std::move(copied)) {}

    QStringList formats() const override {
        return {QStringLiteral("text/html"), QStringLiteral("text/plain")};
    }
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override {
        if (mimeType == QLatin1String("text/plain"))
            return copied_.text.text;
        if (mimeType != QLatin1String("text/html"))
            return {};
        if (!html_) {
            html_ = copied_.html();
            // Only the plain text is needed from now on.
            copied_.text.styles = {};
            copied_.formats = {};
        }
        return *html_;
    }

private:
    mutable CopiedText copied_;
    mutable std::optional<QString> html_;
};

// The end of the characters past a piece's place of cut that the layout needs to see to tell where the
// screen line breaks: the blanks there and the next word.
qsizetype lookaheadEnd(const QString& text, qsizetype ideal, qsizetype lineEnd) {
    const qsizetype last = std::min(lineEnd, ideal + LongestLookahead);
    qsizetype end = ideal;
    while (end < last && text[end] == QLatin1Char(' '))
        ++end;
    while (end < last && text[end] != QLatin1Char(' '))
        ++end;
    return std::max(end, std::min(ideal + 1, lineEnd));
}

} // namespace

TextPane::TextPane(QWidget* parent) : QTextEdit(parent) {
    static const bool accessibleInstalled = (QAccessible::installFactory(&textpane_accessible::create), true);
    Q_UNUSED(accessibleInstalled);
    document()->setUndoRedoEnabled(false);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (scrollTarget_ < 0)
            return;
        ++ownEdits_;
        verticalScrollBar()->setValue(scrollTarget_);
        --ownEdits_;
        if (maximum >= scrollTarget_ || isWhole())
            scrollTarget_ = -1;
    });
    // The scroll bar's own actions (its arrows, its page areas, its slider, the wheel over it).
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { userMoved(false); });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (ownEdits_ == 0)
            userMoved(false);
    });
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        // A change of formats alone keeps the characters (removed == added).
        if (ownEdits_ == 0 && removed != added)
            documentChangedElsewhere();
    });
}

void TextPane::setStyleFormats(std::vector<QTextCharFormat> formats) {
    formats_ = std::move(formats);
}

void TextPane::setParagraphCharFormat(std::optional<QTextCharFormat> format) {
    paragraphCharFormat_ = std::move(format);
}

void TextPane::clearText() {
    showText({});
}

void TextPane::showText(StyledText text, qsizetype inView) {
    fillTimer_.stop();
    text_ = std::move(text);
    filled_ = 0;
    nextLineBreak_ = -1;
    pieceStart_ = 0;
    pendingCut_ = -1;
    pieceStarts_.clear();
    recutFrom_ = -1;
    inView_ = inView >= 0 && inView < text_.size() ? inView : -1;
    scrollTarget_ = -1;
    followingEnd_ = false;
    paragraph_ = hangingIndentParagraph(*this);
    continuation_ = paragraph_;
    continuation_.setTextIndent(0);
    continuation_.setProperty(ContinuationProperty, true);
    cutWidth_ = document()->textWidth();
    cutFont_ = document()->defaultFont().key();

    ++ownEdits_;
    document()->clear();
    // A character to keep in view is filled up to at once when it lies within the longest first fill;
    // one beyond it is reached by the steps, and filling toward it now would only delay the first screen.
    const bool inViewAtOnce = inView_ >= 0 && inView_ + ScreenCharacters <= LongestFirstFill;
    fillStep(inViewAtOnce ? inView_ + ScreenCharacters : 0, 0);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    --ownEdits_;
    scrollToPending();
    if (!isWhole())
        fillTimer_.start(1, Qt::PreciseTimer, this); // 0 would starve the window's other timers
}

void TextPane::fillWhole() {
    if (isWhole())
        return;
    fillStep(text_.size(), 0);
    scrollToPending();
    followEnd();
    if (recutFrom_ < 0)
        fillTimer_.stop();
    emit becameWhole();
}

// Someone else emptied or replaced the document (QTextEdit::clear, setPlainText, the document's own
// clear): the pane forgets its text, and what the document holds now is its text, in the plain style.
void TextPane::documentChangedElsewhere() {
    const QString shown = document()->toRawText();
    fillTimer_.stop();
    text_ = StyledText{shown.size() == 1 && shown[0] == QChar::ParagraphSeparator ? QString() : shown, {}};
    text_.text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text_.styles.assign(static_cast<std::size_t>(text_.size()), 0);
    filled_ = text_.size();
    nextLineBreak_ = -1;
    pieceStart_ = 0;
    pendingCut_ = -1;
    pieceStarts_.clear();
    recutFrom_ = -1;
    inView_ = scrollTarget_ = -1;
    followingEnd_ = false;
}

// The end of the line that holds `from`: its '\n', or the text's end.
qsizetype TextPane::lineEndFrom(qsizetype from) {
    if (nextLineBreak_ < from) {
        nextLineBreak_ = text_.text.indexOf(QLatin1Char('\n'), from);
        if (nextLineBreak_ < 0)
            nextLineBreak_ = text_.size();
    }
    return nextLineBreak_;
}

// Where the piece that begins at `from` would end by its characters alone: its line's end, or, for a
// line longer than a piece, after the last blank of the piece's second half, or at the piece's length
// where there is none. The cut itself is made at the start of the screen line that holds this place.
qsizetype TextPane::pieceEnd(qsizetype from, qsizetype lineEnd) const {
    if (lineEnd - from <= PieceLength)
        return lineEnd;
    const qsizetype cut = from + PieceLength;
    for (qsizetype k = cut - 1; k > from + PieceLength / 2; --k)
        if (text_.text[k] == QLatin1Char(' '))
            return k + 1;
    return cut;
}

// The cut for the piece laid out in `block` (beginning with character `blockStart`, holding characters
// past `ideal`): the start of the screen line that holds `ideal`, so that the piece ends where the line
// wrapped whole would end a screen line.
qsizetype TextPane::cutFor(const QTextBlock& block, qsizetype blockStart, qsizetype ideal) {
    document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (layout == nullptr)
        return ideal;
    const QTextLine line = layout->lineForTextPosition(static_cast<int>(ideal - blockStart));
    if (!line.isValid())
        return ideal;
    const qsizetype start = blockStart + line.textStart();
    return start > blockStart ? start : ideal;
}

// Makes character `at` (inside a line, in the document) begin a continuation piece.
void TextPane::insertCut(qsizetype at) {
    const auto next = std::upper_bound(pieceStarts_.begin(), pieceStarts_.end(), at);
    const int position = static_cast<int>(at + (next - pieceStarts_.begin()));
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.insertBlock(continuation_, blockCharFormat(at));
    pieceStarts_.insert(next, at);
}

// Joins the pieces that begin after character `after` and before `before` to the piece before them.
void TextPane::removeCuts(qsizetype after, qsizetype before) {
    auto first = std::upper_bound(pieceStarts_.begin(), pieceStarts_.end(), after);
    auto last = std::lower_bound(first, pieceStarts_.end(), before);
    if (first == last)
        return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // From the last to the first, so that the positions of those still to go stay as they are.
    for (auto it = last; it != first;) {
        --it;
        const int separator = static_cast<int>(*it + (it - pieceStarts_.begin()));
        cursor.setPosition(separator);
        cursor.deleteChar();
    }
    cursor.endEditBlock();
    pieceStarts_.erase(first, last);
}

const QTextCharFormat& TextPane::formatOf(qsizetype index) const {
    static const QTextCharFormat none;
    const std::size_t style = text_.styleAt(index);
    if (style < formats_.size())
        return formats_[style];
    return formats_.empty() ? none : formats_.front();
}

const QTextCharFormat& TextPane::blockCharFormat(qsizetype index) const {
    return paragraphCharFormat_ ? *paragraphCharFormat_ : formatOf(index);
}

void TextPane::startFirstParagraph(QTextCursor& cursor) const {
    cursor.setBlockFormat(paragraph_);
    if (paragraphCharFormat_) {
        cursor.setBlockCharFormat(*paragraphCharFormat_);
        cursor.setCharFormat(*paragraphCharFormat_);
    }
}

// The characters from `from` to `to` (within one line), each run of one style with its format.
void TextPane::insertRuns(QTextCursor& cursor, qsizetype from, qsizetype to) const {
    for (qsizetype run = from; run < to;) {
        const std::uint8_t style = text_.styleAt(run);
        qsizetype runEnd = run + 1;
        while (runEnd < to && text_.styleAt(runEnd) == style)
            ++runEnd;
        cursor.insertText(text_.text.mid(run, runEnd - run), formatOf(run));
        run = runEnd;
    }
}

void TextPane::fillStep(qsizetype upTo, qint64 budgetNs) {
    const qsizetype size = text_.size();
    QElapsedTimer clock;
    clock.start();
    const bool first = filled_ == 0;
    qsizetype characters = 0;
    int paragraphs = 0;
    const auto more = [&] {
        if (filled_ < upTo)
            return true;
        if (first)
            return characters < FirstScreenCharacters && paragraphs < FirstScreenParagraphs;
        return clock.nsecsElapsed() < budgetNs;
    };
    ++ownEdits_;
    if (pendingCut_ >= 0)
        finishPendingCut();
    // In batches, each laid out as soon as it is in: left to itself, the document lays out what it has
    // not laid out yet in stretches of up to 200,000 characters at a time. A batch ends where a long
    // line is to be cut: the cut is made once the piece is laid out, in the next step when this one's
    // time is up (making it lays the piece out again).
    while (filled_ < size && more()) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock();
        if (filled_ == 0)
            startFirstParagraph(cursor);
        const qsizetype batchEnd = filled_ + BatchCharacters;
        while (filled_ < size && filled_ < batchEnd && more()) {
            const qsizetype lineEnd = lineEndFrom(filled_);
            const qsizetype end = pieceEnd(pieceStart_, lineEnd);
            if (end < lineEnd) {
                const qsizetype seen = lookaheadEnd(text_.text, end, lineEnd);
                if (seen > filled_) {
                    insertRuns(cursor, filled_, seen);
                    characters += seen - filled_;
                    filled_ = seen;
                }
                pendingCut_ = end;
                ++paragraphs;
                break;
            }
            insertRuns(cursor, filled_, end);
            characters += end - filled_;
            filled_ = end;
            if (filled_ == size)
                break;
            ++paragraphs;
            cursor.insertBlock(paragraph_, blockCharFormat(filled_));
            ++filled_;
            pieceStart_ = filled_;
        }
        cursor.endEditBlock();
        document()->documentLayout()->blockBoundingRect(document()->lastBlock());
        if (pendingCut_ >= 0 && (more() || isWhole()))
            finishPendingCut();
    }
    --ownEdits_;
}

// Cuts the document's last paragraph, laid out, where the screen line that holds the piece's place of
// cut begins.
void TextPane::finishPendingCut() {
    const qsizetype cut = cutFor(document()->lastBlock(), pieceStart_, pendingCut_);
    pendingCut_ = -1;
    insertCut(cut);
    pieceStart_ = cut;
}

// The width or the font changed: the cuts are made again, from the top, in the timer's steps.
void TextPane::layoutMayHaveChanged() {
    const qreal width = document()->textWidth();
    const QString font = document()->defaultFont().key();
    if (width == cutWidth_ && font == cutFont_)
        return;
    cutWidth_ = width;
    cutFont_ = font;
    if (pieceStarts_.empty())
        return;
    recutFrom_ = 0;
    if (!fillTimer_.isActive())
        fillTimer_.start(1, Qt::PreciseTimer, this);
}

// Makes the cuts again from recutFrom_ on, piece by piece, as the fill makes them, for as long as the
// budget lasts. The caret, the selection and the character at the top of the view stay where they are.
void TextPane::recutStep(qint64 budgetNs) {
    QElapsedTimer clock;
    clock.start();
    const QTextCursor caret = textCursor();
    const qsizetype anchor = textIndex(caret.anchor());
    const qsizetype position = textIndex(caret.position());
    const int topPosition = cursorForPosition(QPoint(0, 0)).position();
    const qsizetype top = textIndex(topPosition);
    QTextCursor topCursor(document());
    topCursor.setPosition(topPosition);
    const int topOffset = cursorRect(topCursor).top();

    ++ownEdits_;
    if (pendingCut_ >= 0)
        finishPendingCut();
    while (recutFrom_ >= 0 && clock.nsecsElapsed() < budgetNs) {
        const auto next = std::upper_bound(pieceStarts_.begin(), pieceStarts_.end(), recutFrom_);
        if (next == pieceStarts_.end()) {
            recutFrom_ = -1;
            break;
        }
        // The piece to cut begins at recutFrom_ or, when the next cut is on a later line, at that
        // line's start.
        const qsizetype lineStart = text_.text.lastIndexOf(QLatin1Char('\n'), *next - 1) + 1;
        const qsizetype start = std::max(recutFrom_, lineStart);
        qsizetype lineEnd = text_.text.indexOf(QLatin1Char('\n'), *next);
        if (lineEnd < 0)
            lineEnd = text_.size();
        const qsizetype end = pieceEnd(start, lineEnd);
        const qsizetype seen = end < lineEnd ? lookaheadEnd(text_.text, end, lineEnd) : lineEnd;
        if (seen > filled_) {
            // The line is still going in: its last piece is the fill's to cut.
            removeCuts(start, filled_);
            pieceStart_ = start;
            recutFrom_ = -1;
            break;
        }
        removeCuts(start, seen);
        if (end == lineEnd) {
            recutFrom_ = lineEnd;
            continue;
        }
        const QTextBlock block = document()->findBlock(documentPosition(start));
        const qsizetype cut = cutFor(block, start, end);
        insertCut(cut);
        recutFrom_ = cut;
    }
    if (!pieceStarts_.empty() && pieceStarts_.back() > pieceStart_)
        pieceStart_ = pieceStarts_.back();

    QTextCursor restored(document());
    restored.setPosition(documentPosition(anchor));
    restored.setPosition(documentPosition(position), QTextCursor::KeepAnchor);
    if (restored.anchor() != caret.anchor() || restored.position() != caret.position())
        setTextCursor(restored);
    if (scrollTarget_ < 0 && inView_ < 0) {
        QTextCursor topNow(document());
        topNow.setPosition(documentPosition(top));
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() + cursorRect(topNow).top() - topOffset);
    }
    --ownEdits_;
}

void TextPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() != fillTimer_.timerId()) {
        QTextEdit::timerEvent(event);
        return;
    }
    if (recutFrom_ >= 0)
        recutStep(StepNanoseconds);
    if (recutFrom_ < 0 && !isWhole()) {
        fillStep(0, StepNanoseconds);
        scrollToPending();
        followEnd();
        if (isWhole())
            emit becameWhole();
    }
    if (isWhole() && recutFrom_ < 0)
        fillTimer_.stop();
}

void TextPane::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    layoutMayHaveChanged();
}

void TextPane::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutMayHaveChanged();
}

// A key that moves the caret or the view is the user's move, whether or not the caret moved. The
// document's first and last keys show the very top and the very bottom (its margins too).
void TextPane::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    const int value = bar->value();
    QTextEdit::keyPressEvent(event);
    if (event->matches(QKeySequence::MoveToStartOfDocument) ||
        event->matches(QKeySequence::SelectStartOfDocument))
        bar->setValue(0);
    else if (event->matches(QKeySequence::MoveToEndOfDocument) ||
             event->matches(QKeySequence::SelectEndOfDocument))
        bar->setValue(bar->maximum());
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        userMoved(true);
        break;
    default:
        if (bar->value() != value)
            userMoved(false);
    }
}

void TextPane::mousePressEvent(QMouseEvent* event) {
    QTextEdit::mousePressEvent(event);
    userMoved(false);
}

void TextPane::wheelEvent(QWheelEvent* event) {
    QTextEdit::wheelEvent(event);
    userMoved(false);
}

// The user moved the caret or scrolled: the pane no longer scrolls on its own to the character it was
// to show. A caret moved by a key to the end of what is in, while the pane fills, keeps the view at the
// end.
void TextPane::userMoved(bool byKey) {
    inView_ = -1;
    scrollTarget_ = -1;
    followingEnd_ = byKey && !isWhole() && textCursor().position() == document()->characterCount() - 1;
}

void TextPane::followEnd() {
    if (!followingEnd_)
        return;
    if (isWhole())
        followingEnd_ = false;
    ++ownEdits_;
    QTextCursor caret = textCursor();
    if (!caret.atEnd()) {
        caret.movePosition(QTextCursor::End,
                           caret.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(caret);
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    --ownEdits_;
}

qsizetype TextPane::textIndex(int position) const {
    // Separator k stands at document position pieceStarts_[k] + k; those before the position count.
    std::size_t low = 0;
    std::size_t high = pieceStarts_.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (pieceStarts_[mid] + static_cast<qsizetype>(mid) < position)
            low = mid + 1;
        else
            high = mid;
    }
    return std::min<qsizetype>(position - static_cast<qsizetype>(low), text_.size());
}

int TextPane::documentPosition(qsizetype index) const {
    const auto before =
        std::upper_bound(pieceStarts_.begin(), pieceStarts_.end(), index) - pieceStarts_.begin();
    return static_cast<int>(index + before);
}

// Once the character to show is in the pane: the scroll position that puts its line two lines below
// the top. It is applied now and again whenever the scroll range grows, until the range reaches it.
void TextPane::scrollToPending() {
    if (inView_ < 0 || inView_ >= filled_)
        return;
    const int position = documentPosition(inView_);
    inView_ = -1;
    const QTextBlock block = document()->findBlock(position);
    const QRectF blockRect = document()->documentLayout()->blockBoundingRect(block);
    double y = blockRect.top();
    double lineHeight = fontMetrics().height();
    if (const QTextLayout* layout = block.layout())
        if (const QTextLine line = layout->lineForTextPosition(position - block.position()); line.isValid()) {
            y += line.y();
            lineHeight = line.height();
        }
    scrollTarget_ = std::max(0, static_cast<int>(y - 2 * lineHeight));
    ++ownEdits_;
    verticalScrollBar()->setValue(scrollTarget_);
    --ownEdits_;
    if (verticalScrollBar()->maximum() >= scrollTarget_)
        scrollTarget_ = -1;
}

QString TextPane::plainText() const {
    QString shown = toPlainText();
    if (pieceStarts_.empty())
        return shown;
    QString joined;
    joined.reserve(shown.size());
    qsizetype from = 0;
    for (std::size_t k = 0; k < pieceStarts_.size(); ++k) {
        const qsizetype separator = pieceStarts_[k] + static_cast<qsizetype>(k);
        joined += QStringView(shown).mid(from, separator - from);
        from = separator + 1;
    }
    joined += QStringView(shown).mid(from);
    return joined;
}

// The selection's characters of the text, with their styles and the pane's formats as they are now:
// the pieces of each long line joined again, nothing added, nothing cut.
QMimeData* TextPane::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    const qsizetype from = textIndex(selection.selectionStart());
    // While the pane fills, a selection that reaches the end of what is in grows with the text (the
    // cursor moves with what goes in after it), so it is copied to the end of the text.
    const bool growing = !isWhole() && selection.selectionEnd() >= document()->characterCount() - 1;
    const qsizetype to = growing ? text_.size() : textIndex(selection.selectionEnd());
    CopiedText copied;
    copied.text.text = text_.text.mid(from, to - from);
    copied.text.styles.assign(text_.styles.begin() + from, text_.styles.begin() + to);
    copied.formats = formats_;
    copied.paragraphCharFormat = paragraphCharFormat_;
    copied.paragraph = paragraph_;
    copied.fromTextStart = from == 0;
    return new CopyMimeData(std::move(copied));
}
