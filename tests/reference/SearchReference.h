#pragma once
// The search rule read plainly, for the tests to compare the search with: an entry is a hit when the
// phrase is part of one of its names 1..4 or, when articles are searched, of its article's lines joined
// with CR LF; both sides upper-cased (Windows-1251) unless case matters. Searching articles, an entry
// without an article is no hit.

#include "catalogue/Catalogue.h"
#include "catalogue/Search.h"

#include <string_view>

bool referenceHit(const Zap& entry, std::string_view phrase, SearchOptions options);
