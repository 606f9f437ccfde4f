#pragma once
// The way back and forward through the entries whose articles were shown, as a web browser keeps it:
// a list of entries and a place in it. Showing an entry puts it after the place and drops what lay
// beyond (the forward part); going back and forward moves the place. The list keeps the last
// `Capacity` entries. An entry is a node of the tree on screen; a new tree starts a new list.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class ArticleHistory {
public:
    using Entry = std::int32_t;
    static constexpr std::size_t Capacity = 100;

    // An entry whose article was shown. The entry at the place again changes nothing.
    void visit(Entry entry);
    // Moves the place one entry back or forward and returns the entry there; nothing at either end.
    std::optional<Entry> back();
    std::optional<Entry> forward();
    void clear();

    bool canGoBack() const { return place_ > 0; }
    bool canGoForward() const { return place_ + 1 < entries_.size(); }
    // The entries, oldest first, and the one at the place (none while the list is empty).
    const std::vector<Entry>& entries() const { return entries_; }
    std::optional<Entry> current() const;

private:
    std::vector<Entry> entries_;
    std::size_t place_ = 0; // index of the current entry; meaningful while entries_ is not empty
};
