// The self-drawn window chrome: the hover-lit buttons (HoverLitButton), minimise, maximise/restore and close,
// moving the window by its decorations, resizing, the splitter's limits and the window's context menu.
#include "aboutbox/AboutBox.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PaneWidth.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/Splitter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QWindow>

void TForm1::InstallHoverHooks() {
    minimiseButton_ = HoverLitButton(Image_Min_1, Image_Min_2);
    maximiseButton_ = HoverLitButton(Image_max_3, Image_max_4);
    closeButton_ = HoverLitButton(Image_exit_1, Image_exit_2);
    for (const HoverLitButton* button : {&minimiseButton_, &maximiseButton_, &closeButton_})
        button->watchBy(this);
}

// The hooks of the three buttons' pictures: each lights its button under the pointer and passes every
// event on.
bool TForm1::Image_Min_1WndProc(QEvent* event) {
    return minimiseButton_.event(Image_Min_1, event);
}

bool TForm1::Image_Min_2WndProc(QEvent* event) {
    return minimiseButton_.event(Image_Min_2, event);
}

bool TForm1::Image_max_3WndProc(QEvent* event) {
    return maximiseButton_.event(Image_max_3, event);
}

bool TForm1::Image_max_4WndProc(QEvent* event) {
    return maximiseButton_.event(Image_max_4, event);
}

bool TForm1::Image_exit_1WndProc(QEvent* event) {
    return closeButton_.event(Image_exit_1, event);
}

bool TForm1::Image_exit_2WndProc(QEvent* event) {
    return closeButton_.event(Image_exit_2, event);
}

void TForm1::FormMouseDown(QMouseEvent* event) {
    mover_.press(this, event->button(), event->globalPosition());
}

// The window's own background moves it; a press that a control let pass (beside a check box's caption,
// the splitter's right button) does not.
void TForm1::mousePressEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr)
        FormMouseDown(event);
    QWidget::mousePressEvent(event);
}

bool TForm1::movesWindow(QWidget* control) const {
    return control == nullptr || isDecoration(control);
}

void TForm1::Image_exit_2MouseDown() {
    exitPressed_ = true;
    Image_exit_2->hide();
    Image_exit_3->show();
    // The picture that was pressed is hidden now, and the release would find no one: the pressed
    // picture takes the mouse until then.
    Image_exit_3->grabMouse();
}

void TForm1::Image_exit_2MouseUp() {
    exitPressed_ = false;
    if (QWidget::mouseGrabber() == Image_exit_3)
        Image_exit_3->releaseMouse();
    Image_exit_3->hide();
    Image_exit_1->show();
}

void TForm1::Image_exit_2Click() {
    close();
}

void TForm1::Image_max_2MouseUp() {
    if (windowState() & Qt::WindowMaximized)
        setWindowState(windowState() & ~Qt::WindowMaximized);
    else
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    repaint();
    RichEdit1->setUpdatesEnabled(false);
    RichEdit1->setUpdatesEnabled(true);
    statusLine_->resetWidths();
}

void TForm1::Image_Min_2MouseUp() {
    setWindowState(windowState() | Qt::WindowMinimized);
    Image_Min_2->hide();
    Image_Min_1->show();
}

void TForm1::FormResize() {
    if (statusLine_ == nullptr)
        return;
    statusLine_->fitWidths();
    if (isVisible())
        repaint();
    RichEdit1->setUpdatesEnabled(false);
    RichEdit1->setUpdatesEnabled(true);
}

void TForm1::Splitter1CanResize(int& NewSize, bool& Accept) {
    if (!PaneWidth::accepted(NewSize))
        Accept = false;
}

// The window's menu opens when the right button is released, as the codes list's does: where the window
// system asks for it at the press, the menu would take the release from the picture under the pointer.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse && (QGuiApplication::mouseButtons() & Qt::RightButton)) {
        menuOnRelease_ = true;
        event->accept();
        return;
    }
    PopupMenu1->popup(event->globalPos());
}

