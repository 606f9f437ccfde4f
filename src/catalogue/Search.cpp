/*
 * Searches the loaded catalogues for a phrase and builds one combined catalogue of all discs.
 * mergedEntry moves an entry one level down under its disc's name. MergeAllDiscs applies that to
 * every entry, and FindInCatalogues applies it to each hit. For each disc, FindInCatalogues tests
 * every entry's first four titles through a TitleCache that is reset per disc. When articles are
 * searched it also tests the entry's article. normalisePhrase trims blanks and collapses runs of
 * blanks for both byte and UTF-16 phrases.
 */
#include "catalogue/Search.h"

#include <array>

// The disc name becomes title 1 and each title k moves to k + 1, so an entry at Level 3 becomes
// Level 4. Copying from MaxLevel downward drops the entry's own title at MaxLevel.
Zap mergedEntry(const Zap& entry, std::string_view discName) {
    Zap merged;
    merged.Content = entry.Content;
    merged.Level = static_cast<std::uint8_t>(entry.Level + 1);
    merged.Names[1] = discName;
    for (int m = MaxLevel; m >= 2; --m)
        merged.Names[static_cast<std::size_t>(m)] = entry.Names[static_cast<std::size_t>(m - 1)];
    return merged;
}

MassZap MergeAllDiscs(const Catalogues& catalogues, const DiscProgress& progress) {
    // Element 0 is an unused placeholder, so entries keep the 1..N numbering the other catalogue
    // code reads.
    MassZap merged(1);
    merged.reserve(catalogues.entryCount() + 1);
    const std::size_t discs = catalogues.discCount();
    for (std::size_t d = 1; d <= discs; ++d) {
        // Progress is reported before each disc is handled, as (disc number, disc count).
        if (progress)
            progress(d, discs);
        const MassZap& disc = catalogues[d];
        for (std::size_t i = 1; i < disc.size(); ++i)
            merged.push_back(mergedEntry(disc[i], catalogues.discName(d)));
    }
    return merged;
}

namespace {

// Trims blanks at both ends and reduces each run of inner blanks to one, so "  a   b " becomes "a
// b". An all-blank phrase gives an empty string.
template <class Char> std::basic_string<Char> normalised(std::basic_string_view<Char> phrase) {
    constexpr Char blank = ' ';
    const auto first = phrase.find_first_not_of(blank);
    if (first == std::basic_string_view<Char>::npos)
        return {};
    phrase = phrase.substr(first, phrase.find_last_not_of(blank) - first + 1);
    // With two characters or fewer, both ends are non-blank, so there is no inner run to collapse.
    if (phrase.size() <= 2)
        return std::basic_string<Char>(phrase);
    std::basic_string<Char> result;
    result.reserve(phrase.size());
    for (Char c : phrase)
        if (c != blank || result.back() != blank)
            result.push_back(c);
    return result;
}

} // namespace

std::string normalisePhrase(std::string_view phrase) {
    return normalised(phrase);
}

std::u16string normalisePhrase(std::u16string_view phrase) {
    return normalised(phrase);
}

namespace {

// This is the number of entries ahead whose title is prefetched.
constexpr std::size_t PrefetchDistance = 8;

// Remembers the answer for each title of the last entry: consecutive entries mostly share their upper
// titles, which are views of the same bytes.
class TitleCache {
public:
    bool holds(const Zap& entry, const PhraseMatcher& phrase) {
        for (std::size_t k = 1; k <= 4; ++k) {
            const std::string_view title = entry.Names[k];
            Slot& slot = slots_[k];
            // A slot is recomputed only when the title is a view of different bytes or has a
            // different length.
            if (title.data() != slot.data || title.size() != slot.size) {
                slot = {title.data(), title.size(), phrase.containedIn(title)};
            }
            if (slot.hit)
                return true;
        }
        return false;
    }

private:
    struct Slot {
        const char* data = nullptr;
        // The initial size of -1 keeps a fresh slot from matching an empty title with a null data
        // pointer.
        std::size_t size = static_cast<std::size_t>(-1);
        bool hit = false;
    };
    std::array<Slot, 5> slots_{};
};

bool articleHolds(const Article& article, const PhraseMatcher& phrase) {
    // A phrase without line breaks cannot reach across lines, so the block's own bytes serve as the
    // lines joined; the rare phrase with a line break is looked for in the joined text itself.
    if (!phrase.hasLineBreak())
        return phrase.containedIn(article.bytes());
    return phrase.containedIn(article.joined());
}

bool isHit(const Zap& entry, const PhraseMatcher& phrase, bool inArticles, TitleCache& titles) {
    // When articles are searched, an entry without an article is never a hit, even if its titles
    // hold the phrase.
    if (inArticles && entry.Content.isNull())
        return false;
    return titles.holds(entry, phrase) || (inArticles && articleHolds(entry.Content, phrase));
}

} // namespace

bool isHit(const Zap& entry, const PhraseMatcher& phrase, bool inArticles) {
    // A fresh cache here means nothing carries over between separate calls.
    TitleCache titles;
    return isHit(entry, phrase, inArticles, titles);
}

MassZap FindInCatalogues(const Catalogues& catalogues, std::string_view phrase, SearchOptions options,
                         const DiscProgress& progress) {
    MassZap hits(1);
    // An empty phrase returns only the placeholder element.
    if (phrase.empty())
        return hits;
    const PhraseMatcher matcher(phrase, options.matchCase);
    const std::size_t discs = catalogues.discCount();
    for (std::size_t d = 1; d <= discs; ++d) {
        if (progress)
            progress(d, discs);
        const MassZap& disc = catalogues[d];
        // Each disc gets a new cache, because its titles are views of different bytes.
        TitleCache titles;
        for (std::size_t i = 1; i < disc.size(); ++i) {
            // The titles lie far apart in the catalogue's bytes: ask for a later entry's own title now.
            if (i + PrefetchDistance < disc.size()) {
                const Zap& later = disc[i + PrefetchDistance];
                // The prefetch targets the later entry's own title at Names[Level], capped at 4
                // because holds looks only at titles 1..4. For example, Level 6 prefetches
                // Names[4].
                __builtin_prefetch(later.Names[later.Level <= 4 ? later.Level : 4].data());
            }
            if (isHit(disc[i], matcher, options.inArticles, titles))
                hits.push_back(mergedEntry(disc[i], catalogues.discName(d)));
        }
    }
    return hits;
}
