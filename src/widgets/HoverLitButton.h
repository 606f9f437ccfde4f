#pragma once
// A picture button lit under the pointer: two pictures in one place, the normal one and the lit one. The
// normal picture gives way to the lit one when the pointer enters it, and the lit one to the normal one
// when the pointer leaves it. Every event still goes on to the picture it was meant for.

#include <QPointF>
#include <optional>

class QEvent;
class QObject;
class QWidget;

class HoverLitButton {
public:
    HoverLitButton() = default;
    HoverLitButton(QWidget* normal, QWidget* lit) : normal_(normal), lit_(lit) {}

    // Lets the filter see both pictures' events first.
    void watchBy(QObject* filter) const;
    // Swaps the pictures when the event calls for it; always false, so the event goes on.
    bool event(const QObject* picture, const QEvent* event) const;
    // Where the pointer is in the window (a point on the screen), or that it left the window: the lit
    // picture goes out when the pointer is not over it. Qt may tell the normal picture, not the lit one,
    // that the pointer left, where the pointer came and went on at once; the window's own mouse moves
    // say it all the same.
    void pointerAt(std::optional<QPointF> global) const;

private:
    QWidget* normal_ = nullptr;
    QWidget* lit_ = nullptr;
};
