#include "widgets/TextPane.h"

#include "widgets/HangingIndent.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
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
constexpr qsizetype FirstScreenCharacters = 16 * 1024;
constexpr int FirstScreenParagraphs = 200;
// Beyond a character to scroll to, the first fill goes one screen further.
constexpr qsizetype ScreenCharacters = 8 * 1024;
// The first fill goes at most this far to reach a character to scroll to; beyond, the pane scrolls
// when the steps get there.
constexpr qsizetype LongestFirstFill = 512 * 1024;
constexpr qint64 StepNanoseconds = 8'000'000;

} // namespace

TextPane::TextPane(QWidget* parent) : QTextEdit(parent) {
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
        fillTimer_.start(0, this);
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

void TextPane::fillStep(qsizetype upTo, qint64 budgetNs) {
    const qsizetype size = text_.size();
    const auto formatOf = [this](qsizetype index) -> const QTextCharFormat& {
        static const QTextCharFormat none;
        const std::size_t style = text_.styleAt(index);
        if (style < formats_.size())
            return formats_[style];
        return formats_.empty() ? none : formats_.front();
    };
    const auto blockCharFormat = [&](qsizetype index) -> const QTextCharFormat& {
        return paragraphCharFormat_ ? *paragraphCharFormat_ : formatOf(index);
    };

    QElapsedTimer clock;
    clock.start();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    const bool first = filled_ == 0;
    if (first) {
        cursor.setBlockFormat(paragraph_);
        if (paragraphCharFormat_) {
            cursor.setBlockCharFormat(*paragraphCharFormat_);
            cursor.setCharFormat(*paragraphCharFormat_);
        }
    }
    qsizetype characters = 0;
    int paragraphs = 0;
    const auto more = [&] {
        if (filled_ < upTo)
            return true;
        if (first)
            return characters < FirstScreenCharacters && paragraphs < FirstScreenParagraphs;
        return clock.nsecsElapsed() < budgetNs;
    };
    while (filled_ < size && more()) {
        const qsizetype end = pieceEnd(filled_);
        for (qsizetype run = filled_; run < end;) {
            const std::uint8_t style = text_.styleAt(run);
            qsizetype runEnd = run + 1;
            while (runEnd < end && text_.styleAt(runEnd) == style)
                ++runEnd;
            cursor.insertText(text_.text.mid(run, runEnd - run), formatOf(run));
            run = runEnd;
        }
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

bool TextPane::selectionCrossesPieces(int from, int to) const {
    // The separator before piece k stands at document position pieceStarts_[k] + k.
    std::size_t low = 0;
    std::size_t high = pieceStarts_.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (pieceStarts_[mid] + static_cast<qsizetype>(mid) < from)
            low = mid + 1;
        else
            high = mid;
    }
    return low < pieceStarts_.size() && pieceStarts_[low] + static_cast<qsizetype>(low) < to;
}

QString TextPane::plainText() const {
    const QString shown = toPlainText();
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

// The selection with the pieces of each long line joined again: a copy of the selected part of the
// document in which every continuation paragraph is merged into the one before it.
QMimeData* TextPane::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    if (!selectionCrossesPieces(selection.selectionStart(), selection.selectionEnd()))
        return QTextEdit::createMimeDataFromSelection();
    QTextDocument joined;
    joined.setUndoRedoEnabled(false);
    QTextCursor(&joined).insertFragment(selection.selection());
    for (QTextBlock block = joined.lastBlock(); block.isValid() && block != joined.begin();) {
        const QTextBlock previous = block.previous();
        if (block.blockFormat().boolProperty(ContinuationProperty)) {
            QTextCursor merge(block);
            merge.deletePreviousChar();
        }
        block = previous;
    }
    const QTextDocumentFragment fragment(&joined);
    auto* data = new QMimeData;
    data->setHtml(fragment.toHtml());
    data->setText(fragment.toPlainText());
    return data;
}
