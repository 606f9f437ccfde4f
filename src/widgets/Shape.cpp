/*
 * Paints a TShape as one fill colour with a one-pixel outline and, with Presses::Keep, accepts its
 * mouse presses and releases so they go no further.
 */
#include "widgets/Shape.h"

#include <QMouseEvent>
#include <QPainter>

TShape::TShape(const QColor& fill, const QColor& outline, QWidget* parent, Presses presses)
    : QWidget(parent), fill_(fill), outline_(outline), presses_(presses) {
    // paintEvent fills every pixel, so Qt need not paint the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    if (outline_ != fill_) {
        painter.setPen(outline_);
        // Inset by one on the right and bottom so the outline stays inside the widget; an outline
        // the same colour as the fill is not drawn.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TShape::mousePressEvent(QMouseEvent* event) {
    if (presses_ == Presses::Keep)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void TShape::mouseReleaseEvent(QMouseEvent* event) {
    if (presses_ == Presses::Keep)
        event->accept();
    else
        QWidget::mouseReleaseEvent(event);
}
