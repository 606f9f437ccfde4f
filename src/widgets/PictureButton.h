#pragma once
// A picture at its own size that answers the mouse: the skin's buttons.

#include <QLabel>
#include <functional>

// Its mouse events go to the callbacks: a press, a release, and a click (the left button pressed and
// released over it), which comes before the release, as the window's handlers expect.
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
