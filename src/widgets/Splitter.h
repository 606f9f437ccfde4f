#pragma once
// A vertical splitter bar that sets the width of the pane on its left while it is dragged.
//
// How the panes move: the splitter gives the followed pane each accepted width as its fixed width
// (QWidget::setFixedWidth) and then has the parent place its children at once: when the parent has a
// layout (the followed pane, the splitter and the other pane sit in it, directly or in a nested layout),
// that layout is activated; a parent without a layout receives a QEvent::LayoutRequest, synchronously,
// and places the panes itself. Either way the other pane follows the pointer live, during the drag, with
// no need for the event loop to run.

#include <QWidget>
#include <functional>

class Splitter : public QWidget {
    Q_OBJECT

public:
    static constexpr int DefaultWidth = 3;
    static constexpr int DefaultMinSize = 150;

    // followed: the pane on the splitter's left, whose width the splitter changes.
    explicit Splitter(QWidget* followed, QWidget* parent);

    QWidget* followed() const { return followed_; }

    // The smallest width of the followed pane, and the smallest room that a drag leaves to the right of
    // the splitter inside its parent.
    int minSize() const { return minSize_; }
    void setMinSize(int size);

    // Asked for every width a drag proposes for the followed pane (accept is true on entry). Setting
    // accept to false refuses the step: the pane keeps its last accepted width. newSize may be changed.
    std::function<void(int& newSize, bool& accept)> OnCanResize;

    // Gives the followed pane this width, without asking OnCanResize, and places the panes at once.
    void setFollowedWidth(int width);

    bool isDragging() const { return dragging_; }

signals:
    // After every accepted step of a drag, with the followed pane's new width.
    void moved(int width);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int largestSize() const;

    QWidget* followed_;
    int minSize_ = DefaultMinSize;
    bool dragging_ = false;
    int pressX_ = 0;
    int widthAtPress_ = 0;
};
