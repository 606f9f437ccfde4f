#pragma once
// The codes view's slide: its top strips collapse one pixel a step as the view comes in, and grow back
// as it goes, each step laid out and painted at once. No timer and no event processing: the slide is
// over when the call returns.

#include <functional>
#include <vector>

class QWidget;

class StripSlide {
public:
    struct Strip {
        QWidget* strip;   // its height changes
        int steps;        // pixels, one a step
        QWidget* painted; // painted after every step
    };

    // `relayout` places the frame's controls after a strip's height changed.
    StripSlide(std::vector<Strip> strips, std::function<void()> relayout)
        : strips_(std::move(strips)), relayout_(std::move(relayout)) {}

    // The strips one after another: each loses its steps' height (collapse) or gains it back.
    void collapse() const { run(-1); }
    void grow() const { run(+1); }

private:
    void run(int change) const;

    std::vector<Strip> strips_;
    std::function<void()> relayout_;
};
