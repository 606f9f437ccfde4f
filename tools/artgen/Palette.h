// The program's colours, shared by every picture the generator draws: the window's palette, plus the
// grey of an unlit LED.
#pragma once

#include "widgets/Palette.h"

namespace Palette {
inline const QColor ledGrey{0xC0, 0xC0, 0xC0};
} // namespace Palette
