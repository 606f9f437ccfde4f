// The self-drawn window chrome: the hover-lit buttons, minimise, maximise/restore and close, moving the
// window by its decorations, resizing, the splitter's limits and the window's context menu.
#include "mainwindow/ContentsTreeView.h"
#include "widgets/PaneWidth.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/Splitter.h"
#include "mainwindow/MainWindow.h"
#include "aboutbox/AboutBox.h"
#include "statusbar/mxStatusBar.h"

#include <QApplication>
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

void TForm1::FormMouseDown(QMouseEvent* event) { mover_.start(this, event->globalPosition()); }

void TForm1::mousePressEvent(QMouseEvent* event) {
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
}

void TForm1::Image_exit_2MouseUp() {
    exitPressed_ = false;
    Image_exit_3->hide();
    Image_exit_1->show();
}

void TForm1::Image_exit_2Click() { close(); }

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
    mxStatusBar1->Panels()->Items(0)->setWidth(mxStatusBar1->width() - mxStatusBar1->Panels()->Items(1)->Width());
    if (isVisible())
        repaint();
    RichEdit1->setUpdatesEnabled(false);
    RichEdit1->setUpdatesEnabled(true);
}

void TForm1::Splitter1CanResize(int& NewSize, bool& Accept) {
    if (!PaneWidth::accepted(NewSize))
        Accept = false;
}

void TForm1::J1Click() {
    if (aboutBox_ != nullptr)
        aboutBox_->exec();
}
