#pragma once
// The contents tree: nodes made from the entries' level names, each entry's article attached to the node
// that stands for the entry itself. A plain structure, shown by a thin item model.

#include "catalogue/Catalogue.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ContentsTree {
public:
    using NodeId = std::int32_t;
    static constexpr NodeId None = -1; // also the invisible root above the top-level nodes

    struct Node {
        std::string_view text;
        Article block; // null for a heading node, which carries no article
        NodeId parent = None;
        NodeId firstChild = None;
        NodeId lastChild = None;
        NodeId nextSibling = None;
        std::int32_t row = 0; // position among its parent's children
        std::int32_t childCount = 0;
    };

    bool empty() const { return nodes_.empty(); }
    std::size_t nodeCount() const { return nodes_.size(); }
    const Node& node(NodeId id) const { return nodes_[static_cast<std::size_t>(id)]; }

    // Children of `parent` (None: the top-level nodes), in insertion order.
    std::int32_t childCount(NodeId parent) const;
    NodeId child(NodeId parent, std::int32_t row) const;

    // Adds a node after the existing children of `parent` (None: a new top-level node).
    NodeId add(NodeId parent, std::string_view text, Article block = Article());
    // Makes child() constant-time; called once the tree is complete.
    void finish();

private:
    std::vector<Node> nodes_;
    std::vector<NodeId> roots_;
    std::vector<NodeId> childTable_;       // children of each node, grouped by parent
    std::vector<std::int32_t> childStart_; // where each node's children begin in childTable_
};

// Builds the tree of a catalogue's entries 1..N (element 0 is not read).
ContentsTree BuildContentsTree(const MassZap& catalogue);
