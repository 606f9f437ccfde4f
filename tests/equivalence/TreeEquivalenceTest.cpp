/*
 * Checks the catalogue's contents-tree builder against ReferenceTree, a slow step-by-step model of
 * the building rules. Both trees are rendered to the same text and the strings are compared.
 * ReferenceTree makes one root per run of equal level-one names, then runs one pass for each level
 * from 2 to 5; each pass hangs children under a cursor node that it moves through the tree. Both
 * describe functions print every node in tree order as depth, text and blockName, so articles are
 * told apart by where their bytes lie. The inputs are random catalogues from a fixed seed and a
 * generated five-disc set, whole, merged and searched.
 */
#include "CorpusGenerator.h"
#include "catalogue/ContentsTree.h"
#include "catalogue/Search.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The tree builder as the rules read, step by step: the cursor walks forward through the tree, and an
// entry whose node lies behind it is placed by a fresh search from the start of the pass.
class ReferenceTree {
public:
    // Entries are read from index 1 to size()-1, and index 0 is never read. A new root starts
    // whenever an entry's level-one name differs from the one before it, so names a, a, b, a give
    // three roots: a, b, a. A root carries the article of the first entry of its run, and only
    // when that entry is at level 1.
    explicit ReferenceTree(const MassZap& c) : c_(c) {
        const std::size_t n = c.size() - 1;
        if (n == 0)
            return;
        add(-1, c[1].Names[1], blockIf(c[1], 1));
        for (std::size_t i = 2; i <= n; ++i)
            if (c[i].Names[1] != c[i - 1].Names[1])
                add(-1, c[i].Names[1], blockIf(c[i], 1));
        // Passes run in level order because each pass hangs its nodes under nodes that the
        // previous pass made.
        for (int k = 2; k <= 5; ++k)
            pass(k, n);
    }

    // Every node in tree order: its depth, its text and which article it carries.
    std::string describe() const {
        std::string out;
        for (int root : roots_)
            describe(root, 1, out);
        return out;
    }

private:
    // Nodes live in nodes_ and refer to each other by index, with parent -1 for a root. text views
    // the entry's name, so the catalogue's strings must outlive the tree.
    struct Node {
        std::string_view text;
        Article block;
        int parent;
        std::vector<int> children;
    };

    // A node gets the entry's article only when it is made at the entry's own level. Nodes made
    // for the levels above it carry a null article, shown as '-'.
    static Article blockIf(const Zap& e, int k) { return e.Level == k ? e.Content : Article(); }

    // Lists the new node last among its parent's children, or among the roots when parent is -1,
    // so siblings keep the order in which the passes added them. Returns the new node's index.
    int add(int parent, std::string_view text, Article block) {
        nodes_.push_back({text, block, parent, {}});
        const int id = static_cast<int>(nodes_.size()) - 1;
        (parent < 0 ? roots_ : nodes_[static_cast<std::size_t>(parent)].children).push_back(id);
        return id;
    }

    // Returns the node that follows id in its parent's child list, or in roots_ for a root;
    // returns -1 when id is last.
    int nextSibling(int id) const {
        const auto& list =
            nodes_[static_cast<std::size_t>(id)].parent < 0
                ? roots_
                : nodes_[static_cast<std::size_t>(nodes_[static_cast<std::size_t>(id)].parent)].children;
        for (std::size_t r = 0; r + 1 < list.size(); ++r)
            if (list[r] == id)
                return list[r + 1];
        return -1;
    }

    // Skips roots without children and returns the first child of the first root at or after
    // rootIndex that has one, or -1.
    int firstLevelTwoFrom(std::size_t rootIndex) const {
        for (std::size_t r = rootIndex; r < roots_.size(); ++r)
            if (!nodes_[static_cast<std::size_t>(roots_[r])].children.empty())
                return nodes_[static_cast<std::size_t>(roots_[r])].children.front();
        return -1;
    }

    // Level 2 starts at the first root; levels 3 and up start at the first level-two node, which
    // is -1 when no root has children.
    int start(int k) const { return k == 2 ? roots_.front() : firstLevelTwoFrom(0); }

    // Level 2 walks only the roots, and level 3 walks the level-two nodes root after root. From
    // level 4 on it walks the whole tree in preorder, roots included, so nodes of every depth are
    // visited and matches decides which ones fit.
    int advance(int id, int k) const {
        const Node& node = nodes_[static_cast<std::size_t>(id)];
        if (k == 2)
            return nextSibling(id);
        if (k == 3) {
            if (const int next = nextSibling(id); next >= 0)
                return next;
            // With no later sibling, the walk continues at the first child of the next root that
            // has any.
            for (std::size_t r = 0; r < roots_.size(); ++r)
                if (roots_[r] == node.parent)
                    return firstLevelTwoFrom(r + 1);
            return -1;
        }
        if (!node.children.empty())
            return node.children.front();
        // A leaf moves on to the next sibling of itself or of its nearest ancestor that has one;
        // after the last node of the tree the result is -1.
        for (int up = id; up >= 0; up = nodes_[static_cast<std::size_t>(up)].parent)
            if (const int next = nextSibling(up); next >= 0)
                return next;
        return -1;
    }

