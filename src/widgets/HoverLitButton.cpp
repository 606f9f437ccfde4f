#include "widgets/HoverLitButton.h"

#include <QEvent>
#include <QWidget>

void HoverLitButton::watchBy(QObject* filter) const {
    normal_->installEventFilter(filter);
    lit_->installEventFilter(filter);
}

bool HoverLitButton::event(const QObject* picture, const QEvent* event) const {
    const bool swap = (picture == normal_ && event->type() == QEvent::Enter) ||
                      (picture == lit_ && event->type() == QEvent::Leave);
    if (swap) {
        QWidget* shown = picture == normal_ ? lit_ : normal_;
        QWidget* hidden = picture == normal_ ? normal_ : lit_;
        shown->show();
        hidden->hide();
    }
    return false;
}
