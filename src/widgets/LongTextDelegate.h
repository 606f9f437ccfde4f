#pragma once
// Draws and measures an item view's captions, however long, at the cost of what can show: a caption
// longer than a screen line is handed to the style as the part of it that reaches past the item's
// right edge (or the end of it, for a right-to-left view), so painting a caption of a million letters
// shapes a few hundred. The pixels are the same as for the whole caption; the model keeps the whole text
// for the screen reader, the copy commands and the search.

#include <QStyledItemDelegate>

class LongTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // rowHeight > 0: every row is that high, whatever its font would ask for.
    explicit LongTextDelegate(QObject* parent = nullptr, int rowHeight = 0);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int rowHeight_;
};
