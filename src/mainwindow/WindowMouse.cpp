/*
 * Filters the window's mouse and drag events before its controls see them. event() first deals
 * with a button the window system holds, then turns left presses on a resizable window's edges
 * into resizes through WindowMover and double clicks on moving areas into maximise toggles.
 * release() swallows the release of a press already taken and queues the window's menu for a right
 * click that was not dragged. The state shared between calls is the button whose release is
 * swallowed, the pending menu flag, the edges whose cursor is shown, and a flag that lets resent
 * events through unchanged.
 */
#include "mainwindow/WindowMouse.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

WindowMouse::WindowMouse(QWidget* window, Actions actions) : window_(window), actions_(std::move(actions)) {
    // The window is held through a QPointer, so a button handed over after the window is gone is
    // not released.
    WindowMover::onHandedToSystem = [window = QPointer<QWidget>(window), this](Qt::MouseButton button) {
        if (window)
            releaseHeldButton(button);
    };
}

bool WindowMouse::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return actions_.dropEvent(event);
    case QEvent::Leave:
        // The resize pointer goes when the pointer leaves the window.
        showEdgeCursor({});
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // While the window system holds a button, a fresh press of it is passed to the mover; any
    // other event with that button still down is resent with the button cleared and the original
    // dropped. resendingMouse_ lets the resent event pass through here untouched.
    if (const Qt::MouseButton held = WindowMover::heldByWindowSystem();
        held != Qt::NoButton && !resendingMouse_) {
        if (press && mouse->button() == held) {
            WindowMover::buttonPressedAgain(held);
        } else if (mouse->buttons() & held) {
            QMouseEvent up(event->type(), mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                           mouse->button(), mouse->buttons() & ~held, mouse->modifiers(),
                           mouse->pointingDevice());
            resendingMouse_ = true;
            QCoreApplication::sendEvent(window_->windowHandle(), &up);
            resendingMouse_ = false;
            return true;
        }
    }

    // A maximised, full-screen or minimised window has no resize edges.
    const bool resizable =
        !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    const QPoint at = mouse->position().toPoint();
    const Qt::Edges edges = resizable ? WindowMover::edgesAt(window_->size(), at) : Qt::Edges();
    switch (event->type()) {
    case QEvent::MouseMove:
        // An event the mover takes for a move or resize under way reaches no control.
        if (mover_.follow(event))
            return true;
        // The pointer shape follows the edges only while no button is down.
        if (mouse->buttons() == Qt::NoButton)
            showEdgeCursor(edges);
        return false;
    case QEvent::MouseButtonPress:
        // A new right press clears any menu request left from an earlier one.
        if (mouse->button() == Qt::RightButton)
            menuOnRelease_ = false;
        if (mouse->button() == Qt::LeftButton && edges) {
            showEdgeCursor(edges);
            // The release of this press is swallowed in release().
            swallowRelease_ = Qt::LeftButton;
            mover_.startResize(window_, edges, mouse->globalPosition());
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton && edges) {
            // A double click on an edge neither maximises nor reaches a control, and its release
            // is swallowed too.
            swallowRelease_ = Qt::LeftButton;
            return true;
        }
        if (mouse->button() == Qt::LeftButton && actions_.movesWindow(window_->childAt(at))) {
            actions_.toggleMaximised();
            return true;
        }
        return false;
    default:
        // Only MouseButtonRelease gets this far.
        return release(event);
    }
}

bool WindowMouse::release(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Read before follow() sees the release.
    const bool dragged = mover_.draggedSincePress();
    mover_.follow(event);
    if (mouse->button() == swallowRelease_) {
        swallowRelease_ = Qt::NoButton;
        return true;
    }
    if (mouse->button() != Qt::RightButton || !menuOnRelease_)
        return false;
    menuOnRelease_ = false;
    // A right drag opens no menu.
    if (dragged)
        return false;
    // After the release has reached the control under the pointer.
    const QPoint global = mouse->globalPosition().toPoint();
    // Queued, so it runs after the release is delivered; by then the window may be hidden or
    // minimised, which is checked again.
    QMetaObject::invokeMethod(
        window_,
        [this, global] {
            if (window_->isVisible() && !(window_->windowState() & Qt::WindowMinimized))
                actions_.openMenu(global);
        },
        Qt::QueuedConnection);
    return false;
}

// The pointer takes the resize shape over the edges, and its own again away from them.
void WindowMouse::showEdgeCursor(Qt::Edges edges) {
    // Exactly one override cursor is pushed while edges are shown: the old one is popped before a
    // new one is pushed, and none is pushed for no edges.
    if (edges == edgeCursor_)
        return;
    if (edgeCursor_)
        QGuiApplication::restoreOverrideCursor();
    if (edges)
        QGuiApplication::setOverrideCursor(WindowMover::cursorFor(edges));
    edgeCursor_ = edges;
}

void WindowMouse::releaseHeldButton(Qt::MouseButton button) {
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr)
        return;
    // The release is placed at the pointer's present position, with the button taken out of the
    // buttons still down.
    const QPointF global = QCursor::pos();
    QMouseEvent up(QEvent::MouseButtonRelease, handle->mapFromGlobal(global), global, button,
                   QGuiApplication::mouseButtons() & ~button, QGuiApplication::keyboardModifiers());
    resendingMouse_ = true;
    QCoreApplication::sendEvent(handle, &up);
    resendingMouse_ = false;
    showEdgeCursor({});
}
