/*
 * back and forward only move place_. visit cuts off the forward part, appends the entry and trims
 * the oldest entries down to Capacity.
 */
#include "mainwindow/ArticleHistory.h"

void ArticleHistory::visit(Entry entry) {
    if (!entries_.empty()) {
        // Only the entry at the place is skipped; an equal entry elsewhere in the list is still
        // appended.
        if (entries_[place_] == entry)
            return;
        entries_.resize(place_ + 1);
    }
    entries_.push_back(entry);
    if (entries_.size() > Capacity)
        entries_.erase(entries_.begin(), entries_.end() - static_cast<std::ptrdiff_t>(Capacity));
    place_ = entries_.size() - 1;
}

std::optional<ArticleHistory::Entry> ArticleHistory::back() {
    if (!canGoBack())
        return std::nullopt;
    // The place moves before it is read, so the entry returned is the one now current.
    return entries_[--place_];
}

std::optional<ArticleHistory::Entry> ArticleHistory::forward() {
    if (!canGoForward())
        return std::nullopt;
    return entries_[++place_];
}

void ArticleHistory::clear() {
    entries_.clear();
    place_ = 0;
}

std::optional<ArticleHistory::Entry> ArticleHistory::current() const {
    if (entries_.empty())
        return std::nullopt;
    return entries_[place_];
}
