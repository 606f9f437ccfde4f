#pragma once
// The contents tree view: a right click opens the context menu without changing the selection; captions of
// any length are drawn at the cost of what shows (widgets/LongTextDelegate.h).

#include <QTreeView>

class TContentsTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit TContentsTreeView(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
