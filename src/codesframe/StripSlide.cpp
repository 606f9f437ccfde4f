/*
 * Each strip in turn changes by one pixel per step. The frame is laid out and the painted widget
 * repainted synchronously after every pixel.
 */
#include "codesframe/StripSlide.h"

#include <QThread>
#include <QWidget>
#include <algorithm>

void StripSlide::run(int change) const {
    for (const Strip& strip : strips_) {
        for (int step = 0; step < strip.steps; ++step) {
            // Clamped at zero, so extra collapse steps stop shrinking the strip instead of asking
            // for a negative height.
            strip.strip->setFixedHeight(std::max(0, strip.strip->height() + change));
            relayout_();
            strip.painted->repaint();
            QThread::yieldCurrentThread();
        }
    }
}
