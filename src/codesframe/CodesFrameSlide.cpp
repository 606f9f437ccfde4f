#include "codesframe/CodesFrame.h"

#include <QFrame>
#include <QThread>
#include <algorithm>

namespace {

constexpr int PanelTopSteps = 22;
constexpr int PanelTopRightSteps = 28;

// Changes the strip's height by one pixel (never below zero).
void stepHeight(QWidget* strip, int change) {
    strip->setFixedHeight(std::max(0, strip->height() + change));
}

} // namespace

void TFrame_VOZez::ShowAnimated() {
    show();
    for (int step = 0; step < PanelTopSteps; ++step) {
        stepHeight(Panel_top, -1);
        relayout();
        Panel_find->repaint();
        QThread::yieldCurrentThread();
    }
    for (int step = 0; step < PanelTopRightSteps; ++step) {
        stepHeight(Panel_top_right, -1);
        relayout();
        Panel_top_right->repaint();
        QThread::yieldCurrentThread();
    }
}

void TFrame_VOZez::HideAnimated() {
    for (int step = 0; step < PanelTopSteps; ++step) {
        stepHeight(Panel_top, +1);
        relayout();
        Panel_find->repaint();
        QThread::yieldCurrentThread();
    }
    for (int step = 0; step < PanelTopRightSteps; ++step) {
        stepHeight(Panel_top_right, +1);
        relayout();
        Panel_top_right->repaint();
        QThread::yieldCurrentThread();
    }
    hide();
}
