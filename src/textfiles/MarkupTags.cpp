#include "textfiles/MarkupTags.h"

namespace {

// Tags are ASCII: folding A-Z is all the case the comparison needs (no other Windows-1251 byte folds to
// an ASCII letter).
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::size_t findTag(std::string_view text, std::string_view tag, std::size_t from) {
    if (tag.empty())
        return from <= text.size() ? from : std::string_view::npos;
    while (from < text.size()) {
        const std::size_t start = text.find(tag.front(), from);
        if (start == std::string_view::npos || text.size() - start < tag.size())
            return std::string_view::npos;
        std::size_t j = 1;
        while (j < tag.size() && asciiLower(text[start + j]) == tag[j])
            ++j;
        if (j == tag.size())
            return start;
        from = start + 1;
    }
    return std::string_view::npos;
}
