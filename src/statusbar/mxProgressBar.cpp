/*
 * Holds one panel's progress settings and asks the owning panel to redraw when a setter stores a
 * new value. The checks in the setters depend on the values already held: setPosition tests
 * against the current Min and Max, and setMax may pull Position down. The order of calls therefore
 * matters, both for callers and for Assign.
 */
#include "statusbar/mxProgressBar.h"

#include "statusbar/mxStatusPanel.h"
#include "statusbar/mxSystemColors.h"

namespace {
constexpr int MaxBoxCount = 50;
}

TmxProgressBar::TmxProgressBar(TmxStatusPanel* owner)
    : m_owner(owner), m_progressColor(mxSystemColors::highlight()),
      m_textColor(mxSystemColors::highlightText()), m_color(mxSystemColors::buttonFace()) {}

// A bar built without an owner only stores its values; nothing is redrawn.
void TmxProgressBar::NotifyChanged() {
    if (m_owner)
        m_owner->RedrawNow();
}

void TmxProgressBar::setProgressColor(const QColor& value) {
    if (value == m_progressColor)
        return;
    m_progressColor = value;
    NotifyChanged();
}

void TmxProgressBar::setTextColor(const QColor& value) {
    if (value == m_textColor)
        return;
    m_textColor = value;
    NotifyChanged();
}

void TmxProgressBar::setBoxCount(int value) {
    if (value == m_boxCount)
        return;
    if (value >= 0 && value <= MaxBoxCount)
        m_boxCount = value;
    NotifyChanged();
}

void TmxProgressBar::setColor(const QColor& value) {
    if (value == m_color)
        return;
    m_color = value;
    NotifyChanged();
}

void TmxProgressBar::setMin(int value) {
    if (value == m_min)
        return;
    m_min = value;
    NotifyChanged();
}

void TmxProgressBar::setShowStatus(bool value) {
    if (value == m_showStatus)
        return;
    m_showStatus = value;
    NotifyChanged();
}

void TmxProgressBar::setSmooth(bool value) {
    if (value == m_smooth)
        return;
    m_smooth = value;
    NotifyChanged();
}

void TmxProgressBar::setMax(int value) {
    if (value == m_max)
        return;
    m_max = value;
    // Max 100 with Position 80, then setMax(50), leaves Position at 50. Min is not checked here,
    // so Max may end up below Min.
    if (m_max < m_position)
        m_position = m_max;
    NotifyChanged();
}

void TmxProgressBar::setPosition(int value) {
    // Because the test uses the current Max, raising Position past the old Max needs setMax first.
    if (value == m_position || value < m_min || value > m_max)
        return;
    m_position = value;
    NotifyChanged();
}

void TmxProgressBar::Assign(const TmxProgressBar& source) {
    // Position is set first, against this bar's own Min and Max. Copying Position 150 from a
    // source with Max 200 into a bar with Max 100 drops the 150. Max then becomes 200, and
    // Position stays where it was.
    setPosition(source.Position());
    setProgressColor(source.ProgressColor());
    setBoxCount(source.BoxCount());
    setColor(source.Color());
    setMin(source.Min());
    setMax(source.Max());
}
