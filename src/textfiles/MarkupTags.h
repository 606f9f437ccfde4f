#pragma once
// Finding the markup tags of catalogue articles and code lines ("<b>", "</i>", "<u>" ...), whose letters
// may stand in either case.

#include <cstddef>
#include <string_view>

// The position of the first occurrence of `tag` (written in lower case) in `text` at or after `from`,
// its letters compared without case; npos when there is none.
std::size_t findTag(std::string_view text, std::string_view tag, std::size_t from);
