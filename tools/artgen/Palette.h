// The program's colours, shared by every picture the generator draws.
#pragma once

#include <QColor>

namespace Palette {
inline const QColor Slate{0x4D, 0x69, 0x8E};
inline const QColor Navy{0x03, 0x0C, 0x2D};
inline const QColor Cream{0xEF, 0xEB, 0xBE};
inline const QColor SkyBlue{0xA6, 0xCA, 0xF0};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor LedGrey{0xC0, 0xC0, 0xC0};
} // namespace Palette
