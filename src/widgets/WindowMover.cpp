/*
 * Turns presses on a frameless window's decorations into a move or a resize. press and start
 * record the press and make the mover pending. follow is then fed mouse moves and releases; once
 * the pointer passes the drag distance it calls begin. begin either hands the drag to the window
 * system through startSystem, which records systemHeld_ (shared by all movers) and calls
 * onHandedToSystem, or sets moving_ and has followTo track the pointer here. startResize skips the
 * pending stage and begins at once. edgesAt, cursorFor and resized are pure geometry helpers with
 * no state.
 */
#include "widgets/WindowMover.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>

// Points outside the window give no edges. For a 259×143 window: (2, 10) is in the left band and
// within CornerSize of the top, so it gives Left|Top. (10, 2) gives the same through the top band.
// (100, 2) gives Top only.
Qt::Edges WindowMover::edgesAt(QSize window, QPoint local) {
    const int w = window.width(), h = window.height();
    if (local.x() < 0 || local.y() < 0 || local.x() >= w || local.y() >= h)
        return {};
    const bool left = local.x() < EdgeWidth, right = local.x() >= w - EdgeWidth;
    const bool top = local.y() < EdgeWidth, bottom = local.y() >= h - EdgeWidth;
    if (!left && !right && !top && !bottom)
        return {};
    const bool leftCorner = local.x() < CornerSize, rightCorner = local.x() >= w - CornerSize;
    const bool topCorner = local.y() < CornerSize, bottomCorner = local.y() >= h - CornerSize;
    Qt::Edges edges;
    // The else-if lets left win over right, and top over bottom, when a window is so narrow or
    // short that both bands overlap.
    if (left || (leftCorner && (top || bottom)))
        edges |= Qt::LeftEdge;
    else if (right || (rightCorner && (top || bottom)))
        edges |= Qt::RightEdge;
    if (top || (topCorner && (left || right)))
        edges |= Qt::TopEdge;
    else if (bottom || (bottomCorner && (left || right)))
        edges |= Qt::BottomEdge;
    return edges;
}

Qt::CursorShape WindowMover::cursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Left+Top and Right+Bottom have matching flags and take the falling diagonal. Left+Bottom
        // and Right+Top take the rising one.
        const bool falling = bool(edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

// QRect's right and bottom are inclusive, so width is right - left + 1. Each moved edge stops
// where the size would fall below minimum. For example, with left 0, right 258, a minimum width of
// 100 and a left drag of 200, left becomes min(200, 258 + 1 - 100) = 159, leaving width 100. Edges
// that are not being moved stay as they were.
QRect WindowMover::resized(QRect start, Qt::Edges edges, QPoint delta, QSize minimum) {
    QRect r = start;
    if (edges & Qt::LeftEdge)
        r.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - minimum.width()));
    if (edges & Qt::RightEdge)
        r.setRight(std::max(start.right() + delta.x(), start.left() + minimum.width() - 1));
    if (edges & Qt::TopEdge)
        r.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - minimum.height()));
    if (edges & Qt::BottomEdge)
        r.setBottom(std::max(start.bottom() + delta.y(), start.top() + minimum.height() - 1));
    return r;
}

bool WindowMover::defaultStartSystem(QWindow* window, Qt::Edges edges) {
    // The return value reports whether the window system took the pointer. false makes begin
    // follow the pointer itself.
    return edges ? window->startSystemResize(edges) : window->startSystemMove();
}

bool WindowMover::systemMoves(Qt::MouseButton button) {
    // xcb is Qt's X11 platform plugin name.
    return button == Qt::LeftButton || QGuiApplication::platformName() != QLatin1String("xcb");
}

void WindowMover::press(QWidget* window, Qt::MouseButton button, QPointF globalPress) {
    // Any current mouse grab is released, so later moves and the release are not routed to the
    // widget that held it.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    window_ = window;
    button_ = button;
    edges_ = {};
    pressGlobal_ = globalPress.toPoint();
    // Both the geometry and the position are taken at the press. followTo always measures from
    // them, never from the last move.
    geometryAtPress_ = window != nullptr ? window->geometry() : QRect();
    windowAtPress_ = window != nullptr ? window->pos() : QPoint();
    moving_ = false;
    dragged_ = false;
    // With a null window the mover stays idle, and follow ignores every event.
    pending_ = window != nullptr;
}

