/*
 * Accepts and drops right-button presses so the selection stays as it was; all other presses go to
 * QTreeView. Items are drawn by a LongTextDelegate that the view owns as parent.
 */
#include "mainwindow/ContentsTreeView.h"

#include "widgets/LongTextDelegate.h"

#include <QMouseEvent>

TContentsTreeView::TContentsTreeView(QWidget* parent) : QTreeView(parent) {
    setItemDelegate(new LongTextDelegate(this));
}

void TContentsTreeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}
