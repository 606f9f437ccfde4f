/*
 * Checks that a contents tree's links agree with each other and that its captions and article
 * blocks come from the catalogue. It also builds the address set that holds() looks views up in.
 * checkContentsTree visits the nodes once, in id order.
 */
#include "TreeCheck.h"

#include "Invariant.h"

namespace fuzzchecks {

void checkContentsTree(const ContentsTree& tree, const ViewCheck& captionIsOurs,
                       const BlockCheck& blockIsOurs) {
    using NodeId = ContentsTree::NodeId;
    const auto count = static_cast<NodeId>(tree.nodeCount());
    // The count starts from the top-level nodes, and each node's listed children are added to it.
    // The total must equal the node count: two top-level nodes, one of them with a child, give 2 +
    // 1 = 3.
    std::size_t children = static_cast<std::size_t>(tree.childCount(ContentsTree::None));
    for (NodeId id = 0; id < count; ++id) {
        const ContentsTree::Node& node = tree.node(id);
        // Requiring a smaller parent id means the ids order every parent before its children, so
        // no node can be its own ancestor.
        require(node.parent == ContentsTree::None || (node.parent >= 0 && node.parent < id),
                "a node's parent is added before it");
        require(node.row >= 0 && node.row < tree.childCount(node.parent),
                "a node's row is among its parent's");
        require(tree.child(node.parent, node.row) == id, "child(parent, row) finds the node");
        NodeId listed = 0;
        for (NodeId c = node.firstChild; c != ContentsTree::None; c = tree.node(c).nextSibling) {
            require(c > id && c < count && tree.node(c).parent == id, "a child points back at its parent");
            ++listed;
        }
        require(listed == node.childCount && tree.childCount(id) == listed, "a node counts its children");
        children += static_cast<std::size_t>(listed);
        require(captionIsOurs(node.text), "a node's caption is one of the catalogue's names");
        require(node.block.isNull() || blockIsOurs(node.block),
                "a node block is one of the entries' articles");
    }
    require(children == tree.nodeCount(), "every node is someone's child");
}

ViewSet articlesOf(const MassZap& entries) {
    ViewSet articles;
    // Entry 0 is left out. Views are keyed by address and size, so only views into these very
    // bytes match, not equal text held elsewhere.
    for (std::size_t i = 1; i < entries.size(); ++i)
        articles.emplace(entries[i].Content.bytes().data(), entries[i].Content.bytes().size());
    return articles;
}

} // namespace fuzzchecks
