#pragma once
// Moves a window with the pointer after a press on one of its decorations, as a press on a title bar
// would: the window system does it where it can; where it cannot (no window manager, offscreen), the
// mover follows the pointer itself until the button is released, or until the pointer moves with no
// button held, when something else (a menu, say) has taken the release.

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QEvent;

class WindowMover {
public:
    // Starts a move of `window` for a press at `globalPress`.
    void start(QWidget* window, QPointF globalPress);
    // Follows a mouse move or ends the move on a release; returns whether the event was the mover's.
    bool follow(QEvent* event);
    bool isMoving() const { return moving_; }

private:
    QPointer<QWidget> window_;
    QPoint pressGlobal_;
    QPoint windowAtPress_;
    bool moving_ = false;
};
