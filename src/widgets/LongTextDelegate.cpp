/*
 * Fixes every row's height when a positive one was given, and replaces the caption handed to the
 * style with the part mxTextFit reports as visible in the item's width.
 */
#include "widgets/LongTextDelegate.h"

#include "statusbar/mxTextFit.h"

#include <QFontMetrics>
#include <algorithm>

LongTextDelegate::LongTextDelegate(QObject* parent, int rowHeight)
    : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

QSize LongTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A zero or negative rowHeight leaves the base delegate's size untouched.
    return rowHeight_ > 0 ? QSize(size.width(), rowHeight_) : size;
}

void LongTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base fills in text, font metrics, rect and direction first; a negative rect width is
    // taken as zero before fitting.
    QStyledItemDelegate::initStyleOption(option, index);
    // A short caption comes back whole (and shared).
    option->text =
        mxTextFit::visiblePart(option->text, option->fontMetrics, std::max(option->rect.width(), 0),
                               option->direction == Qt::RightToLeft);
}