    // Compares the node and its ancestors, going up k-1 steps, with the entry's names k-1 down to
    // 1. Depth is not checked: for k = 4, a depth-5 node whose own text and two parents read c, b,
    // a matches names a, b, c. A root fails for any k ≥ 3 because its parent -1 is reached too
    // early.
    bool matches(int id, const Zap& e, int k) const {
        for (int j = k - 1; j >= 1; --j) {
            if (id < 0 || nodes_[static_cast<std::size_t>(id)].text != e.Names[static_cast<std::size_t>(j)])
                return false;
            id = nodes_[static_cast<std::size_t>(id)].parent;
        }
        return true;
    }

    // Places the level-k names of the entries at level k or deeper. The cursor stays on the last
    // parent used while entries keep matching it. marker records the names already added under
    // that parent since the cursor reached it, so a repeated name gets a second node only after
    // the cursor has moved away and back.
    void pass(int k, std::size_t n) {
        int cursor = start(k);
        std::string marker;
        for (std::size_t i = 1; i <= n; ++i) {
            const Zap& e = c_[i];
            if (e.Level < k)
                continue;
            // On a miss, the search runs forward from the cursor to the end of the walk and then
            // wraps round from the start up to the cursor. A match after the cursor therefore wins
            // over an earlier one.
            if (cursor < 0 || !matches(cursor, e, k)) {
                int found = -1;
                for (int id = cursor < 0 ? start(k) : cursor; id >= 0 && found < 0; id = advance(id, k))
                    if (matches(id, e, k))
                        found = id;
                for (int id = start(k); found < 0 && id >= 0 && id != cursor; id = advance(id, k))
                    if (matches(id, e, k))
                        found = id;
                // An entry whose parents are not in the tree is left out of this pass, and the
                // cursor and marker stay as they were.
                if (found < 0)
                    continue;
                cursor = found;
                marker.clear();
            }
            // The name is wrapped in delimiters and looked for as a substring of marker. For the
            // name 'a' the key is '%bgn%a%end%'. Once the name '%bgn%a%end%' is added, its key
            // '%bgn%%bgn%a%end%%end%' contains that key, so a later 'a' under the same cursor is
            // skipped.
            const std::string key = "%bgn%" + std::string(e.Names[static_cast<std::size_t>(k)]) + "%end%";
            if (marker.find(key) != std::string::npos)
                continue;
            add(cursor, e.Names[static_cast<std::size_t>(k)], blockIf(e, k));
            marker += key;
        }
    }

    // Prints one subtree in preorder, one line per node: the depth (1 for roots), the text and the
    // blockName of its article.
    void describe(int id, int depth, std::string& out) const {
        const Node& node = nodes_[static_cast<std::size_t>(id)];
        out += std::to_string(depth) + " " + std::string(node.text) + " " + blockName(node.block) + "\n";
        for (int child : node.children)
            describe(child, depth + 1, out);
    }

public:
    // Names an article by its bytes' address and count, such as '<address>:1' for one byte, or '-'
    // for a null article. Two trees describe alike only when their nodes view the very same bytes,
    // not merely equal ones.
    static std::string blockName(const Article& a) {
        return a.isNull() ? "-"
                          : std::to_string(reinterpret_cast<std::uintptr_t>(a.bytes().data())) + ":" +
                                std::to_string(a.bytes().size());
    }

private:
    // Held by reference, so the catalogue must outlive the ReferenceTree.
    const MassZap& c_;
    std::vector<Node> nodes_;
    std::vector<int> roots_;
};

// Prints the builder's tree in the same line format as ReferenceTree::describe. It walks each
// node's children by row, so their order is the builder's own.
void describe(const ContentsTree& tree, ContentsTree::NodeId parent, int depth, std::string& out) {
    for (std::int32_t row = 0; row < tree.childCount(parent); ++row) {
        const ContentsTree::NodeId id = tree.child(parent, row);
        const auto& node = tree.node(id);
        out += std::to_string(depth) + " " + std::string(node.text) + " " +
               ReferenceTree::blockName(node.block) + "\n";
        describe(tree, id, depth + 1, out);
    }
}

std::string describe(const ContentsTree& tree) {
    std::string out;
    // ContentsTree::None as the parent lists the top-level nodes, which get depth 1.
    describe(tree, ContentsTree::None, 1, out);
    return out;
}

