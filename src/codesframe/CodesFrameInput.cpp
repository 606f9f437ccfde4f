#include "codesframe/CodesFrame.h"
#include "widgets/PaneWidth.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

void TFrame_VOZez::Splitter1CanResize(int& NewSize, bool& Accept) {
    if (!PaneWidth::accepted(NewSize))
        Accept = false;
}

// Asks the window system to move the main window with the pointer, as a press on a title bar would.
// Where it cannot (no window manager, offscreen), the frame moves the window itself by the pointer's
// travel until the button is released.
void TFrame_VOZez::Panel_findMouseDown(QPointF globalPosition) {
    mover_.start(MainWindowHandle, globalPosition);
}

bool TFrame_VOZez::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1)
        return filterEdit1(event);
    if (watched == ListBox1)
        return filterListBox1(event);
    if (watched == ListBox1->viewport())
        return filterListBox1Viewport(event);
    return filterFindPanel(watched, event);
}

bool TFrame_VOZez::filterFindPanel(QObject* watched, QEvent* event) {
    if (watched == Panel_find && event->type() == QEvent::Resize) {
        placeFindPanelChildren();
        return false;
    }
    const bool movesWindow = watched == Panel_find || watched == Shape1 || watched == Shape2;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The filter box's frame and the margin strip keep their presses; the others move the window.
        if (movesWindow)
            Panel_findMouseDown(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return movesWindow && mover_.follow(event);
    default:
        return false;
    }
}

bool TFrame_VOZez::filterEdit1(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        edit1Pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = edit1Pressed_ && mouse->button() == Qt::LeftButton &&
                           Edit1->rect().contains(mouse->position().toPoint());
        edit1Pressed_ = false;
        if (click)
            Edit1Click();
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty())
            Edit1KeyPress(key->text().front());
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            Edit1KeyUp(key->key());
        break;
    }
    default:
        break;
    }
    return false;
}

bool TFrame_VOZez::filterListBox1(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            ListBox1KeyUp(key->key());
        return false;
    }
    case QEvent::ContextMenu: {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() != QContextMenuEvent::Keyboard)
            return true;
        const QRect line = ListBox1->visualItemRect(ListBox1->currentItem());
        const QPoint corner = line.isValid() ? line.bottomLeft() : QPoint(0, 0);
        PopupMenu_FRM_ListBox->popup(ListBox1->viewport()->mapToGlobal(corner));
        return true;
    }
    default:
        return false;
    }
}

// Only the left button selects: a right click leaves the selection, so the list's menu copies the
// selected game. The menu opens when the right button is released, after the release event has run.
bool TFrame_VOZez::filterListBox1Viewport(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint position = ListBox1->viewport()->mapTo(ListBox1, mouse->position().toPoint());
        const QPoint global = mouse->globalPosition().toPoint();
        if (OnListBox1MouseUp)
            OnListBox1MouseUp(mouse->button(), mouse->modifiers(), position);
        if (mouse->button() != Qt::RightButton)
            return false;
        PopupMenu_FRM_ListBox->popup(global);
        return true;
    }
    case QEvent::ContextMenu:
        return static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard;
    default:
        return false;
    }
}
