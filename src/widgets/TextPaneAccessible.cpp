/*
 * Gives a TextPane to screen readers with offsets that count characters of the pane's StyledText
 * rather than document positions, so a long line shown as several pieces reads as one line. Only
 * the part already filled in is exposed: characterCount is filledLength, and offsets are clamped
 * to it. Offsets go to document positions and back through the pane's documentPosition and
 * textIndex. Text, paragraphs and format runs are read from the StyledText. Lines, words,
 * sentences, character rectangles and hit tests come from the document layout and are mapped back.
 * The factory function at the end builds the interface for TextPane objects only.
 */
#include "widgets/TextPaneAccessible.h"

#include "widgets/TextPane.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <map>

namespace {

class TextPaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is EditableText so readers use the text interface; whether editing is possible is
    // reported by state().
    explicit TextPaneAccessible(TextPane* pane) : QAccessibleWidget(pane, QAccessible::EditableText) {}

    // Without this answer a query for the text interface would find nothing; other interface types
    // go to the base class.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value is the pieces joined, lines separated by '\n'; name, description and the rest come
    // from the base class.
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? pane()->plainText() : QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.multiLine = true;
        state.readOnly = pane()->isReadOnly();
        state.editable = !pane()->isReadOnly();
        return state;
    }

    // Offsets are characters of the text that is in the pane.
    int characterCount() const override { return static_cast<int>(pane()->filledLength()); }

    // Both offsets are clamped to 0..characterCount(), so text(-5, 3) gives the first three
    // characters; an empty or reversed range gives an empty string.
    QString text(int startOffset, int endOffset) const override {
        const int from = clamp(startOffset);
        const int to = clamp(endOffset);
        return from < to ? pane()->styledText().text.mid(from, to - from) : QString();
    }

    // The caret's document position is mapped back to a text offset, so a caret in a later piece
    // of a line still counts from the line's start.
    int cursorPosition() const override { return offsetOf(pane()->textCursor().position()); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = pane()->textCursor();
        // positionOf clamps first, so an offset past what is filled puts the caret at the end of
        // what is in.
        cursor.setPosition(positionOf(position));
        pane()->setTextCursor(cursor);
    }

    // A QTextCursor holds at most one selection, so the count is 0 or 1.
    int selectionCount() const override { return pane()->textCursor().hasSelection() ? 1 : 0; }
    // The outputs are zeroed first, so a wrong index or no selection reports 0 to 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = pane()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = offsetOf(cursor.selectionStart());
        *endOffset = offsetOf(cursor.selectionEnd());
    }
    // With only one selection possible, adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = pane()->textCursor();
        cursor.clearSelection();
        pane()->setTextCursor(cursor);
    }
    // The anchor goes to the start and the end is set with KeepAnchor, so a start after the end
    // gives a backward selection.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = pane()->textCursor();
        cursor.setPosition(positionOf(startOffset));
        cursor.setPosition(positionOf(endOffset), QTextCursor::KeepAnchor);
        pane()->setTextCursor(cursor);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        const auto [from, to] = boundaries(offset, boundary);
        *startOffset = from;
        *endOffset = to;
        return text(from, to);
    }
    // The unit before is the one holding the character just before the current unit's start; at
    // the very start it is empty, 0 to 0.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        const int start = boundaries(offset, boundary).first;
        const auto [from, to] = start > 0 ? boundaries(start - 1, boundary) : std::pair{0, 0};
        *startOffset = from;
        *endOffset = to;
        return text(from, to);
    }
    // At or past the end of what is filled, the result is empty at characterCount().
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        const int end = boundaries(offset, boundary).second;
        const int count = characterCount();
        auto [from, to] = end < count ? boundaries(end, boundary) : std::pair{count, count};
        // A line's last position can belong to the line itself: then the next one begins after it.
        if (from < end && end + 1 < count)
            std::tie(from, to) = boundaries(end + 1, boundary);
        *startOffset = from;
        *endOffset = to;
        return text(from, to);
    }

    // Returns the rectangle in global screen coordinates, or an empty one when the offset is out
    // of range or its block has no layout or line yet. Layout position plus cursorToX and the
    // line's y give document coordinates. Subtracting the scroll gives viewport coordinates, which
    // are then mapped to the screen. The width is the advance of that one character in its own
    // font; the height is the line's.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {};
        const int position = positionOf(offset);
        const QTextBlock block = pane()->document()->findBlock(position);
        const QTextLayout* layout = block.layout();
        if (layout == nullptr)
            return {};
        const int inBlock = position - block.position();
        const QTextLine line = layout->lineForTextPosition(inBlock);
        if (!line.isValid())
            return {};
        // formatAt is used because a cursor alone would report the format of the character before
        // it.
        const QFontMetrics metrics(formatAt(position).font());
        const QPointF topLeft = layout->position() + QPointF(line.cursorToX(inBlock), line.y());
        QRect rect(topLeft.toPoint(),
                   QSize(metrics.horizontalAdvance(text(offset, offset + 1)), qRound(line.height())));
        rect.translate(-scrollOffset());
        rect.moveTo(pane()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }

    // The point goes from global to viewport to document coordinates by adding the scroll.
    // ExactHit gives -1 away from text, which is passed on as -1.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inDocument = pane()->viewport()->mapFromGlobal(point) + scrollOffset();
        const int position = pane()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        return position < 0 ? -1 : offsetOf(position);
    }

    // Unites the caret rectangles of both ends, in viewport coordinates, then scrolls down until
    // the bottom shows and then up so the top shows. For example, top 500, bottom 520, viewport 0
    // to 400 and bar 100 gives bar 220.
    void scrollToSubstring(int startIndex, int endIndex) override {
        QTextCursor cursor(pane()->document());
        cursor.setPosition(positionOf(startIndex));
        QRect rect = pane()->cursorRect(cursor);
        cursor.setPosition(positionOf(endIndex));
        rect = rect.united(pane()->cursorRect(cursor));
        const QRect visible = pane()->viewport()->rect();
        QScrollBar* bar = pane()->verticalScrollBar();
        if (rect.bottom() > visible.bottom())
            bar->setValue(bar->value() + rect.bottom() - visible.bottom());
        if (rect.top() < visible.top() || rect.height() > visible.height())
            bar->setValue(bar->value() + rect.top() - visible.top());
    }

    // The run of one format around the offset, in the attribute names screen readers know.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // -2 asks for the caret; -1 or the count ask for the last character. With no text filled,
        // offset becomes -1 and the result is empty with -1 to -1.
        const int count = characterCount();
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1 || offset == count)
            offset = count - 1;
        if (offset < 0 || offset >= count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // A run is the characters of one format within a line; a line break is a run of its own, with
        // the format the pane gives it (that of the paragraph it opens).
        const StyledText& shown = pane()->styledText();
        int from = offset;
        int to = offset + 1;
        QTextCharFormat format;
        if (shown.text[offset] == QLatin1Char('\n')) {
            format = pane()->blockCharFormat(offset);
        } else {
            // Runs compare the references formatOf returns, not format equality, so neighbours
            // with different references end the run even if their formats match.
            const QTextCharFormat* own = &pane()->formatOf(offset);
            const auto sameRun = [&](int index) {
                return shown.text[index] != QLatin1Char('\n') && &pane()->formatOf(index) == own;
            };
            // The run grows both ways over filled characters only and stops at any line break.
            while (from > 0 && sameRun(from - 1))
                --from;
            while (to < count && sameRun(to))
                ++to;
            format = *own;
        }
        *startOffset = from;
        *endOffset = to;

        // resolve fills properties the format leaves unset from the document's default font, so
        // family and size are always known.
        const QFont font = format.font().resolve(pane()->document()->defaultFont());
        // A std::map keeps the names sorted, so the attribute string always has the same order.
        std::map<QString, QString> values;
        if (!font.family().isEmpty())
            values[QStringLiteral("font-family")] = QStringLiteral("\"%1\"").arg(escaped(font.family()));
        // A font sized in pixels has no point size; pixels are converted at the pane's dpi, so 16
        // px at 96 dpi gives 12pt.
        if (font.pointSize() > 0)
            values[QStringLiteral("font-size")] = QStringLiteral("%1pt").arg(font.pointSize());
        else if (font.pixelSize() > 0)
            values[QStringLiteral("font-size")] =
                QStringLiteral("%1pt").arg(qRound(font.pixelSize() * 72.0 / pane()->logicalDpiY()));
        // Any weight above Normal, Medium included, reads as bold.
        values[QStringLiteral("font-weight")] =
            font.weight() > QFont::Normal ? QStringLiteral("bold") : QStringLiteral("normal");
        values[QStringLiteral("font-style")] =
            font.italic() ? QStringLiteral("italic") : QStringLiteral("normal");
        if (font.underline() || format.underlineStyle() != QTextCharFormat::NoUnderline) {
            values[QStringLiteral("text-underline-style")] = QStringLiteral("solid");
            values[QStringLiteral("text-underline-type")] = QStringLiteral("single");
        }
        // Only solid brushes give a color; gradients, textures and no brush leave the attribute
        // out.
        if (const QBrush brush = format.foreground(); brush.style() == Qt::SolidPattern)
            values[QStringLiteral("color")] = rgb(brush.color());
        if (const QBrush brush = format.background(); brush.style() == Qt::SolidPattern)
            values[QStringLiteral("background-color")] = rgb(brush.color());
        QString result;
        for (const auto& [name, value] : values)
            result += name + QLatin1Char(':') + value + QLatin1Char(';');
        return result;
    }

