#pragma once
// The mouse at the level of the window, before any control sees it: the window's edges and corners resize
// it (with the resize pointer over them), a double click on what moves the window maximises or restores
// it, a right click there opens the window's menu once the button is up, and a button that the window
// system took for a move or a resize is reported as up from then on. Drags and drops of a folder go to
// the window's own handler.

#include "widgets/WindowMover.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

class QEvent;

class WindowMouse {
public:
    struct Actions {
        std::function<bool(QWidget* control)> movesWindow; // a control, or none (null), moves the window
        std::function<void()> toggleMaximised;
        std::function<void(QPoint global)> openMenu;  // the window's menu at a point on the screen
        std::function<bool(QEvent* event)> dropEvent; // a drag or drop on the window; true: taken
    };

    WindowMouse(QWidget* window, Actions actions);

    // The window's QWindow events; true: taken, no control sees it.
    bool event(QEvent* event);
    // The window system asked for the window's menu at a press of the right button: it opens at the
    // release instead, so that the picture under the pointer still gets the release.
    void menuAskedAtPress() { menuOnRelease_ = true; }
    // The window system took the pointer with this button held, and X11 may never say that it came up:
    // the window is told now, so that the control that was pressed lets the pointer go.
    void releaseHeldButton(Qt::MouseButton button);
    // The pointer's own shape again (the window closes, or the pointer left it).
    void clearEdgeCursor() { showEdgeCursor({}); }

    WindowMover& mover() { return mover_; }

private:
    void showEdgeCursor(Qt::Edges edges);
    bool release(QEvent* event);

    QWidget* window_;
    Actions actions_;
    WindowMover mover_;
    Qt::Edges edgeCursor_;                          // the edges whose resize pointer is shown
    Qt::MouseButton swallowRelease_ = Qt::NoButton; // a resize took this button's press
    bool menuOnRelease_ = false; // the right button was pressed where the window's menu opens
    bool resendingMouse_ = false;
};
