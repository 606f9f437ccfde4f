// The bar's collection of panels, with the clock that keeps its date and time panels current.
#pragma once

#include "statusbar/mxStatusPanel.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class TmxStatusPanels {
public:
    explicit TmxStatusPanels(TmxStatusBar* owner = nullptr);
    ~TmxStatusPanels();
    TmxStatusPanels(const TmxStatusPanels&) = delete;
    TmxStatusPanels& operator=(const TmxStatusPanels&) = delete;

    TmxStatusBar* StatusBar() const { return m_owner; }

    // Appends a new panel with the initial property values and lays out all parts anew.
    TmxStatusPanel* Add();
    // Inserts a new panel before index (appends past the end).
    TmxStatusPanel* Insert(int index);
    void Delete(int index);
    void Clear();
    int Count() const { return static_cast<int>(m_items.size()); }
    TmxStatusPanel* Items(int index) const;
    TmxStatusPanel* operator[](int index) const { return Items(index); }
    // Position of panel in the collection, -1 if it is not there.
    int IndexOfPanel(const TmxStatusPanel* panel) const;

    // Replaces the panels by copies of source's panels.
    void Assign(const TmxStatusPanels& source);

    // The change notification: one panel changed (redraw it), or nullptr for all (lay out every part).
    void Update(TmxStatusPanel* item);

    // The date and time panels in the order they joined, the timer that ticks for them (none while the
    // list is empty) and the date seen at the last tick.
    const QList<TmxStatusPanel*>& ClockPanels() const { return m_clockPanels; }
    QTimer* ClockTimer() const { return m_clockTimer; }
    QDate ClockDate() const { return m_clockDate; }
    void JoinClockPanels(TmxStatusPanel* panel);
    void LeaveClockPanels(TmxStatusPanel* panel);
    // The timer's handler: time panels redraw on every tick, date panels only when the date changed.
    void ClockTick();

private:
    QDate today() const;

    TmxStatusBar* m_owner;
    std::vector<std::unique_ptr<TmxStatusPanel>> m_items;
    QList<TmxStatusPanel*> m_clockPanels;
    QPointer<QTimer> m_clockTimer;
    QDate m_clockDate;
};
