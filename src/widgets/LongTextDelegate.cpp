#include "widgets/LongTextDelegate.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// Shorter texts are measured and drawn as they are.
constexpr qsizetype ShortText = 1024;

} // namespace

QString visibleTextPart(const QString& text, const QFontMetrics& metrics, int width, bool fromEnd) {
    if (text.size() <= ShortText)
        return text;
    qsizetype take = std::max<qsizetype>(ShortText, width);
    while (take < text.size()) {
        qsizetype from = fromEnd ? text.size() - take : 0;
        qsizetype length = take;
        // A character made of two code units stays whole.
        if (fromEnd && from > 0 && text[from].isLowSurrogate()) {
            --from;
            ++length;
        } else if (!fromEnd && text[length - 1].isHighSurrogate()) {
            ++length;
        }
        QString part = text.mid(from, length);
        if (metrics.horizontalAdvance(part) > width + 2 * metrics.maxWidth())
            return part;
        take *= 4;
    }
    return text;
}

LongTextDelegate::LongTextDelegate(QObject* parent, int rowHeight)
    : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

QSize LongTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return rowHeight_ > 0 ? QSize(size.width(), rowHeight_) : size;
}

void LongTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > ShortText)
        option->text = visibleTextPart(option->text, option->fontMetrics, std::max(option->rect.width(), 0),
                                       option->direction == Qt::RightToLeft);
}
