#pragma once
// The small controls the skinned window is made of: pictures that answer the mouse, filled rectangles,
// and the contents tree view.

#include <QLabel>
#include <QTreeView>
#include <QWidget>

#include <functional>

// A picture at its own size. Its mouse events go to the callbacks: a press, a release, and a click (the
// left button pressed and released over it), which comes before the release, as the window's handlers
// expect.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // Shows the picture; with `transparent` the colour of its bottom-left pixel is see-through.
    void setPicture(const QPixmap& picture, bool transparent = false);

    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
};

// A filled rectangle with an outline.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(const QColor& fill, const QColor& outline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_, outline_;
};

// The contents tree: a right click opens the context menu without changing the selection.
class TContentsTreeView : public QTreeView {
    Q_OBJECT
public:
    using QTreeView::QTreeView;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The Tag every control carries (a dynamic property; 0 when never set).
int tagOf(const QObject* control);
void setTag(QObject* control, int tag);