private:
    // The widget is a TextPane because create() builds this interface for nothing else.
    TextPane* pane() const { return static_cast<TextPane*>(widget()); }

    // The upper bound is what is filled so far, so text not yet in the pane cannot be reached.
    int clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
    int offsetOf(int position) const { return static_cast<int>(pane()->textIndex(position)); }
    int positionOf(int offset) const { return pane()->documentPosition(clamp(offset)); }

    QPoint scrollOffset() const {
        return {pane()->horizontalScrollBar()->value(), pane()->verticalScrollBar()->value()};
    }

    // When a next character exists in the same block, stepping past it gives that character's
    // format. At a block's end the cursor's own format at the position is used.
    QTextCharFormat formatAt(int position) const {
        QTextCursor cursor(pane()->document());
        cursor.setPosition(position);
        // The format a cursor reports is that of the character before it.
        if (cursor.movePosition(QTextCursor::NextCharacter) && !cursor.atBlockStart())
            return cursor.charFormat();
        cursor.setPosition(position);
        return cursor.charFormat();
    }

    // The boundaries of the unit around an offset. Lines, words and sentences are found in the document
    // (lines as laid out) and taken back to the text; paragraphs are the text's own lines.
    std::pair<int, int> boundaries(int offset, QAccessible::TextBoundaryType boundary) const {
        // Gives the unit holding the clamped offset as [from, to); an offset at the end gives an
        // empty unit there for characters.
        const int count = characterCount();
        const QString& shown = pane()->styledText().text;
        offset = clamp(offset);
        switch (boundary) {
        case QAccessible::NoBoundary:
            return {0, count};
        case QAccessible::CharBoundary: {
            if (offset >= count)
                return {count, count};
            // A surrogate pair counts as one character; a high surrogate that is the last filled
            // character counts alone.
            const int step = shown[offset].isHighSurrogate() && offset + 1 < count ? 2 : 1;
            return {offset, offset + step};
        }
        case QAccessible::ParagraphBoundary: {
            // The paragraph runs from after the previous '\n' through its own '\n'. In "ab\ncd",
            // offset 1 gives 0 to 3 and offset 4 gives 3 to 5. A '\n' not yet filled does not
            // count, so the paragraph then ends at the count.
            const auto before = offset > 0 ? shown.lastIndexOf(QLatin1Char('\n'), offset - 1) : -1;
            auto after = shown.indexOf(QLatin1Char('\n'), offset);
            after = after < 0 || after >= count ? count : after + 1;
            return {static_cast<int>(before + 1), static_cast<int>(after)};
        }
        default: {
            // Qt's helper finds the unit around a document cursor; max keeps the mapped end from
            // falling before the start.
            QTextCursor cursor(pane()->document());
            cursor.setPosition(positionOf(offset));
            const auto [from, to] = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary);
            return {offsetOf(from), std::max(offsetOf(from), offsetOf(to))};
        }
        }
    }

    // The backslash is escaped first so that the backslashes added for the other characters are
    // not doubled.
    static QString escaped(QString text) {
        for (const QChar special : {u'\\', u':', u',', u'=', u';', u'"'})
            text.replace(special, QStringLiteral("\\") + special);
        return text;
    }
    // Alpha is dropped; only red, green and blue are given.
    static QString rgb(const QColor& color) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
    }
};

} // namespace

// Returns null for any other class or a non-widget, so Qt goes on to other factories.
QAccessibleInterface* textpane_accessible::create(const QString& className, QObject* object) {
    if (className == QLatin1String("TextPane") && object != nullptr && object->isWidgetType())
        return new TextPaneAccessible(static_cast<TextPane*>(object));
    return nullptr;
}
