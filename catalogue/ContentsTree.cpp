/*
 * Keeps the contents tree as a vector of nodes linked by parent, first and last child and next
 * sibling, plus a list of roots. It builds the tree from a catalogue array one level at a time.
 * Roots come from runs of equal first names. Each pass k then hangs an entry's level-k name under
 * the node whose ancestor texts equal the entry's names above k. A node carries an article only
 * when its entry ends at that level. finish() lays the children out in a flat table so child()
 * becomes a lookup, and any later add() discards that table.
 */
#include "ContentsTree.h"

#include <string>
#include <unordered_set>

// None stands for the top of the tree, whose children are the roots.
std::int32_t ContentsTree::childCount(NodeId parent) const {
    return parent == None ? static_cast<std::int32_t>(roots_.size()) : node(parent).childCount;
}

ContentsTree::NodeId ContentsTree::child(NodeId parent, std::int32_t row) const {
    if (parent == None)
        return roots_[static_cast<std::size_t>(row)];
    // The flat table exists only between finish() and the next add(). Otherwise the row-th child
    // is reached by walking nextSibling, which takes row steps.
    if (!childStart_.empty())
        return childTable_[static_cast<std::size_t>(childStart_[static_cast<std::size_t>(parent)] + row)];
    NodeId id = node(parent).firstChild;
    while (row-- > 0)
        id = node(id).nextSibling;
    return id;
}

ContentsTree::NodeId ContentsTree::add(NodeId parent, std::string_view text, Article block) {
    const auto id = static_cast<NodeId>(nodes_.size());
    Node& added = nodes_.emplace_back();
    added.text = text;
    added.block = block;
    added.parent = parent;
    if (parent == None) {
        // Roots are also chained by nextSibling, so the builder can walk every root from the first
        // one.
        added.row = static_cast<std::int32_t>(roots_.size());
        if (!roots_.empty())
            nodes_[static_cast<std::size_t>(roots_.back())].nextSibling = id;
        roots_.push_back(id);
    } else {
        Node& p = nodes_[static_cast<std::size_t>(parent)];
        // row is the node's index among its parent's children, taken before the count grows.
        added.row = p.childCount++;
        if (p.lastChild == None)
            p.firstChild = id;
        else
            nodes_[static_cast<std::size_t>(p.lastChild)].nextSibling = id;
        p.lastChild = id;
    }
    childStart_.clear();
    return id;
}

void ContentsTree::finish() {
    // Gives each node's children a contiguous range of childTable_, in sibling order, starting at
    // childStart_[i]; the ranges follow node id order. One slot per node is enough because a node
    // is the child of at most one node.
    childStart_.assign(nodes_.size(), 0);
    childTable_.resize(nodes_.size());
    std::int32_t start = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        childStart_[i] = start;
        std::int32_t at = start;
        for (NodeId c = nodes_[i].firstChild; c != None; c = nodes_[static_cast<std::size_t>(c)].nextSibling)
            childTable_[static_cast<std::size_t>(at++)] = c;
        start = at;
    }
}

namespace {

// The names added under the current parent since it last changed. A name counts as present when
// "%bgn%" + name + "%end%" occurs in the concatenation of the names added, each written that way.
class DuplicateMarker {
public:
    void clear() {
        names_.clear();
        // Reassigning frees the set's buckets, while names_ keeps its capacity.
        if (!index_.empty())
            index_ = {};
        hasPercent_ = false;
    }

    bool contains(std::string_view name) const {
        // With a '%' in any name, a key can match across names: after adding "x%end%%bgn%y", "x"
        // counts as present, so the rule is applied literally. Without '%', "%bgn%" occurs only
        // where a key starts, so a match is one whole name and the plain comparisons below agree.
        if (hasPercent_ || name.find('%') != std::string_view::npos)
            return markerText().find(key(name)) != std::string::npos;
        if (names_.size() <= SmallSize) {
            for (auto n : names_)
                if (n == name)
                    return true;
            return false;
        }
        return index_.contains(name);
    }

    void add(std::string_view name) {
        names_.push_back(name);
        hasPercent_ = hasPercent_ || name.find('%') != std::string_view::npos;
        // Up to 16 names are scanned linearly. The 17th name builds the set from all of them, and
        // each later name is inserted as it comes.
        if (names_.size() == SmallSize + 1)
            index_.insert(names_.begin(), names_.end());
        else if (names_.size() > SmallSize + 1)
            index_.insert(name);
    }

private:
    static constexpr std::size_t SmallSize = 16;

    static std::string key(std::string_view name) {
        std::string k = "%bgn%";
        k.append(name);
        k.append("%end%");
        return k;
    }
    std::string markerText() const {
        std::string text;
        for (auto n : names_)
            text += key(n);
        return text;
    }

    // Views of the catalogue's names, valid as long as the catalogue is.
    std::vector<std::string_view> names_;
    std::unordered_set<std::string_view> index_;
    bool hasPercent_ = false;
};

class TreeBuilder {
public:
    explicit TreeBuilder(const MassZap& catalogue) : entries_(catalogue) {}

