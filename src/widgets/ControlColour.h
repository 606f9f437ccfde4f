#pragma once
// Colouring one part of a control: every window sets its controls' colours this way.

#include <QColor>
#include <QPalette>
#include <QWidget>

// Gives one colour role of a control's palette the colour, keeping the rest of the palette.
inline void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}