// The window sees every mouse event before the control under the pointer does: the edges resize it, a
// double click on what moves it maximises or restores it, a right click there opens its menu, and a
// button the window system took with a move or resize is reported as up from then on.
bool TForm1::windowMouseEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return folderDropEvent(event);
    case QEvent::Leave:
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
    if (const Qt::MouseButton held = WindowMover::heldByWindowSystem();
        held != Qt::NoButton && !resendingMouse_) {
        if (press && mouse->button() == held) {
            WindowMover::buttonPressedAgain(held);
        } else if (mouse->buttons() & held) {
            QMouseEvent up(event->type(), mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                           mouse->button(), mouse->buttons() & ~held, mouse->modifiers(),
                           mouse->pointingDevice());
            resendingMouse_ = true;
            QCoreApplication::sendEvent(windowHandle(), &up);
            resendingMouse_ = false;
            return true;
        }
    }

    const bool resizable =
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    const QPoint at = mouse->position().toPoint();
    const Qt::Edges edges = resizable ? WindowMover::edgesAt(size(), at) : Qt::Edges();
    switch (event->type()) {
    case QEvent::MouseMove:
        if (mover_.follow(event))
            return true;
        if (mouse->buttons() == Qt::NoButton)
            showEdgeCursor(edges);
        return false;
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::RightButton)
            menuOnRelease_ = false;
        if (mouse->button() == Qt::LeftButton && edges) {
            showEdgeCursor(edges);
            swallowRelease_ = Qt::LeftButton;
            mover_.startResize(this, edges, mouse->globalPosition());
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton && edges) {
            swallowRelease_ = Qt::LeftButton;
            return true;
        }
        if (mouse->button() == Qt::LeftButton && movesWindow(childAt(at))) {
            Image_max_2MouseUp();
            return true;
        }
        return false;
    default:
        break;
    }

    // A release.
    const bool dragged = mover_.draggedSincePress();
    mover_.follow(event);
    if (mouse->button() == swallowRelease_) {
        swallowRelease_ = Qt::NoButton;
        return true;
    }
    if (mouse->button() != Qt::RightButton || !menuOnRelease_)
        return false;
    menuOnRelease_ = false;
    if (dragged)
        return false;
    // After the release has reached the control under the pointer.
    const QPoint global = mouse->globalPosition().toPoint();
    QMetaObject::invokeMethod(
        this,
        [this, global] {
            if (isVisible() && !(windowState() & Qt::WindowMinimized))
                PopupMenu1->popup(global);
        },
        Qt::QueuedConnection);
    return false;
}

// The pointer takes the resize shape over the edges, and its own again away from them.
void TForm1::showEdgeCursor(Qt::Edges edges) {
    if (edges == edgeCursor_)
        return;
    if (edgeCursor_)
        QGuiApplication::restoreOverrideCursor();
    if (edges)
        QGuiApplication::setOverrideCursor(WindowMover::cursorFor(edges));
    edgeCursor_ = edges;
}

// The window system took the pointer with this button held, and X11 may never say that it came up: the
// window is told now, so that the control that was pressed lets the pointer go.
void TForm1::releaseHeldButton(Qt::MouseButton button) {
    QWindow* handle = windowHandle();
    if (handle == nullptr)
        return;
    const QPointF global = QCursor::pos();
    QMouseEvent up(QEvent::MouseButtonRelease, handle->mapFromGlobal(global), global, button,
                   QGuiApplication::mouseButtons() & ~button, QGuiApplication::keyboardModifiers());
    resendingMouse_ = true;
    QCoreApplication::sendEvent(handle, &up);
    resendingMouse_ = false;
    showEdgeCursor({});
}

void TForm1::J1Click() {
    if (aboutBox_ != nullptr)
        aboutBox_->exec();
}
