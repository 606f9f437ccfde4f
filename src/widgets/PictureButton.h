#pragma once
// A picture at its own size that answers the mouse: the skin's buttons.

#include <QLabel>
#include <functional>

// Its mouse events go to the callbacks: a press, a release, and a click (the left button pressed and
// released over it), which comes before the release, as the window's handlers expect.
//
// A picture that is a button also has OnPress: what pressing it from the keyboard or through a screen
// reader does, the same as a click. On the accessibility bus such a picture is a push button with a
// press action (widgets/PictureButtonAccessible.h); a picture without OnPress is a graphic. Either way
// it never takes the focus, so it stays out of the Tab order.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // Shows the picture; with `transparent` the colour of its bottom-left pixel is see-through.
    void setPicture(const QPixmap& picture, bool transparent = false);

    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void()> OnClick;
    std::function<void()> OnPress;

    bool isButton() const { return static_cast<bool>(OnPress); }
    // Does what a click does, without the mouse; nothing for a picture that is no button.
    void press();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
};
