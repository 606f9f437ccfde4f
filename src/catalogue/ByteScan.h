#pragma once
// Vector scans over catalogue bytes for the loader, with AVX2 where the processor has it, SSE2 otherwise.

#include <cstddef>

namespace bytescan {

// The first position at or after `from` that holds byte 1A or a CR not followed by LF (a CR in the
// last position counts as such); `size` when there is none.
std::size_t findEndOrLoneCr(const char* bytes, std::size_t size, std::size_t from);

// The first position i at or after `from` with bytes[i] == first and bytes[i + 1] == second; `size` when
// there is none.
std::size_t findPair(const char* bytes, std::size_t size, std::size_t from, char first, char second);

// Whether the processor runs the AVX2 paths (false where only SSE2 or no vector paths are built).
bool hasAvx2();

} // namespace bytescan
