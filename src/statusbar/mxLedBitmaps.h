// The LED pair's two pictures, "ZIPFREE" and "ZIPBUSY", embedded in the library's resources.
#pragma once

#include <QPixmap>

class TmxLedBitmaps {
public:
    static constexpr int Width = 32;
    static constexpr int Height = 15;

    TmxLedBitmaps();

    // The picture for a status at the given device pixel ratio (the 2x drawing above 1), with the colour
    // of its bottom-left pixel made see-through.
    QPixmap Free(qreal devicePixelRatio) const { return devicePixelRatio > 1 ? m_free2x : m_free; }
    QPixmap Busy(qreal devicePixelRatio) const { return devicePixelRatio > 1 ? m_busy2x : m_busy; }

private:
    QPixmap m_free;
    QPixmap m_free2x;
    QPixmap m_busy;
    QPixmap m_busy2x;
};
