/*
 * Checks that BuildContentsTree turns a flat MassZap catalogue into a tree whose nodes hold a name
 * and, for article entries, the entry's block. Catalogue builds the entry arrays from name paths,
 * and describe writes the finished tree out recursively through childCount, child and node. The
 * expected strings show which names are reused under the current parent, which become new nodes,
 * and which entries are dropped as duplicates. A random test checks the duplicate rule for names
 * built from "%", "bgn" and "end" against a model that writes "%bgn%"+name+"%end%" keys one after
 * another.
 */
#include "catalogue/ContentsTree.h"

#include <deque>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds catalogues from short descriptions: names from the top down, the level, and an article tag.
class Catalogue {
public:
    // Names are stored from index 1 up to the given depth, and Level is narrowed to uint8_t.
    Catalogue& add(std::vector<std::string> names, int level, std::string article) {
        Zap entry;
        for (std::size_t k = 0; k < names.size(); ++k)
            entry.Names[k + 1] = keep(std::move(names[k]));
        entry.Level = static_cast<std::uint8_t>(level);
        entry.Content = Article(keep(std::move(article)));
        entries_.push_back(entry);
        return *this;
    }
    const MassZap& entries() const { return entries_; }

private:
    // Appending to a deque leaves earlier elements where they are, so views handed out before stay
    // valid as more texts are kept.
    std::string_view keep(std::string s) { return texts_.emplace_back(std::move(s)); }
    std::deque<std::string> texts_;
    // Slot 0 holds an empty Zap, so real entries start at index 1, the same layout the loader
    // tests expect from parseCatalogue.
    MassZap entries_{Zap{}};
};

// The tree written out: "name[article]" with children in parentheses, siblings separated by blanks.
std::string describe(const ContentsTree& tree, ContentsTree::NodeId parent = ContentsTree::None) {
    std::string out;
    for (int row = 0; row < tree.childCount(parent); ++row) {
        const auto id = tree.child(parent, row);
        const auto& n = tree.node(id);
        if (!out.empty())
            out += ' ';
        out += std::string(n.text);
        // Only nodes that carry an article print "[...]"; intermediate headings have a null block.
        if (!n.block.isNull())
            out += "[" + std::string(n.block.bytes()) + "]";
        if (tree.childCount(id) > 0)
            out += "(" + describe(tree, id) + ")";
    }
    return out;
}

TEST(ContentsTree, buildsTheExample) {
    Catalogue c;
    c.add({"Games", "Action", "Alpha"}, 3, "a")
        .add({"Games", "Action", "Beta"}, 3, "b")
        .add({"Games", "Sports"}, 2, "s");
    // Games and Action are created once. Alpha and Beta both go under that Action node, and Sports
    // is attached to Games.
    EXPECT_EQ(describe(BuildContentsTree(c.entries())), "Games(Action(Alpha[a] Beta[b]) Sports[s])");
}

TEST(ContentsTree, nodeBlocksShareTheCataloguesArticle) {
    Catalogue c;
    c.add({"Top"}, 1, "text");
    const auto tree = BuildContentsTree(c.entries());
    ASSERT_EQ(tree.nodeCount(), 1u);
    EXPECT_EQ(tree.node(0).block, c.entries()[1].Content);
    // Equal data pointers show that the node's block refers to the catalogue's own bytes rather
    // than a copy of them.
    EXPECT_EQ(tree.node(0).block.bytes().data(), c.entries()[1].Content.bytes().data());
}

struct TreeCase {
    const char* name;
    std::vector<std::tuple<std::vector<std::string>, int, std::string>> entries;
    std::string tree;
};

class TreeCases : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeCases, buildsTree) {
    Catalogue c;
    for (const auto& [names, level, article] : GetParam().entries)
        c.add(names, level, article);
    EXPECT_EQ(describe(BuildContentsTree(c.entries())), GetParam().tree);
}