    ContentsTree build() {
        // Element 0 is spare, so a size of 1 or less means no entries. That tree is returned
        // without finish(), and child() then walks the lists.
        if (entries_.size() <= 1)
            return std::move(tree_);
        addRoots();
        for (int k = 2; k <= MaxLevel; ++k)
            addLevel(k);
        tree_.finish();
        return std::move(tree_);
    }

private:
    using NodeId = ContentsTree::NodeId;
    static constexpr NodeId None = ContentsTree::None;

    std::size_t count() const { return entries_.size() - 1; }

    static Article blockIf(const Zap& entry, int level) {
        // Intermediate nodes get an empty Article; only the node at the entry's own level carries
        // its article.
        return entry.Level == level ? entry.Content : Article();
    }

    void addRoots() {
        // Adds one root per run of equal consecutive first names, so a name that comes back later
        // gets a second root: A, A, B, A gives the roots A, B, A. The run's first entry decides
        // the root's article.
        tree_.add(None, entries_[1].Names[1], blockIf(entries_[1], 1));
        for (std::size_t i = 2; i <= count(); ++i)
            if (entries_[i].Names[1] != entries_[i - 1].Names[1])
                tree_.add(None, entries_[i].Names[1], blockIf(entries_[i], 1));
    }

    NodeId firstLevelTwoNode() const {
        for (NodeId root = tree_.child(None, 0); root != None; root = tree_.node(root).nextSibling)
            if (tree_.node(root).firstChild != None)
                return tree_.node(root).firstChild;
        return None;
    }

    // The first candidate parent of pass k: the first root for k == 2, otherwise the first level-2
    // node.
    NodeId start(int k) const { return k == 2 ? tree_.child(None, 0) : firstLevelTwoNode(); }

    // Moves to the next candidate parent. k == 2 walks the roots, and k == 3 walks level-2 nodes
    // across roots in order. Deeper passes walk in preorder: first child, else the next sibling of
    // the node or of its nearest ancestor that has one.
    NodeId advance(NodeId id, int k) const {
        const auto& n = tree_.node(id);
        if (k == 2)
            return n.nextSibling;
        if (k == 3) {
            if (n.nextSibling != None)
                return n.nextSibling;
            for (NodeId root = tree_.node(n.parent).nextSibling; root != None;
                 root = tree_.node(root).nextSibling)
                if (tree_.node(root).firstChild != None)
                    return tree_.node(root).firstChild;
            return None;
        }
        if (n.firstChild != None)
            return n.firstChild;
        for (NodeId up = id; up != None; up = tree_.node(up).parent)
            if (tree_.node(up).nextSibling != None)
                return tree_.node(up).nextSibling;
        return None;
    }

    bool matches(NodeId id, const Zap& entry, int k) const {
        for (int j = k - 1; j >= 1; --j) {
            // Compares the texts from the node upward with Names[k-1] down to Names[1]; a chain
            // shorter than k-1 fails.
            if (id == None || tree_.node(id).text != entry.Names[j])
                return false;
            id = tree_.node(id).parent;
        }
        return true;
    }

    // The first matching node ahead of the cursor; when none lies ahead (its node is behind the
    // cursor), the first matching node from the start of the pass.
    NodeId seek(NodeId cursor, const Zap& entry, int k) const {
        for (NodeId id = cursor; id != None; id = advance(id, k))
            if (matches(id, entry, k))
                return id;
        // The second loop stops at the cursor, so each candidate is tested at most once per seek.
        for (NodeId id = start(k); id != None && id != cursor; id = advance(id, k))
            if (matches(id, entry, k))
                return id;
        return None;
    }

    void addLevel(int k) {
        NodeId cursor = start(k);
        DuplicateMarker marker;
        for (std::size_t i = 1; i <= count(); ++i) {
            const Zap& entry = entries_[i];
            if (entry.Level < k)
                continue;
            // The cursor stays put while consecutive entries share a parent path. Only a change
            // searches on from it, so entries in file order rarely need a full scan.
            if (cursor == None || !matches(cursor, entry, k)) {
                const NodeId found = seek(cursor == None ? start(k) : cursor, entry, k);
                // An entry with no matching parent adds no node in this pass.
                if (found == None)
                    continue;
                cursor = found;
                // Duplicates are tracked only under the current parent; a new cursor starts a
                // fresh marker.
                marker.clear();
            }
            const std::string_view name = entry.Names[static_cast<std::size_t>(k)];
            // A repeated name under the same parent adds no second node, and the first entry's
            // article stays: two entries A/B/x give one node x.
            if (marker.contains(name))
                continue;
            tree_.add(cursor, name, blockIf(entry, k));
            marker.add(name);
        }
    }

    const MassZap& entries_;
    ContentsTree tree_;
};

} // namespace

ContentsTree BuildContentsTree(const MassZap& catalogue) { return TreeBuilder(catalogue).build(); }
