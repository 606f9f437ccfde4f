#pragma once
// Merging discs into one catalogue, and the search over every disc.

#include "catalogue/Catalogue.h"
#include "catalogue/PhraseMatcher.h"

#include <functional>
#include <string>
#include <string_view>

// Called once per disc with its number (from 1) and the number of discs.
using DiscProgress = std::function<void(std::size_t disc, std::size_t discs)>;

// The entry one level deeper, under the disc's name, sharing its article.
Zap mergedEntry(const Zap& entry, std::string_view discName);

// Every entry of every disc, one level deeper under its disc's name, in disc order (element 0 empty).
MassZap MergeAllDiscs(const Catalogues& catalogues, const DiscProgress& progress = {});

// The phrase as the search box leaves it: blanks (only U+0020) cut at both ends, and, when more than two
// characters remain, every run of blanks inside it made one blank. The same rule for the bytes of a
// phrase and for the characters the search box holds.
std::string normalisePhrase(std::string_view phrase);
std::u16string normalisePhrase(std::u16string_view phrase);

struct SearchOptions {
    bool inArticles = true; // titles and articles, or titles only
    bool matchCase = false;
};

// Whether an entry holds the phrase in one of its titles 1..4 or, when asked, in its article text.
bool isHit(const Zap& entry, const PhraseMatcher& phrase, bool inArticles);

// The hits of every disc, one level deeper under their disc's name, in disc and catalogue order
// (element 0 empty). An empty phrase finds nothing.
MassZap FindInCatalogues(const Catalogues& catalogues, std::string_view phrase, SearchOptions options,
                         const DiscProgress& progress = {});