// In the expected strings, a double blank such as "A[1]  B(C[2])" is a root with an empty name and
// no article, made by the level-0 entry. In "returningTopNameMakesNewRoot", the second A is
// dropped as a duplicate, but A after B starts a new root.
const TreeCase treeCases[] = {
    {"noEntriesGiveEmptyTree", {}, ""},
    {"singleLevelOneEntryCarriesArticle", {{{"A"}, 1, "x"}}, "A[x]"},
    {"returningTopNameMakesNewRoot",
     {{{"A"}, 1, "1"}, {{"A"}, 1, "2"}, {{"B"}, 1, "3"}, {{"A"}, 1, "4"}},
     "A[1] B[3] A[4]"},
    {"headingDoesNotBecomeArticleLater",
     {{{"G", "Action", "Alpha"}, 3, "a"}, {{"G", "Action"}, 2, "h"}},
     "G(Action(Alpha[a]))"},
    {"articleNodeGetsDeeperChildren",
     {{{"G", "Action"}, 2, "h"}, {{"G", "Action", "Alpha"}, 3, "a"}},
     "G(Action[h](Alpha[a]))"},
    {"equalLevelFiveEntriesGiveOneNode",
     {{{"D", "G", "S", "T", "X"}, 5, "1"}, {{"D", "G", "S", "T", "X"}, 5, "2"}},
     "D(G(S(T(X[1]))))"},
    {"levelZeroEntryMakesEmptyRootOnly",
     {{{"A"}, 1, "1"}, {{}, 0, "0"}, {{"B", "C"}, 2, "2"}},
     "A[1]  B(C[2])"},
    {"nameBehindTheCursorIsFoundFromTheStart",
     {{{"G", "X", "a"}, 3, "1"}, {{"G", "Y", "b"}, 3, "2"}, {{"G", "X", "c"}, 3, "3"}},
     "G(X(a[1] c[3]) Y(b[2]))"},
    {"duplicateTestOnlyCoversOneParentVisit",
     {{{"G", "S", "t"}, 3, "1"}, {{"G", "T", "u"}, 3, "2"}, {{"H", "S", "t"}, 3, "3"}},
     "G(S(t[1]) T(u[2])) H(S(t[3]))"},
    {"markerIsMatchedAsText",
     {{{"G", "a"}, 2, "1"}, {{"G", "b"}, 2, "2"}, {{"G", "a%end%%bgn%b"}, 2, "3"}, {{"G", "c"}, 2, "4"}},
     "G(a[1] b[2] c[4])"},
    {"sameTitleUnderManySiblingsStaysUnique",
     {{{"G", "S", "t1"}, 3, "1"}, {{"G", "S", "t2"}, 3, "2"}, {{"G", "S", "t1"}, 3, "3"}},
     "G(S(t1[1] t2[2]))"},
};

INSTANTIATE_TEST_SUITE_P(Passes, TreeCases, ::testing::ValuesIn(treeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContentsTree, manyChildrenUnderOneParentStayUnique) {
    Catalogue c;
    for (int i = 0; i < 200; ++i)
        c.add({"G", "S", "t" + std::to_string(i % 50)}, 3, std::to_string(i));
    const auto tree = BuildContentsTree(c.entries());
    // The first root is G, and its first child is S.
    const auto s = tree.child(tree.child(ContentsTree::None, 0), 0);
    ASSERT_EQ(tree.childCount(s), 50);
    for (int row = 0; row < 50; ++row) {
        EXPECT_EQ(tree.node(tree.child(s, row)).text, "t" + std::to_string(row));
        EXPECT_EQ(tree.node(tree.child(s, row)).block.bytes(), std::to_string(row));
        // Each node's row field must equal its position among its siblings.
        EXPECT_EQ(tree.node(tree.child(s, row)).row, row);
    }
}

// Names made of the pieces the rule is written with ('%', "bgn", "end") and a few letters, many under one
// parent: each is kept exactly when "%bgn%" + name + "%end%" does not occur in the names kept before it,
// written that way one after another. Some rounds start with plain names and bring the first '%' late.
TEST(ContentsTree, namesWithPercentSignsFollowTheWrittenRule) {
    // A fixed seed makes every run build the same 300 rounds.
    std::mt19937 random(20261213);
    // Listing "%" twice makes it twice as likely as the other pieces. The empty piece lets a drawn
    // piece add nothing.
    static const char* const pieces[] = {"%", "%", "bgn", "end", "a", "b", "%bgn%", "%end%", ""};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const int count = 1 + static_cast<int>(random() % 60);
        // Every third round starts with up to 39 names of a letter a to c plus a number 0 to 19.
        // So the first '%' name comes only after many kept names.
        const int plainBefore = round % 3 == 0 ? static_cast<int>(random() % 40) : 0;
        Catalogue c;
        std::string written;
        std::string expected;
        for (int i = 0; i < count + plainBefore; ++i) {
            std::string name;
            if (i < plainBefore) {
                name = std::string(1, static_cast<char>('a' + random() % 3)) + std::to_string(random() % 20);
            } else {
                // Zero to four pieces, so a name can be empty.
                for (unsigned n = random() % 5; n > 0; --n)
                    name += pieces[random() % std::size(pieces)];
            }
            c.add({"G", name}, 2, std::to_string(i));
            const std::string key = "%bgn%" + name + "%end%";
            // The search runs over all keys written so far, so a match may span the end of one key
            // and the start of the next. In "markerIsMatchedAsText", this drops "a%end%%bgn%b"
            // after a and b.
            if (written.find(key) == std::string::npos) {
                written += key;
                expected += (expected.empty() ? "" : " ") + name + "[" + std::to_string(i) + "]";
            }
        }
        EXPECT_EQ(describe(BuildContentsTree(c.entries())), "G(" + expected + ")");
    }
}

} // namespace
