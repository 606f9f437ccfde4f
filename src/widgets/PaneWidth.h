#pragma once
// The widths the splitters allow the contents tree and the game list.

namespace PaneWidth {

inline constexpr int Narrowest = 200;
inline constexpr int Widest = 600;
inline constexpr int AtStart = 200;

// A width a splitter accepts.
constexpr bool accepted(int width) {
    return width >= Narrowest && width <= Widest;
}

// A saved width, or the width at start when the saved one is not accepted.
constexpr int orAtStart(int saved) {
    return accepted(saved) ? saved : AtStart;
}

} // namespace PaneWidth
