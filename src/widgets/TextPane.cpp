#include "widgets/TextPane.h"

#include "widgets/HangingIndent.h"
#include "widgets/TextPaneAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimerEvent>
#include <algorithm>
#include <functional>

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
// A selection longer than this is copied with its formatted text made only when it is asked for.
constexpr qsizetype LargestEagerCopy = qsizetype{64} * 1024;

// The copy of a large selection: the plain text is there at once, the formatted text is made the first
// time a program asks for it (a paste into a rich-text editor), so that copying many megabytes returns to
// the event loop at once. Programs that take plain text never pay for the formatted one.
class DeferredHtmlMimeData : public QMimeData {
public:
    DeferredHtmlMimeData(QString plain, std::function<QString()> makeHtml)
        : plain_(std::move(plain)), makeHtml_(std::move(makeHtml)) {}

    QStringList formats() const override {
        return {QStringLiteral("text/html"), QStringLiteral("text/plain")};
    }
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override {
        if (mimeType == QLatin1String("text/plain"))
            return plain_;
        if (mimeType != QLatin1String("text/html"))
            return {};
        if (makeHtml_) {
            html_ = makeHtml_();
            makeHtml_ = nullptr;
        }
        return html_;
    }

private:
    QString plain_;
    mutable std::function<QString()> makeHtml_;
    mutable QString html_;
};

// Plain text as the pane's own copy gives it: no-break spaces become blanks.
QString asCopiedPlainText(QString text) {
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

} // namespace

TextPane::TextPane(QWidget* parent) : QTextEdit(parent) {
    static const bool accessibleInstalled = (QAccessible::installFactory(&textpane_accessible::create), true);
    Q_UNUSED(accessibleInstalled);
    document()->setUndoRedoEnabled(false);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (scrollTarget_ < 0)
            return;
        verticalScrollBar()->setValue(scrollTarget_);
        if (maximum >= scrollTarget_ || isWhole())
            scrollTarget_ = -1;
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
    ++shownCount_;
    filled_ = 0;
    nextLineBreak_ = -1;
    pieceStarts_.clear();
    inView_ = inView >= 0 && inView < text_.size() ? inView : -1;
    scrollTarget_ = -1;
    paragraph_ = hangingIndentParagraph(*this);
    continuation_ = paragraph_;
    continuation_.setTextIndent(0);
    continuation_.setProperty(ContinuationProperty, true);

    document()->clear();
    fillStep(inView_ >= 0 ? std::min(inView_ + ScreenCharacters, LongestFirstFill) : 0, 0);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    scrollToPending();
    if (!isWhole())
        fillTimer_.start(1, Qt::PreciseTimer, this); // 0 would starve the window's other timers
}

void TextPane::fillWhole() {
    if (isWhole())
        return;
    fillStep(text_.size(), 0);
    fillTimer_.stop();
    scrollToPending();
    emit becameWhole();
}

// The end of the piece that begins at `from`: its line's end, or, for a line longer than a piece, a
// cut after the last blank of the piece's second half, or at the piece's length where there is none.
qsizetype TextPane::pieceEnd(qsizetype from) {
    const qsizetype size = text_.size();
    if (nextLineBreak_ < from) {
        nextLineBreak_ = text_.text.indexOf(QLatin1Char('\n'), from);
        if (nextLineBreak_ < 0)
            nextLineBreak_ = size;
    }
    if (nextLineBreak_ - from <= PieceLength)
        return nextLineBreak_;
    const qsizetype cut = from + PieceLength;
    for (qsizetype k = cut - 1; k > from + PieceLength / 2; --k)
        if (text_.text[k] == QLatin1Char(' '))
            return k + 1;
    return cut;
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
    // In batches, each laid out as soon as it is in: left to itself, the document lays out what it has
    // not laid out yet in stretches of up to 200,000 characters at a time.
    while (filled_ < size && more()) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock();
        if (filled_ == 0)
            startFirstParagraph(cursor);
        const qsizetype batchEnd = filled_ + BatchCharacters;
        while (filled_ < size && filled_ < batchEnd && more()) {
            const qsizetype end = pieceEnd(filled_);
            insertRuns(cursor, filled_, end);
            characters += end - filled_;
            filled_ = end;
            if (filled_ == size)
                break;
            ++paragraphs;
            if (text_.text[filled_] == QLatin1Char('\n')) {
                cursor.insertBlock(paragraph_, blockCharFormat(filled_));
                ++filled_;
            } else {
                pieceStarts_.push_back(filled_);
                cursor.insertBlock(continuation_, blockCharFormat(filled_));
            }
        }
        cursor.endEditBlock();
        document()->documentLayout()->blockBoundingRect(document()->lastBlock());
    }
}

void TextPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() != fillTimer_.timerId()) {
        QTextEdit::timerEvent(event);
        return;
    }
    // Someone emptied or replaced the pane's content (QTextEdit::clear): the rest is no longer wanted.
    const qsizetype expected = filled_ + static_cast<qsizetype>(pieceStarts_.size()) + 1;
    if (document()->characterCount() != expected) {
        fillTimer_.stop();
        text_ = {};
        ++shownCount_;
        filled_ = 0;
        pieceStarts_.clear();
        inView_ = scrollTarget_ = -1;
        return;
    }
    fillStep(0, StepNanoseconds);
    scrollToPending();
    if (isWhole()) {
        fillTimer_.stop();
        emit becameWhole();
    }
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
    verticalScrollBar()->setValue(scrollTarget_);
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

// The selection with the pieces of each long line joined again: the selected characters of the text go
// into a document of their own as one paragraph per line, with the formats the pane gives them, and
// that document is copied as the pane's own copy would copy its selection.
QMimeData* TextPane::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    const qsizetype from = textIndex(start);
    // While the pane fills, a selection that reaches the end of what is in grows with the text (the
    // cursor moves with what goes in after it), so it is copied to the end of the text.
    const bool growing = !isWhole() && end >= document()->characterCount() - 1;
    const qsizetype to = growing ? text_.size() : textIndex(end);
    if (to - from > LargestEagerCopy) {
        // The formatted text is made from this pane while it still shows the same text; should it show
        // another one by then, from the plain text. The copy holds no more than its plain text.
        QString plain = asCopiedPlainText(text_.text.mid(from, to - from));
        auto makeHtml = [pane = QPointer<const TextPane>(this), shown = shownCount_, from, to, plain]() {
            if (pane && pane->shownCount_ == shown)
                return pane->joinedSelection(from, to).toHtml();
            return QTextDocumentFragment::fromPlainText(plain).toHtml();
        };
        return new DeferredHtmlMimeData(std::move(plain), std::move(makeHtml));
    }
    // The selection holds a piece separator when it spans more positions than characters of the text.
    if (!growing && to - from == end - start)
        return QTextEdit::createMimeDataFromSelection();
    const QTextDocumentFragment fragment = joinedSelection(from, to);
    auto* data = new QMimeData;
    data->setHtml(fragment.toHtml());
    data->setText(fragment.toPlainText());
    return data;
}

// The characters from..to of the text in a document of their own, one paragraph per line, with the
// formats the pane gives them.
QTextDocumentFragment TextPane::joinedSelection(qsizetype from, qsizetype to) const {
    QTextDocument joined;
    joined.setUndoRedoEnabled(false);
    QTextCursor cursor(&joined);
    cursor.beginEditBlock();
    if (from == 0)
        startFirstParagraph(cursor);
    for (qsizetype line = from; line < to;) {
        qsizetype end = text_.text.indexOf(QLatin1Char('\n'), line);
        if (end < 0 || end > to)
            end = to;
        insertRuns(cursor, line, end);
        if (end < to) {
            cursor.insertBlock(paragraph_, blockCharFormat(end));
            ++end;
        }
        line = end;
    }
    cursor.endEditBlock();
    return QTextDocumentFragment(&joined);
}
