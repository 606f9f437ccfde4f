/*
 * Lays out a form's controls for its current size. Aligned controls go first, in passes for top,
 * bottom, left and right, and each takes a slice off the room that is left. Anchored controls are
 * then placed from their design rectangles, keeping their gaps to the design size's edges. The
 * object filters the form's events, so every resize runs apply again over all registered controls.
 */
#include "mainwindow/Anchors.h"

#include <QEvent>
#include <QWidget>

Anchors::Anchors(QWidget* form, QSize designSize) : QObject(form), form_(form), design_(designSize) {
    form->installEventFilter(this);
}

void Anchors::place(QWidget* control, QRect design, int anchors) {
    items_.push_back({control, design, anchors, Align::None});
    // Anchored controls take their design place at once; aligned ones get a geometry only when
    // apply runs.
    control->setGeometry(design);
}

void Anchors::alignTop(QWidget* control, int height) {
    items_.push_back({control, QRect(0, 0, 0, height), 0, Align::Top});
}
void Anchors::alignBottom(QWidget* control, int height) {
    items_.push_back({control, QRect(0, 0, 0, height), 0, Align::Bottom});
}
void Anchors::alignLeft(QWidget* control, int width) {
    items_.push_back({control, QRect(0, 0, width, 0), 0, Align::Left});
}
void Anchors::alignRight(QWidget* control, int width) {
    items_.push_back({control, QRect(0, 0, width, 0), 0, Align::Right});
}

void Anchors::apply() {
    const int width = form_->width();
    const int height = form_->height();
    int top = 0, bottom = height, left = 0, right = width;
    // The pass order matters: top and bottom bands span the full width, while left and right bands
    // fill only the height between them. With a 400x300 form, a top band of 20 and a left band of
    // 50, the top band gets (0,0,400,20) and the left band (0,20,50,280).
    for (const Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right})
        for (const Item& item : items_) {
            if (item.align != pass || item.control.isNull())
                continue;
            switch (pass) {
            case Align::Top:
                item.control->setGeometry(left, top, right - left, item.design.height());
                top += item.design.height();
                break;
            case Align::Bottom:
                bottom -= item.design.height();
                item.control->setGeometry(left, bottom, right - left, item.design.height());
                break;
            case Align::Left:
                item.control->setGeometry(left, top, item.design.width(), bottom - top);
                left += item.design.width();
                break;
            case Align::Right:
                right -= item.design.width();
                item.control->setGeometry(right, top, item.design.width(), bottom - top);
                break;
            case Align::None:
                break;
            }
        }
    for (const Item& item : items_) {
        if (item.align != Align::None || item.control.isNull())
            continue;
        const QRect d = item.design;
        // The gaps are measured against the design size. With a design width of 400 and a control
        // at x=300, w=80, rightGap is 20. On a form 500 wide, akRight alone gives x=500-20-80=400;
        // akLeft|akRight gives w=500-20-300=180.
        const int rightGap = design_.width() - (d.x() + d.width());
        const int bottomGap = design_.height() - (d.y() + d.height());
        int x = d.x(), w = d.width(), y = d.y(), h = d.height();
        // With neither horizontal anchor, or with akLeft alone, the control keeps its design x and
        // width; the vertical case below works the same way.
        if ((item.anchors & akRight) && (item.anchors & akLeft))
            w = width - rightGap - x;
        else if (item.anchors & akRight)
            x = width - rightGap - w;
        if ((item.anchors & akBottom) && (item.anchors & akTop))
            h = height - bottomGap - y;
        else if (item.anchors & akBottom)
            y = height - bottomGap - h;
        item.control->setGeometry(x, y, w, h);
    }
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && event->type() == QEvent::Resize)
        apply();
    // The resize is never consumed, so the form still handles it.
    return QObject::eventFilter(watched, event);
}