// Catalogues of few names, used at every level, with the same text often held at different places, so
// that names come back under a parent, entries match nodes deeper than their own level, and the walk
// goes far.
struct RandomCatalogue {
    // A deque, so adding a text never moves the texts already stored, and the views into them stay
    // valid.
    std::deque<std::string> texts;
    // Holds one 'x' per entry. Entry i views the single character at offset i, so every entry has
    // an article at its own address.
    std::string articles;
    // Entry 0 only serves as the previous entry for entry 1.
    MassZap entries{1};

    RandomCatalogue(std::mt19937& rng, std::size_t count, int names, int maxLevel) {
        // Besides letters, the pool holds an empty text and texts containing the marker's
        // delimiters; only the first `names` of them are used.
        static const char* const pool[] = {"a", "b", "c", "d", "a%", "%bgn%a%end%", "", "e", "f", "g"};
        std::vector<std::string_view> views;
        // Each text is stored twice, so equal names also come from two different strings.
        for (int copy = 0; copy < 2; ++copy)
            for (int n = 0; n < names; ++n)
                views.push_back(texts.emplace_back(pool[n]));
        articles.assign(count + 1, 'x');
        for (std::size_t i = 1; i <= count; ++i) {
            Zap e;
            // Levels run from 0 to maxLevel. A level-0 entry still shapes the roots but takes part
            // in no pass.
            e.Level = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(maxLevel + 1));
            e.Content = Article(std::string_view(articles).substr(i, 1));
            const Zap& previous = entries.back();
            // For levels the entry uses, the chance of a fresh name is 1/3 + 2/3·1/8 = 5/12; for
            // deeper levels it is 1/8. Otherwise the previous entry's name is copied, so runs of
            // equal names are long.
            for (int k = 1; k <= 5; ++k)
                e.Names[static_cast<std::size_t>(k)] = (k <= e.Level && rng() % 3 == 0) || rng() % 8 == 0
                                                           ? views[rng() % views.size()]
                                                           : previous.Names[static_cast<std::size_t>(k)];
            entries.push_back(e);
        }
    }
};

TEST(TreeEquivalence, randomCataloguesGiveTheTreeOfTheRules) {
    // A fixed seed makes every round repeatable, and a failure reports its round and entry count.
    std::mt19937 rng(424242);
    int nontrivial = 0;
    for (int round = 0; round < 120; ++round) {
        // Each round uses 50 to 2549 entries, 2 to 10 pool texts and a deepest level of 3 to 5.
        const std::size_t count = 50 + rng() % 2500;
        const RandomCatalogue c(rng, count, 2 + static_cast<int>(rng() % 9), 3 + static_cast<int>(rng() % 3));
        const std::string expected = ReferenceTree(c.entries).describe();
        ASSERT_EQ(describe(BuildContentsTree(c.entries)), expected)
            << "round " << round << ", " << count << " entries";
        // A round counts as nontrivial when its tree has more than 100 nodes. Requiring over 60
        // such rounds out of 120 keeps the test from passing on small trees alone.
        nontrivial += std::count(expected.begin(), expected.end(), '\n') > 100;
    }
    EXPECT_GT(nontrivial, 60);
}

class GeneratedSet : public ::testing::Test {
protected:
    // Built once for the suite: five discs of 400 entries each, added from disc 5 down to disc 1
    // under the names 'CD d)'.
    static void SetUpTestSuite() {
        CorpusOptions options;
        options.discs = 5;
        options.entriesPerDisc = 400;
        options.articleBytes = 300;
        options.frequentHits = 300;
        catalogues_ = new Catalogues;
        for (int d = options.discs; d >= 1; --d)
            catalogues_->addDisc("CD " + std::to_string(d) + ")", corpus::catalogueText(options, d));
    }
    // Frees the catalogues made in SetUpTestSuite.
    static void TearDownTestSuite() { delete catalogues_; }
    static Catalogues* catalogues_;
};

Catalogues* GeneratedSet::catalogues_ = nullptr;

TEST_F(GeneratedSet, discAllDiscsAndResultsTreesAreThoseOfTheRules) {
    // Discs are indexed from 1 to discCount(), and a failure names the disc.
    for (std::size_t d = 1; d <= catalogues_->discCount(); ++d)
        ASSERT_EQ(describe(BuildContentsTree((*catalogues_)[d])), ReferenceTree((*catalogues_)[d]).describe())
            << d;
    const MassZap merged = MergeAllDiscs(*catalogues_);
    EXPECT_EQ(describe(BuildContentsTree(merged)), ReferenceTree(merged).describe());
    // Search results are a catalogue too. More than 100 hits keeps their tree from being trivial.
    const MassZap hits = FindInCatalogues(*catalogues_, corpus::frequentPhrase(), {true, false});
    ASSERT_GT(hits.size(), 100u);
    EXPECT_EQ(describe(BuildContentsTree(hits)), ReferenceTree(hits).describe());
}

} // namespace
