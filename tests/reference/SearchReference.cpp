/*
 * Applies the header's rule literally: both sides are folded the same way, then the phrase is
 * looked for in each of names 1..4 and, when articles are searched, in the joined article.
 */
#include "SearchReference.h"

#include "textfiles/CodePage.h"

#include <string>

bool referenceHit(const Zap& entry, std::string_view phrase, SearchOptions options) {
    const auto fold = [&](std::string_view s) {
        return options.matchCase ? std::string(s) : cp1251::toUpper(s);
    };
    if (options.inArticles && entry.Content.isNull())
        return false;
    const std::string p = fold(phrase);
    for (std::size_t k = 1; k <= 4; ++k)
        if (fold(entry.Names[k]).find(p) != std::string::npos)
            return true;
    return options.inArticles && fold(entry.Content.joined()).find(p) != std::string::npos;
}
