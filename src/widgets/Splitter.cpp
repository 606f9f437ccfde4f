/*
 * Drag handling for Splitter. A left press records the pointer's screen x and the followed pane's
 * width. Each move proposes that width plus the distance moved, clamps it, lets OnCanResize refuse
 * or change it and then applies it. A release ends the drag. Moves outside a drag, and presses
 * when there is no followed pane, are ignored.
 */
#include "widgets/Splitter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <algorithm>

Splitter::Splitter(QWidget* followed, QWidget* parent) : QWidget(parent), followed_(followed) {
    setFixedWidth(DefaultWidth);
    setCursor(Qt::SplitHCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void Splitter::setMinSize(int size) {
    // Negative sizes count as zero.
    minSize_ = std::max(0, size);
}

void Splitter::setFollowedWidth(int width) {
    if (!followed_)
        return;
    followed_->setFixedWidth(width);
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // Activating the layout places the panes now, not on a later pass of the event loop.
    if (QLayout* layout = parent->layout()) {
        layout->activate();
    } else {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(parent, &request);
    }
}

int Splitter::largestSize() const {
    const QWidget* parent = parentWidget();
    if (!parent || !followed_)
        return followed_ ? followed_->width() : 0;
    // Example: in a parent 800 wide, a splitter at x 300 to 302 leaves 497 of room; a pane 300
    // wide with minSize 150 may then grow to 647.
    const int roomOnTheRight = parent->width() - (geometry().right() + 1);
    return followed_->width() + roomOnTheRight - minSize_;
}

void Splitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !followed_) {
        event->ignore();
        return;
    }
    dragging_ = true;
    // Screen coordinates, because the splitter itself moves under the pointer during the drag.
    pressX_ = qRound(event->globalPosition().x());
    widthAtPress_ = followed_->width();
    event->accept();
}

void Splitter::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        event->ignore();
        return;
    }
    event->accept();
    const int proposed = widthAtPress_ + qRound(event->globalPosition().x()) - pressX_;
    // The minimum wins when the room is too small for it, so the pane never goes below minSize.
    int newSize = std::max(minSize_, std::min(proposed, largestSize()));
    if (newSize == followed_->width())
        return;
    bool accept = true;
    if (OnCanResize)
        OnCanResize(newSize, accept);
    // OnCanResize may set newSize back to the current width; then nothing moves and moved is not
    // emitted.
    if (!accept || newSize == followed_->width())
        return;
    setFollowedWidth(newSize);
    emit moved(newSize);
}

void Splitter::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging_ = false;
    event->accept();
}
