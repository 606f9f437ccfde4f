/*
 * Each function reads the application palette at call time, so a stored colour does not follow
 * later palette changes.
 */
#include "statusbar/mxSystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace mxSystemColors {

QColor buttonFace() {
    return QGuiApplication::palette().color(QPalette::Button);
}
QColor highlight() {
    return QGuiApplication::palette().color(QPalette::Highlight);
}
QColor highlightText() {
    return QGuiApplication::palette().color(QPalette::HighlightedText);
}
QColor grayText() {
    // Unlike the others, this reads the Disabled colour group rather than the current one.
    return QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}
QColor windowText() {
    return QGuiApplication::palette().color(QPalette::WindowText);
}
QColor buttonShadow() {
    return QGuiApplication::palette().color(QPalette::Dark);
}
QColor buttonHighlight() {
    return QGuiApplication::palette().color(QPalette::Light);
}

} // namespace mxSystemColors
