#pragma once
// The program's colours and fonts.

#include <QColor>
#include <QFont>
#include <QString>

namespace Palette {
inline const QColor slate{0x4D, 0x69, 0x8E};
inline const QColor navy{0x03, 0x0C, 0x2D};
inline const QColor cream{0xEF, 0xEB, 0xBE};
inline const QColor white{0xFF, 0xFF, 0xFF};
} // namespace Palette

// A font of the given family with its characters the given number of pixels high.
inline QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}
