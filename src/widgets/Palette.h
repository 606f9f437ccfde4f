#pragma once
// The program's colours and fonts: every window part and the artwork generator take them from here.

#include <QColor>
#include <QFont>
#include <QString>

namespace Palette {
inline const QColor slate{0x4D, 0x69, 0x8E};   // backgrounds
inline const QColor navy{0x03, 0x0C, 0x2D};    // title strip, edge strips, status bar
inline const QColor cream{0xEF, 0xEB, 0xBE};   // tree and text panes, status text, progress boxes
inline const QColor white{0xFF, 0xFF, 0xFF};   // check-box and group captions
inline const QColor skyBlue{0xA6, 0xCA, 0xF0}; // the about box's links
inline const QColor maroon{0x80, 0x00, 0x00};  // a link under the pointer
} // namespace Palette

// A font of the given family with its characters the given number of pixels high.
inline QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}
