#include "catalogue/ContentsTree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

std::int32_t ContentsTree::childCount(NodeId parent) const {
    return parent == None ? static_cast<std::int32_t>(roots_.size()) : node(parent).childCount;
}

ContentsTree::NodeId ContentsTree::child(NodeId parent, std::int32_t row) const {
    if (parent == None)
        return roots_[static_cast<std::size_t>(row)];
    if (!childStart_.empty())
        return childTable_[static_cast<std::size_t>(childStart_[static_cast<std::size_t>(parent)]) +
                           static_cast<std::size_t>(row)];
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
        added.row = static_cast<std::int32_t>(roots_.size());
        if (!roots_.empty())
            nodes_[static_cast<std::size_t>(roots_.back())].nextSibling = id;
        roots_.push_back(id);
    } else {
        Node& p = nodes_[static_cast<std::size_t>(parent)];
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

// Names are views into the catalogue's bytes, and an entry's inherited names are the same views as the
// previous entry's: equal views need no look at the bytes.
bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (a.data() == b.data() || a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// A set of 64-bit keys in one flat table (open addressing), for many inserts and look-ups.
class KeySet {
public:
    bool contains(std::uint64_t key) const {
        if (slots_.empty())
            return false;
        key = key ? key : 1;
        for (std::size_t at = key & mask(); slots_[at] != 0; at = (at + 1) & mask())
            if (slots_[at] == key)
                return true;
        return false;
    }
    void insert(std::uint64_t key) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        key = key ? key : 1;
        std::size_t at = key & mask();
        for (; slots_[at] != 0; at = (at + 1) & mask())
            if (slots_[at] == key)
                return;
        slots_[at] = key;
        ++count_;
    }

private:
    std::size_t mask() const { return slots_.size() - 1; }
    void grow() {
        std::vector<std::uint64_t> old(slots_.empty() ? 1024 : slots_.size() * 2, 0);
        old.swap(slots_);
        count_ = 0;
        for (std::uint64_t key : old)
            if (key != 0)
                insert(key);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

// Where names hold a '%', whether "%bgn%" + name + "%end%" occurs in the concatenation C of the names
// added, each written that way, is answered from C's tokens: the texts between two consecutive '%' of C
// (each name adds "", "bgn", its own texts between '%', "end"; the first name no ""). The written name
// occurs in C exactly when its own tokens ("bgn", the name's texts between '%', "end") follow one
// another among C's, for it begins and ends with a '%'. For each number of tokens asked about, the
// hashes of the runs of that many tokens that begin with "bgn" and end with "end" are kept, so that a
// question costs about the name's length, not C's.
class TokenRuns {
public:
    TokenRuns() {
        bgn_ = idOf("bgn");
        end_ = idOf("end");
        empty_ = idOf("");
    }

    bool contains(std::string_view name) {
        query_.clear();
        query_.push_back(bgn_);
        const bool known = eachPart(name, [&](std::string_view part) {
            const auto found = ids_.find(part);
            if (found == ids_.end())
                return false; // a text that is no token of C
            query_.push_back(found->second);
            return true;
        });
        if (!known)
            return false;
        query_.push_back(end_);
        const auto& runs = runsOf(query_.size());
        const auto found = runs.find(hashOf(query_));
        if (found == runs.end())
            return false;
        return equalAt(found->second) || occursAnywhere(); // the second only after two runs' hashes met
    }

    void append(std::string_view name) {
        if (!tokens_.empty())
            push(empty_);
        push(bgn_);
        eachPart(name, [&](std::string_view part) {
            push(idOf(part));
            return true;
        });
        push(end_);
    }

private:
    using Runs = std::unordered_map<std::uint64_t, std::uint32_t>; // hash -> the first run's start

    // Visits the name's texts between '%' signs in order, until `visit` says false; false then.
    template <class Visit> static bool eachPart(std::string_view name, Visit visit) {
        for (std::size_t from = 0;;) {
            const std::size_t to = std::min(name.find('%', from), name.size());
            if (!visit(name.substr(from, to - from)))
                return false;
            if (to == name.size())
                return true;
            from = to + 1;
        }
    }

    // Polynomial hashes of token runs modulo the prime 2^61 - 1.
    static constexpr std::uint64_t Prime = (std::uint64_t{1} << 61) - 1;
    static constexpr std::uint64_t Base = 0x1F3D5B79A2C4E681ULL % Prime;
    static std::uint64_t reduce(std::uint64_t value) {
        value = (value & Prime) + (value >> 61);
        return value >= Prime ? value - Prime : value;
    }
    // a * b modulo the prime, for a and b below it: the halves of 31 and 30 bits multiplied apart.
    static std::uint64_t multiply(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t Low31 = (std::uint64_t{1} << 31) - 1;
        constexpr std::uint64_t Low30 = (std::uint64_t{1} << 30) - 1;
        const std::uint64_t aHigh = a >> 31;
        const std::uint64_t aLow = a & Low31;
        const std::uint64_t bHigh = b >> 31;
        const std::uint64_t bLow = b & Low31;
        const std::uint64_t middle = aLow * bHigh + aHigh * bLow;
        const std::uint64_t sum = aHigh * bHigh * 2 + (middle >> 30) + ((middle & Low30) << 31) + aLow * bLow;
        return reduce(reduce(sum));
    }
    static std::uint64_t step(std::uint64_t hash, std::uint32_t token) {
        return reduce(multiply(hash, Base) + token + 1);
    }
    std::uint64_t power(std::size_t length) {
        while (powers_.size() <= length)
            powers_.push_back(multiply(powers_.back(), Base));
        return powers_[length];
    }
    std::uint64_t hashAt(std::size_t start, std::size_t length) {
        return reduce(prefix_[start + length] + Prime - multiply(prefix_[start], power(length)));
    }
    std::uint64_t hashOf(const std::vector<std::uint32_t>& run) const {
        std::uint64_t hash = 0;
        for (const std::uint32_t token : run)
            hash = step(hash, token);
        return hash;
    }

    std::uint32_t idOf(std::string_view text) {
        return ids_.try_emplace(text, static_cast<std::uint32_t>(ids_.size())).first->second;
    }

    void push(std::uint32_t token) {
        tokens_.push_back(token);
        prefix_.push_back(step(prefix_.back(), token));
        if (token == end_)
            for (auto& [length, runs] : runs_)
                noteRunEndingHere(length, runs);
    }

    // The run of `length` tokens that ends with the last token, when it begins with "bgn".
    void noteRunEndingHere(std::size_t length, Runs& runs) {
        const std::size_t end = tokens_.size();
        if (end >= length && tokens_[end - length] == bgn_)
            runs.try_emplace(hashAt(end - length, length), static_cast<std::uint32_t>(end - length));
    }

    Runs& runsOf(std::size_t length) {
        auto [at, made] = runs_.try_emplace(length);
        if (made)
            for (std::size_t end = length; end <= tokens_.size(); ++end)
                if (tokens_[end - 1] == end_ && tokens_[end - length] == bgn_)
                    at->second.try_emplace(hashAt(end - length, length),
                                           static_cast<std::uint32_t>(end - length));
        return at->second;
    }

    bool equalAt(std::size_t start) const {
        return start + query_.size() <= tokens_.size() &&
               std::equal(query_.begin(), query_.end(), tokens_.begin() + static_cast<std::ptrdiff_t>(start));
    }
    bool occursAnywhere() const {
        for (std::size_t start = 0; start + query_.size() <= tokens_.size(); ++start)
            if (tokens_[start] == bgn_ && equalAt(start))
                return true;
        return false;
    }

    std::unordered_map<std::string_view, std::uint32_t> ids_;
    std::uint32_t bgn_ = 0;
    std::uint32_t end_ = 0;
    std::uint32_t empty_ = 0;
    std::vector<std::uint32_t> tokens_;
    std::vector<std::uint64_t> prefix_{0};       // prefix_[i]: the hash of the first i tokens
    std::vector<std::uint64_t> powers_{1};       // Base to the power of the index
    std::unordered_map<std::size_t, Runs> runs_; // by number of tokens
    std::vector<std::uint32_t> query_;
};

// The names added under the current parent since it last changed. A name counts as present when
// "%bgn%" + name + "%end%" occurs in the concatenation of the names added, each written that way. While
// no name holds a '%' that is plain equality; from the first '%' on, TokenRuns answers.
class DuplicateMarker {
public:
    void clear() {
        names_.clear();
        if (!index_.empty())
            index_ = {};
        runs_.reset();
    }

    // Adds the name unless it is present; false when it was.
    bool insert(std::string_view name) {
        if (!runs_ && hasPercent(name)) {
            runs_ = std::make_unique<TokenRuns>();
            for (const auto n : names_)
                runs_->append(n);
            names_.clear();
            index_ = {};
        }
        if (runs_) {
            if (runs_->contains(name))
                return false;
            runs_->append(name);
            return true;
        }
        if (names_.size() <= SmallSize) {
            for (auto n : names_)
                if (sameText(n, name))
                    return false;
        } else if (index_.contains(name)) {
            return false;
        }
        names_.push_back(name);
        if (names_.size() == SmallSize + 1)
            index_.insert(names_.begin(), names_.end());
        else if (names_.size() > SmallSize + 1)
            index_.insert(name);
        return true;
    }

private:
    static constexpr std::size_t SmallSize = 16;

    // Inherited names come again and again: the last answer is kept.
    bool hasPercent(std::string_view name) {
        if (name.data() != checked_.data() || name.size() != checked_.size()) {
            checked_ = name;
            checkedHasPercent_ = name.find('%') != std::string_view::npos;
        }
        return checkedHasPercent_;
    }

    std::vector<std::string_view> names_;
    std::unordered_set<std::string_view> index_;
    std::unique_ptr<TokenRuns> runs_;
    std::string_view checked_;
    bool checkedHasPercent_ = false;
};

class TreeBuilder {
public:
    explicit TreeBuilder(const MassZap& catalogue) : entries_(catalogue) {}

    ContentsTree build() {
        if (entries_.size() <= 1)
            return std::move(tree_);
        addRoots();
        for (NodeId root = tree_.child(None, 0); root != None; root = tree_.node(root).nextSibling)
            rootTextHashes_.insert(textHash_[static_cast<std::size_t>(root)]);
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
        return entry.Level == level ? entry.Content : Article();
    }

    void addRoots() {
        add(None, entries_[1].Names[1], blockIf(entries_[1], 1));
        for (std::size_t i = 2; i <= count(); ++i)
            if (entries_[i].Names[1] != entries_[i - 1].Names[1])
                add(None, entries_[i].Names[1], blockIf(entries_[i], 1));
    }

    NodeId firstLevelTwoNode() const {
        for (NodeId root = tree_.child(None, 0); root != None; root = tree_.node(root).nextSibling)
            if (tree_.node(root).firstChild != None)
                return tree_.node(root).firstChild;
        return None;
    }

    NodeId start(int k) const { return k == 2 ? tree_.child(None, 0) : firstLevelTwoNode(); }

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
            if (id == None || !sameText(tree_.node(id).text, entry.Names[static_cast<std::size_t>(j)]))
                return false;
            id = tree_.node(id).parent;
        }
        return true;
    }

    // The first matching node ahead of the cursor; when none lies ahead (its node is behind the
    // cursor), the first matching node from the start of the pass. A few steps are walked; further on,
    // the pass's index answers, unless a node added since it was made could be the answer.
    NodeId seek(NodeId cursor, const Zap& entry, int k) {
        NodeId id = cursor;
        for (int steps = 0; id != None && steps < WalkSteps; ++steps, id = advance(id, k))
            if (matches(id, entry, k))
                return id;
        if (id == None && cursor == start(k))
            return None;
        if (!index_.built)
            buildIndex(k);
        const std::uint64_t key = entryKey(entry, k);
        if (cursor != None && index_.rankOf(cursor) >= 0 && !index_.addedKeys.contains(key))
            return seekInIndex(cursor, entry, k, key);
        return seekByWalking(cursor, entry, k);
    }

    NodeId seekByWalking(NodeId cursor, const Zap& entry, int k) const {
        for (NodeId id = cursor; id != None; id = advance(id, k))
            if (matches(id, entry, k))
                return id;
        for (NodeId id = start(k); id != None && id != cursor; id = advance(id, k))
            if (matches(id, entry, k))
                return id;
        return None;
    }

    NodeId seekInIndex(NodeId cursor, const Zap& entry, int k, std::uint64_t key) const {
        const std::int32_t from = index_.rankOf(cursor);
        const auto& byKey = index_.byKey;
        for (auto it = std::lower_bound(byKey.begin(), byKey.end(), std::make_pair(key, from));
             it != byKey.end() && it->first == key; ++it)
            if (const NodeId id = index_.nodeAt[static_cast<std::size_t>(it->second)]; matches(id, entry, k))
                return id;
        for (auto it = std::lower_bound(byKey.begin(), byKey.end(), std::make_pair(key, std::int32_t{0}));
             it != byKey.end() && it->first == key && it->second < from; ++it)
            if (const NodeId id = index_.nodeAt[static_cast<std::size_t>(it->second)]; matches(id, entry, k))
                return id;
        return None;
    }

    static std::uint64_t hashOf(std::string_view text) { return std::hash<std::string_view>()(text); }
    static std::uint64_t mix(std::uint64_t key, std::uint64_t textHash) {
        return (key ^ textHash) * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL;
    }

    // Adds a node and keeps the hashes of its name and of the names on its path from the top.
    NodeId add(NodeId parent, std::string_view text, Article block) {
        const NodeId id = tree_.add(parent, text, block);
        const std::uint64_t textHash = hashOf(text);
        const auto up = static_cast<std::size_t>(parent);
        textHash_.push_back(textHash);
        pathHash_.push_back(mix(parent == None ? 0 : pathHash_[up], textHash));
        depth_.push_back(parent == None ? 1 : depth_[up] + 1);
        return id;
    }

    // The hash of the names an entry's node must carry in pass k: Names[1] down to Names[k-1].
    static std::uint64_t entryKey(const Zap& entry, int k) {
        std::uint64_t key = 0;
        for (int j = 1; j <= k - 1; ++j)
            key = mix(key, hashOf(entry.Names[static_cast<std::size_t>(j)]));
        return key;
    }

    // The same for a node: its k-2 nearest ancestors' names and its own; false when it has fewer.
    bool nodeKey(NodeId id, int k, std::uint64_t& key) const {
        const auto at = static_cast<std::size_t>(id);
        const int depth = depth_[at];
        if (depth < k - 1)
            return false;
        if (depth == k - 1) {
            key = pathHash_[at];
            return true;
        }
        std::array<std::uint64_t, MaxLevel> hashes{};
        for (int j = k - 2; j >= 0; --j, id = tree_.node(id).parent)
            hashes[static_cast<std::size_t>(j)] = textHash_[static_cast<std::size_t>(id)];
        key = 0;
        for (int j = 0; j <= k - 2; ++j)
            key = mix(key, hashes[static_cast<std::size_t>(j)]);
        return true;
    }

    // Every node the pass can visit, in its order, and those that could match, by key.
    void buildIndex(int k) {
        index_ = {};
        index_.built = true;
        index_.rank.assign(tree_.nodeCount(), -1);
        NodeId first = k == 2 ? tree_.child(None, 0)
                              : (k == 3 ? start(k) : (tree_.empty() ? None : tree_.child(None, 0)));
        for (NodeId id = first; id != None; id = advance(id, k)) {
            const auto rank = static_cast<std::int32_t>(index_.nodeAt.size());
            index_.rank[static_cast<std::size_t>(id)] = rank;
            index_.nodeAt.push_back(id);
            std::uint64_t key = 0;
            if (nodeKey(id, k, key))
                index_.byKey.emplace_back(key, rank);
        }
        sortByKey(index_.byKey);
    }

    // Sorts (key, rank) pairs that come in rank order by key, keeping the rank order of equal keys:
    // spread by the key's top bits, then an insertion sort of each small bucket. There are about as
    // many buckets as pairs (up to 65,536), so a small tree does not pay for a large table.
    static void sortByKey(std::vector<std::pair<std::uint64_t, std::int32_t>>& pairs) {
        if (pairs.size() < 2)
            return;
        const int bits = std::clamp(static_cast<int>(std::bit_width(pairs.size())), 1, 16);
        const int shift = 64 - bits;
        std::vector<std::uint32_t> start((std::size_t{1} << bits) + 1, 0);
        for (const auto& p : pairs)
            ++start[(p.first >> shift) + 1];
        for (std::size_t b = 1; b < start.size(); ++b)
            start[b] += start[b - 1];
        std::vector<std::pair<std::uint64_t, std::int32_t>> sorted(pairs.size());
        std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
        for (const auto& p : pairs)
            sorted[next[p.first >> shift]++] = p;
        for (std::size_t b = 0; b + 1 < start.size(); ++b)
            for (std::uint32_t i = start[b] + 1; i < start[b + 1]; ++i)
                for (std::uint32_t j = i; j > start[b] && sorted[j - 1].first > sorted[j].first; --j)
                    std::swap(sorted[j - 1], sorted[j]);
        pairs = std::move(sorted);
    }

    // A node added after the index was made can be visited by the pass only when k >= 4.
    // Only a node whose top name in the path of k-1 names is some entry's Names[1], that is, the text of
    // a top-level node, can ever match.
    void noteAdded(NodeId id, int k) {
        if (!index_.built || k < 4)
            return;
        NodeId top = id;
        for (int j = k - 2; j > 0 && top != None; --j)
            top = tree_.node(top).parent;
        std::uint64_t key = 0;
        if (top != None && rootTextHashes_.contains(textHash_[static_cast<std::size_t>(top)]) &&
            nodeKey(id, k, key))
            index_.addedKeys.insert(key);
    }

    void addLevel(int k) {
        index_ = {};
        NodeId cursor = start(k);
        DuplicateMarker marker;
        for (std::size_t i = 1; i <= count(); ++i) {
            // The names lie far apart in the catalogue's bytes: ask for those of a later entry now.
            if (i + PrefetchDistance <= count())
                __builtin_prefetch(entries_[i + PrefetchDistance].Names[static_cast<std::size_t>(k)].data());
            const Zap& entry = entries_[i];
            if (entry.Level < k)
                continue;
            if (cursor == None || !matches(cursor, entry, k)) {
                const NodeId found = seek(cursor == None ? start(k) : cursor, entry, k);
                if (found == None)
                    continue;
                cursor = found;
                marker.clear();
            }
            const std::string_view name = entry.Names[static_cast<std::size_t>(k)];
            if (marker.insert(name))
                noteAdded(add(cursor, name, blockIf(entry, k)), k);
        }
    }

    static constexpr int WalkSteps = 16;
    static constexpr std::size_t PrefetchDistance = 16;

    struct PassIndex {
        bool built = false;
        std::vector<std::int32_t> rank;                            // by node, -1 when not visited
        std::vector<NodeId> nodeAt;                                // by rank
        std::vector<std::pair<std::uint64_t, std::int32_t>> byKey; // (key, rank), sorted
        KeySet addedKeys;                                          // keys of nodes added since

        std::int32_t rankOf(NodeId id) const {
            const auto at = static_cast<std::size_t>(id);
            return at < rank.size() ? rank[at] : -1;
        }
    };

    const MassZap& entries_;
    ContentsTree tree_;
    std::vector<std::uint64_t> textHash_, pathHash_; // by node
    std::vector<int> depth_;                         // by node, 1 for a top-level node
    KeySet rootTextHashes_;
    PassIndex index_;
};

} // namespace

ContentsTree BuildContentsTree(const MassZap& catalogue) {
    return TreeBuilder(catalogue).build();
}
