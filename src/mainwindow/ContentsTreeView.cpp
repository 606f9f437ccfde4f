#include "mainwindow/ContentsTreeView.h"

#include <QMouseEvent>

void TContentsTreeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}
