#include "codesframe/CodesFrame.h"
#include "codesframe/StripSlide.h"

#include <QFrame>

namespace {

// The heights the strips lose as the view comes in.
constexpr int PanelTopSteps = 22;
constexpr int PanelTopRightSteps = 28;

} // namespace

StripSlide TFrame_VOZez::slide() {
    return StripSlide(
        {{Panel_top, PanelTopSteps, Panel_find}, {Panel_top_right, PanelTopRightSteps, Panel_top_right}},
        [this] { relayout(); });
}

void TFrame_VOZez::ShowAnimated() {
    show();
    slide().collapse();
}

void TFrame_VOZez::HideAnimated() {
    slide().grow();
    hide();
}