void WindowMover::start(QWidget* window, QPointF globalPress) {
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    // Takes the first held button in this order. With none held, NoButton means follow ends the
    // move once no button at all is down.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held & button) {
            press(window, button, globalPress);
            return;
        }
    press(window, Qt::NoButton, globalPress);
}

void WindowMover::startResize(QWidget* window, Qt::Edges edges, QPointF globalPress) {
    // press clears edges_, so the edges are set after it. begin then runs at the press point, and
    // the first resize has a zero delta.
    press(window, Qt::LeftButton, globalPress);
    pending_ = false;
    edges_ = edges;
    if (window != nullptr)
        begin(pressGlobal_);
}

void WindowMover::buttonPressedAgain(Qt::MouseButton button) {
    // Clears the stuck button only when it is the same button; other presses leave it recorded.
    if (button == systemHeld_)
        systemHeld_ = Qt::NoButton;
}

bool WindowMover::begin(QPoint globalNow) {
    if (!window_)
        return false;
    // dragged_ is set whether the window system or this mover ends up moving the window.
    dragged_ = true;
    QWindow* handle = window_->windowHandle();
    // Resizes always go to the window system first; moves go only for a button it follows. On
    // Wayland the window is not moved here first.
    if (handle != nullptr && (edges_ || systemMoves(button_))) {
        // The window system moves from where the pointer is now: the window catches up with it first.
        if (!edges_ && QGuiApplication::platformName() != QLatin1String("wayland"))
            window_->move(windowAtPress_ + globalNow - pressGlobal_);
        // An empty startSystem, or a refusal, falls through to following the pointer here.
        // systemHeld_ is static, so any mover's hand-off marks the button for all of them.
        if (startSystem && startSystem(handle, edges_)) {
            systemHeld_ = button_;
            if (onHandedToSystem)
                onHandedToSystem(button_);
            return true;
        }
    }
    moving_ = true;
    followTo(globalNow);
    return true;
}

void WindowMover::followTo(QPoint globalNow) {
    // The delta is always measured from the press, so small pointer steps do not accumulate
    // rounding. A resize uses the window's current minimum size.
    if (edges_)
        window_->setGeometry(
            resized(geometryAtPress_, edges_, globalNow - pressGlobal_, window_->minimumSize()));
    else
        window_->move(windowAtPress_ + globalNow - pressGlobal_);
}

bool WindowMover::follow(QEvent* event) {
    // After a hand-off to the window system, both flags are false, so every later event is ignored
    // here.
    if (!pending_ && !moving_)
        return false;
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonRelease) {
        // While a specific button is tracked, the release of another button is ignored. The
        // release is consumed only if this mover was moving the window, so a release while still
        // pending stays a plain click.
        if (button_ != Qt::NoButton && mouse->button() != button_)
            return false;
        const bool wasMoving = moving_;
        pending_ = false;
        moving_ = false;
        return wasMoving;
    }
    // In NoButton mode the move ends when no button is down; otherwise it ends when the tracked
    // button is no longer held.
    if (button_ == Qt::NoButton ? mouse->buttons() == Qt::NoButton : !(mouse->buttons() & button_)) {
        // The release went elsewhere (a menu took it, say): the move ended with it.
        pending_ = false;
        moving_ = false;
        return false;
    }
    if (pending_) {
        // A move still within the drag distance, measured as Manhattan length, is not consumed.
        if ((global - pressGlobal_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return false;
        pending_ = false;
        // begin returns true whenever the window still exists, so the move that crosses the
        // threshold is consumed.
        return begin(global);
    }
    // The window may have been destroyed during the move.
    if (!window_)
        return false;
    followTo(global);
    return true;
}
