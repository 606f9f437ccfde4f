/*
 * Shows a TImage's picture and turns its mouse events into callbacks. A press records whether it
 * was the left button. The release calls OnClick only after such a press and only when the pointer
 * is still over the picture, and it does so before OnMouseUp.
 */
#include "widgets/PictureButton.h"

#include "widgets/PictureButtonAccessible.h"

#include <QAccessible>
#include <QBitmap>
#include <QMouseEvent>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    // A function-local static, so the accessibility factory is installed once, by the first TImage
    // made.
    static const bool accessibleInstalled =
        (QAccessible::installFactory(&picturebutton_accessible::create), true);
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::press() {
    if (OnPress)
        OnPress();
}

void TImage::setPicture(const QPixmap& picture, bool transparent) {
    QPixmap shown = picture;
    if (transparent && !picture.isNull()) {
        const QImage image = picture.toImage();
        shown.setMask(QBitmap::fromImage(
            image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    }
    setPixmap(shown);
    // The widget takes the picture's size in logical pixels, its pixel size divided by its device
    // pixel ratio.
    resize(picture.deviceIndependentSize().toSize());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Any other button clears the flag, so a right press followed by a left release is no click.
    leftPressed_ = event->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(event);
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        leftPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the callbacks, so each press gives at most one click.
    leftPressed_ = false;
    if (click && OnClick)
        OnClick();
    if (OnMouseUp)
        OnMouseUp(event);
    event->accept();
}
