#pragma once
// Small helpers shared by the checks.

#include "FuzzChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzchecks {

inline void require(bool holds, const char* what) {
    if (!holds)
        throw InvariantBroken(what);
}

// Whether a non-empty view points into the buffer (an empty view may point anywhere: it reads nothing).
inline bool liesWithin(std::string_view part, std::string_view buffer) {
    if (part.empty())
        return true;
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
    const auto first = reinterpret_cast<std::uintptr_t>(part.data());
    return first >= begin && first - begin <= buffer.size() && part.size() <= buffer.size() - (first - begin);
}

// The text cut into lines at LF; text after the last LF is a line of its own when it is not empty. With
// dropCarriageReturn, a CR that ends a line (before its LF or at the end of the text) is not part of it.
std::vector<std::string> splitLines(std::string_view text, bool dropCarriageReturn);

// Whether `part` can be had from `whole` by deleting bytes.
bool isSubsequence(std::string_view part, std::string_view whole);

// The lines joined with one LF between them.
std::string joinLines(const std::vector<std::string>& lines);

} // namespace fuzzchecks
