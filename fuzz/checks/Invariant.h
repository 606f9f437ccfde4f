#pragma once
// Small helpers shared by the checks.

#include "FuzzChecks.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

// The first place at or after `from` where the tag (written in lower case) stands, its ASCII letters in
// any case.
inline std::size_t findTagIgnoringCase(std::string_view text, std::string_view tag, std::size_t from) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t at = from; at + tag.size() <= text.size(); ++at) {
        std::size_t j = 0;
        while (j < tag.size() && lower(text[at + j]) == tag[j])
            ++j;
        if (j == tag.size())
            return at;
    }
    return std::string_view::npos;
}

// The value of a digit in the given base (10 or 16), or -1.
inline int digitValue(char c, int base) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text cut into lines at LF; text after the last LF is a line of its own when it is not empty. With
// dropCarriageReturn, a CR that ends a line (before its LF or at the end of the text) is not part of it.
std::vector<std::string> splitLines(std::string_view text, bool dropCarriageReturn);

// Whether `part` can be had from `whole` by deleting bytes.
bool isSubsequence(std::string_view part, std::string_view whole);

// The lines joined with one LF between them.
std::string joinLines(const std::vector<std::string>& lines);

// A folder of our own under $TMPDIR (or /tmp), removed when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace fuzzchecks
