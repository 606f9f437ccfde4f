// The self-drawn window chrome: the hover-lit buttons, minimise, maximise/restore and close, moving the
// window by its decorations, resizing, the splitter's limits and the window's context menu.
#include "aboutbox/AboutBox.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PaneWidth.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/Splitter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QWindow>

namespace {

// Shows one picture of a button in place of another.
void swapPictures(QWidget* show, QWidget* hide) {
    show->show();
    hide->hide();
}

} // namespace

void TForm1::InstallHoverHooks() {
    for (QWidget* image : {static_cast<QWidget*>(Image_Min_1), static_cast<QWidget*>(Image_Min_2),
                           static_cast<QWidget*>(Image_max_3), static_cast<QWidget*>(Image_max_4),
                           static_cast<QWidget*>(Image_exit_1), static_cast<QWidget*>(Image_exit_2)})
        image->installEventFilter(this);
}

// The hooks swap a button's normal and hover pictures and pass every event on.
bool TForm1::Image_Min_1WndProc(QEvent* event) {
    if (event->type() == QEvent::Enter)
        swapPictures(Image_Min_2, Image_Min_1);
    return false;
}

bool TForm1::Image_Min_2WndProc(QEvent* event) {
    if (event->type() == QEvent::Leave)
        swapPictures(Image_Min_1, Image_Min_2);
    return false;
}

bool TForm1::Image_max_3WndProc(QEvent* event) {
    if (event->type() == QEvent::Enter)
        swapPictures(Image_max_4, Image_max_3);
    return false;
}

bool TForm1::Image_max_4WndProc(QEvent* event) {
    if (event->type() == QEvent::Leave)
        swapPictures(Image_max_3, Image_max_4);
    return false;
}

bool TForm1::Image_exit_1WndProc(QEvent* event) {
    if (event->type() == QEvent::Enter)
        swapPictures(Image_exit_2, Image_exit_1);
    return false;
}

bool TForm1::Image_exit_2WndProc(QEvent* event) {
    if (event->type() == QEvent::Leave)
        swapPictures(Image_exit_1, Image_exit_2);
    return false;
}

void TForm1::FormMouseDown(QMouseEvent* event) {
    mover_.start(this, event->globalPosition());
}

// The window's own background moves it; a press that a control let pass (beside a check box's caption,
// the splitter's right button) does not.
void TForm1::mousePressEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr)
        FormMouseDown(event);
    QWidget::mousePressEvent(event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    if (!mover_.follow(event))
        QWidget::mouseMoveEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (!mover_.follow(event))
        QWidget::mouseReleaseEvent(event);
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
    mxStatusBar1->Panels()->Items(1)->setWidth(ProgressPanelWidth);
    mxStatusBar1->Panels()->Items(0)->setWidth(mxStatusBar1->width() - ProgressPanelWidth);
}

void TForm1::Image_Min_2MouseUp() {
    setWindowState(windowState() | Qt::WindowMinimized);
    Image_Min_2->hide();
    Image_Min_1->show();
}

void TForm1::FormResize() {
    if (mxStatusBar1 == nullptr || mxStatusBar1->Panels()->Count() < 2)
        return;
    mxStatusBar1->Panels()->Items(0)->setWidth(mxStatusBar1->width() -
                                               mxStatusBar1->Panels()->Items(1)->Width());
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

bool TForm1::windowMouseEvent(QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        menuOnRelease_ = false;
        return false;
    }
    if (!menuOnRelease_)
        return false;
    menuOnRelease_ = false;
    // After the release has reached the control under the pointer.
    const QPoint at = mouse->globalPosition().toPoint();
    QMetaObject::invokeMethod(
        this,
        [this, at] {
            if (isVisible() && !(windowState() & Qt::WindowMinimized))
                PopupMenu1->popup(at);
        },
        Qt::QueuedConnection);
    return false;
}

void TForm1::J1Click() {
    if (aboutBox_ != nullptr)
        aboutBox_->exec();
}
