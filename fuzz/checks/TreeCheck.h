#pragma once
// What must hold of any contents tree, whatever catalogue it was built from.

#include "catalogue/ContentsTree.h"

#include <functional>
#include <set>
#include <string_view>
#include <utility>

namespace fuzzchecks {

using ViewCheck = std::function<bool(std::string_view)>;
using BlockCheck = std::function<bool(const Article&)>;

// The links between the nodes agree (parent, children, rows, child()), every node is someone's child,
// every caption passes captionIsOurs and every article block passes blockIsOurs.
void checkContentsTree(const ContentsTree& tree, const ViewCheck& captionIsOurs,
                       const BlockCheck& blockIsOurs);

// The views a catalogue's entries hold, to look up by address.
using ViewSet = std::set<std::pair<const char*, std::size_t>>;

ViewSet articlesOf(const MassZap& entries);

inline bool holds(const ViewSet& views, std::string_view view) {
    return views.contains({view.data(), view.size()});
}

} // namespace fuzzchecks
