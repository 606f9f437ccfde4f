/*
 * Fills its rectangle with one opaque colour, and accepts mouse presses and releases so they never
 * reach the parent.
 */
#include "aboutbox/FrameShape.h"

#include <QMouseEvent>
#include <QPainter>

FrameShape::FrameShape(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameShape::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), colour_);
}

void FrameShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void FrameShape::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
