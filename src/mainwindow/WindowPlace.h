#pragma once
// Where the window comes back: the place and size it was closed at, kept on a screen that is there now.

#include <QList>
#include <QRect>
#include <QSize>

// The window's geometry for a saved one: never smaller than `minimum`; where too little of its top strip
// (TitleStripHeight high) lies on any of `screens` to take hold of it, moved onto `primary` (the
// primary screen's available area), centred there and no larger than it.
QRect placeOnScreens(QRect saved, const QList<QRect>& screens, QRect primary, QSize minimum);

inline constexpr int TitleStripHeight = 17;
// How much of the top strip must lie on a screen, across and down.
inline constexpr QSize GraspableStrip(48, 8);
