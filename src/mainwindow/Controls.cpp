/*
 * TImage turns mouse events into callback calls. It counts a click only for a left press and a
 * left release inside the picture, and reports the click before the release. TShape paints its
 * fill and outline. The Tag helpers keep an int in a dynamic property of any QObject.
 */
#include "mainwindow/Controls.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

TImage::TImage(QWidget* parent) : QLabel(parent) {}

void TImage::setPicture(const QPixmap& picture, bool transparent) {
    QPixmap shown = picture;
    if (transparent && !picture.isNull()) {
        const QImage image = picture.toImage();
        // Every pixel with the bottom-left pixel's colour is masked out and becomes see-through.
        shown.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1),
                                                                    Qt::MaskInColor)));
    }
    setPixmap(shown);
    // The device-independent size keeps a high-DPI pixmap at its logical size.
    resize(picture.deviceIndependentSize().toSize());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    leftPressed_ = event->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(event);
    // Accepting the event keeps the press from reaching the parent widget.
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the picture or after another button's press is no click, so dragging off
    // cancels it.
    const bool click = leftPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click && OnClick)
        OnClick();
    if (OnMouseUp)
        OnMouseUp(event);
    event->accept();
}

TShape::TShape(const QColor& fill, const QColor& outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline) {}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(outline_);
    // The rectangle is shrunk by one pixel so the outline's right and bottom edges fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TContentsTreeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

// A property that was never set gives an invalid QVariant, which toInt turns into 0.
int tagOf(const QObject* control) { return control->property("Tag").toInt(); }

void setTag(QObject* control, int tag) { control->setProperty("Tag", tag); }
