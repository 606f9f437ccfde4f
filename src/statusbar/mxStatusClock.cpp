// The clock of the date and time panels.
#include "statusbar/mxStatusBar.h"
#include "statusbar/mxStatusPanels.h"

#include <algorithm>

namespace {
// Milliseconds: time panels redraw each second, while date panels redraw only when ClockTick sees
// a new date, so they can wait far longer.
constexpr int TimeInterval = 1000;
constexpr int DateInterval = 100000;
} // namespace

QDate TmxStatusPanels::today() const {
    return m_owner ? m_owner->CurrentDateTime().date() : QDate::currentDate();
}

void TmxStatusPanels::JoinClockPanels(TmxStatusPanel* panel) {
    if (!m_clockTimer) {
        m_clockTimer = new QTimer(m_owner);
        m_clockTimer->setInterval(TimeInterval);
        QObject::connect(m_clockTimer, &QTimer::timeout, m_clockTimer, [this] { ClockTick(); });
        // Baseline for ClockTick's date-change test, taken when the timer is created.
        m_clockDate = today();
    }
    if (m_clockPanels.contains(panel))
        return;
    m_clockPanels.append(panel);
    // Starts from the current interval, so joining can shorten the period but never lengthen it;
    // only leaving can slow the timer.
    int interval = m_clockTimer->interval();
    for (const TmxStatusPanel* listed : std::as_const(m_clockPanels))
        interval = std::min(interval, listed->Style() == psDate ? DateInterval : TimeInterval);
    m_clockTimer->setInterval(interval);
    m_clockTimer->start();
}

void TmxStatusPanels::LeaveClockPanels(TmxStatusPanel* panel) {
    if (!m_clockPanels.removeOne(panel))
        return;
    if (m_clockPanels.isEmpty()) {
        delete m_clockTimer;
        return;
    }
    // Any remaining time or date-time panel keeps the one-second tick.
    const bool anyTime = std::any_of(m_clockPanels.cbegin(), m_clockPanels.cend(),
                                     [](const TmxStatusPanel* p) { return p->Style() != psDate; });
    m_clockTimer->setInterval(anyTime ? TimeInterval : DateInterval);
    m_clockTimer->start();
}

void TmxStatusPanels::ClockTick() {
    const QDate now = today();
    const bool dateChanged = now != m_clockDate;
    if (dateChanged)
        m_clockDate = now;
    // Iterates a copy so the loop stays valid if a redraw joins or leaves clock panels.
    const QList<TmxStatusPanel*> panels = m_clockPanels;
    for (TmxStatusPanel* panel : panels)
        if (panel->Style() != psDate || dateChanged)
            panel->RedrawNow();
}
