/*
 * Swaps the two pictures of a HoverLitButton. The filter that watchBy installs passes both
 * pictures' events to event, which reacts only to the pointer entering the normal picture or
 * leaving the lit one. pointerAt catches a leave that neither picture was told of.
 */
#include "widgets/HoverLitButton.h"

#include <QEvent>
#include <QWidget>

namespace {

void showInstead(QWidget* shown, QWidget* hidden) {
    shown->show();
    hidden->hide();
}

} // namespace

void HoverLitButton::watchBy(QObject* filter) const {
    normal_->installEventFilter(filter);
    lit_->installEventFilter(filter);
}

bool HoverLitButton::event(const QObject* picture, const QEvent* event) const {
    if (picture == normal_ && event->type() == QEvent::Enter)
        showInstead(lit_, normal_);
    else if (picture == lit_ && event->type() == QEvent::Leave)
        showInstead(normal_, lit_);
    return false;
}

void HoverLitButton::pointerAt(std::optional<QPointF> global) const {
    if (lit_->isHidden())
        return;
    // The point is mapped into the lit picture's own coordinates; no point at all means the
    // pointer left the window, which also brings the normal picture back.
    if (!global || !lit_->rect().contains(lit_->mapFromGlobal(*global).toPoint()))
        showInstead(normal_, lit_);
}
