#include "widgets/WindowMover.h"

#include <QMouseEvent>
#include <QWindow>

void WindowMover::start(QWidget* window, QPointF globalPress) {
    moving_ = false;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    window_ = window;
    if (window == nullptr)
        return;
    if (QWindow* handle = window->windowHandle(); handle != nullptr && handle->startSystemMove())
        return;
    pressGlobal_ = globalPress.toPoint();
    windowAtPress_ = window->pos();
    moving_ = true;
}

bool WindowMover::follow(QEvent* event) {
    if (!moving_)
        return false;
    if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        // The release went elsewhere (a menu took it, say): the move ended with it.
        moving_ = false;
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        if (window_)
            window_->move(windowAtPress_ + static_cast<QMouseEvent*>(event)->globalPosition().toPoint() -
                          pressGlobal_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        moving_ = false;
        return true;
    }
    return false;
}
