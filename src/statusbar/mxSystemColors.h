// The system colours the status bar starts from, read from the application's palette.
#pragma once

#include <QColor>

namespace mxSystemColors {

QColor buttonFace();
QColor highlight();
QColor highlightText();
QColor grayText();
QColor windowText();
QColor buttonShadow();
QColor buttonHighlight();

} // namespace mxSystemColors
