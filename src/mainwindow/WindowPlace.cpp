/*
 * Keeps the saved rectangle, grown to the minimum size, while enough of its top strip lies on some
 * screen; otherwise it centres a size no larger than the primary area on that area. A window at
 * x=1900 that is 800 wide has only 20 pixels of strip on a screen running from 0 to 1920, fewer
 * than 48, so it moves: with an 800x600 size on a 1920x1040 primary area it goes to 560,220 from
 * that area's corner.
 */
#include "mainwindow/WindowPlace.h"

#include <algorithm>

QRect placeOnScreens(QRect saved, const QList<QRect>& screens, QRect primary, QSize minimum) {
    const QRect rect(saved.topLeft(), saved.size().expandedTo(minimum));
    const QRect strip(rect.left(), rect.top(), rect.width(), TitleStripHeight);
    for (const QRect& screen : screens) {
        const QRect onScreen = strip.intersected(screen);
        // A strip narrower than 48 pixels needs only its full width on the screen.
        if (onScreen.width() >= std::min(GraspableStrip.width(), strip.width()) &&
            onScreen.height() >= GraspableStrip.height())
            return rect;
    }
    const QSize size = rect.size().boundedTo(primary.size()).expandedTo(minimum);
    // The minimum can make the size larger than the primary area; the offset is then zero, not
    // negative.
    const QPoint topLeft(primary.left() + std::max(0, (primary.width() - size.width()) / 2),
                         primary.top() + std::max(0, (primary.height() - size.height()) / 2));
    return {topLeft, size};
}
