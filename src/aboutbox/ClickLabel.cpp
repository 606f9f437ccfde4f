/*
 * Turns a label into a clickable control. A click is a left press followed by a left release
 * inside it. Keyboard activation works only when chosen_ is set. chosen_ is set when the focus
 * arrives by Tab, Backtab, shortcut or other means. It is cleared on a real focus loss or when the
 * label is hidden.
 */
#include "aboutbox/ClickLabel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    // Accepting stops the press from reaching the parent, so the dialog's background click is not
    // armed.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is allowed so that the keypad's Enter key counts.
    const bool activates = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Auto-repeat is ignored, so holding the key down reports one click.
        if (chosen_ && activates && !event->isAutoRepeat()) {
            event->accept();
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

// A dotted frame in the link's own colour, plain to see on the slate background.
void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus() || !chosen_)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // Shrinking by one keeps the right and bottom lines of the frame inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        chosen_ = true;
        break;
    default:
        break;
    }
    QLabel::focusInEvent(event);
    update();
}

// Another window taking the keys for a while (the browser the link opened) leaves the choice as it was.
void ClickLabel::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        chosen_ = false;
    QLabel::focusOutEvent(event);
    update();
}

void ClickLabel::hideEvent(QHideEvent* event) {
    chosen_ = false;
    QLabel::hideEvent(event);
}
