/*
 * Owns the panels in order and reports each change to the owning bar. Update redraws one panel or
 * lays out all of them, then signals panelsChanged; without an owner, nothing is reported.
 */
#include "statusbar/mxStatusPanels.h"

#include "statusbar/mxStatusBar.h"

#include <algorithm>

TmxStatusPanels::TmxStatusPanels(TmxStatusBar* owner) : m_owner(owner) {}

TmxStatusPanels::~TmxStatusPanels() {
    // Panels leave the clock list as they go; the last one frees the timer.
    while (!m_items.empty())
        m_items.pop_back();
    delete m_clockTimer;
}

TmxStatusPanel* TmxStatusPanels::Add() {
    return Insert(Count());
}

TmxStatusPanel* TmxStatusPanels::Insert(int index) {
    // Out-of-range positions are clamped: with three panels, index 7 appends and -2 inserts at the
    // front.
    index = std::clamp(index, 0, Count());
    auto panel = std::make_unique<TmxStatusPanel>(this);
    TmxStatusPanel* result = panel.get();
    m_items.insert(m_items.begin() + index, std::move(panel));
    Update(nullptr);
    return result;
}

void TmxStatusPanels::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    // The panel is moved out first, so the bar's panelRemoved sees it still alive but already
    // outside the list. Its destruction then leaves the clock and key lists.
    std::unique_ptr<TmxStatusPanel> panel = std::move(m_items[static_cast<size_t>(index)]);
    m_items.erase(m_items.begin() + index);
    if (m_owner)
        m_owner->panelRemoved(panel.get());
    panel.reset();
    Update(nullptr);
}

void TmxStatusPanels::Clear() {
    // An empty collection returns early and raises no layout.
    if (m_items.empty())
        return;
    while (!m_items.empty()) {
        std::unique_ptr<TmxStatusPanel> panel = std::move(m_items.back());
        m_items.pop_back();
        if (m_owner)
            m_owner->panelRemoved(panel.get());
    }
    Update(nullptr);
}

TmxStatusPanel* TmxStatusPanels::Items(int index) const {
    return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

int TmxStatusPanels::IndexOfPanel(const TmxStatusPanel* panel) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[static_cast<size_t>(i)].get() == panel)
            return i;
    return -1;
}

void TmxStatusPanels::Assign(const TmxStatusPanels& source) {
    if (&source == this)
        return;
    Clear();
    // Each copy is a fresh panel filled through the panel's own Assign; one final layout follows.
    for (int i = 0; i < source.Count(); ++i)
        Add()->Assign(*source.Items(i));
    Update(nullptr);
}

void TmxStatusPanels::Update(TmxStatusPanel* item) {
    if (!m_owner)
        return;
    if (item)
        m_owner->RefreshPanel(IndexOfPanel(item), false);
    else
        m_owner->LayoutPanels(true, false);
    m_owner->panelsChanged();
}
