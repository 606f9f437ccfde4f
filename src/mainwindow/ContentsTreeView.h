#pragma once
// The contents tree view: a right click opens the context menu without changing the selection.

#include <QTreeView>

class TContentsTreeView : public QTreeView {
    Q_OBJECT
public:
    using QTreeView::QTreeView;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
