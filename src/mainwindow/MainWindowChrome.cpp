// The self-drawn window chrome: the hover-lit buttons (HoverLitButton), minimise, maximise/restore and
// close, moving the window by its decorations, the status bar's panels when the size changes, the
// splitter's limits and the window's context menu. The window's edges, double clicks and right button
// are WindowMouse's.
#include "aboutbox/AboutBox.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StatusLine.h"
#include "mainwindow/WindowMouse.h"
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
    windowMouse_->mover().press(this, event->button(), event->globalPosition());
}

// The window's own background moves it; a press that a control let pass (beside a check box's caption,
// the splitter's right button) does not.
void TForm1::mousePressEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr)
        FormMouseDown(event);
    QWidget::mousePressEvent(event);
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
        windowMouse_->menuAskedAtPress();
        event->accept();
        return;
    }
    PopupMenu1->popup(event->globalPos());
}

void TForm1::J1Click() {
    if (aboutBox_ != nullptr)
        aboutBox_->exec();
}
