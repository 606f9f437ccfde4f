/*
 * Finds, in a byte buffer, the first 0x1A byte or carriage return with no line feed after it, and
 * the first place of a given two-byte pair; both return `size` when there is none. Each search has
 * a scalar loop, and on x86 with SSE2 also a 16-byte and a 32-byte AVX2 loop, the AVX2 one chosen
 * at run time. Each wider loop hands what is left to the next narrower one, down to the scalar
 * loop.
 */
#include "catalogue/ByteScan.h"

#include <bit>

#if defined(__SSE2__)
#include <immintrin.h>
#define RODADIVA_X86 1
#endif

namespace bytescan {
namespace {

bool isEndOrLoneCr(const char* bytes, std::size_t size, std::size_t i) {
    // A carriage return in the last byte counts as lone, since no line feed can follow it.
    return bytes[i] == '\x1A' || (bytes[i] == '\r' && (i + 1 == size || bytes[i + 1] != '\n'));
}

std::size_t findEndOrLoneCrScalar(const char* bytes, std::size_t size, std::size_t from) {
    for (std::size_t i = from; i < size; ++i)
        if (isEndOrLoneCr(bytes, size, i))
            return i;
    return size;
}

std::size_t findPairScalar(const char* bytes, std::size_t size, std::size_t from, char first, char second) {
    // A pair needs both bytes inside, so a `first` in the last byte never matches, and a buffer
    // shorter than 2 returns `size`.
    for (std::size_t i = from; i + 1 < size; ++i)
        if (bytes[i] == first && bytes[i + 1] == second)
            return i;
    return size;
}

#if RODADIVA_X86

// Each loop looks at the blocks whose following byte also lies inside the text, and leaves the rest
// to the scalar loop.

std::size_t findEndOrLoneCrSse2(const char* bytes, std::size_t size, std::size_t from) {
    const __m128i eof = _mm_set1_epi8('\x1A'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    std::size_t i = from;
    // `i + 16 < size` keeps the load at i + 1 inside the buffer. With size 40 and from 0, the
    // blocks at 0 and 16 run, and the scalar loop takes 32 to 39.
    for (; i + 16 < size; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 1));
        // A lane is set where `here` holds '\r' and `next` does not hold '\n'.
        const __m128i loneCr = _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(here, cr));
        const auto mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(loneCr, _mm_cmpeq_epi8(here, eof))));
        // Bit k of the mask is lane k, so the lowest set bit is the earliest match in the block.
        if (mask != 0)
            return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    return findEndOrLoneCrScalar(bytes, size, i);
}

std::size_t findPairSse2(const char* bytes, std::size_t size, std::size_t from, char first, char second) {
    const __m128i a = _mm_set1_epi8(first), b = _mm_set1_epi8(second);
    std::size_t i = from;
    for (; i + 16 < size; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 1));
        const auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, a), _mm_cmpeq_epi8(next, b))));
        if (mask != 0)
            return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    return findPairScalar(bytes, size, i, first, second);
}

// The target attribute allows AVX2 in this function alone; it is reached only when hasAvx2() is
// true.
__attribute__((target("avx2"))) std::size_t findEndOrLoneCrAvx2(const char* bytes, std::size_t size,
                                                                std::size_t from) {
    const __m256i eof = _mm256_set1_epi8('\x1A'), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    std::size_t i = from;
    for (; i + 32 < size; i += 32) {
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 1));
        const __m256i loneCr = _mm256_andnot_si256(_mm256_cmpeq_epi8(next, lf), _mm256_cmpeq_epi8(here, cr));
        const auto mask = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_or_si256(loneCr, _mm256_cmpeq_epi8(here, eof))));
        if (mask != 0)
            return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    // The AVX2 remainder goes to the SSE2 loop, which may still take one 16-byte block before the
    // scalar loop.
    return findEndOrLoneCrSse2(bytes, size, i);
}

__attribute__((target("avx2"))) std::size_t findPairAvx2(const char* bytes, std::size_t size,
                                                         std::size_t from, char first, char second) {
    const __m256i a = _mm256_set1_epi8(first), b = _mm256_set1_epi8(second);
    std::size_t i = from;
    for (; i + 32 < size; i += 32) {
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 1));
        const auto mask = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(here, a), _mm256_cmpeq_epi8(next, b))));
        if (mask != 0)
            return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    return findPairSse2(bytes, size, i, first, second);
}

#endif

} // namespace

bool hasAvx2() {
#if RODADIVA_X86
    // The CPU is asked once, on the first call, and the answer is kept for every later search.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
#else
    return false;
#endif
}

std::size_t findEndOrLoneCr(const char* bytes, std::size_t size, std::size_t from) {
#if RODADIVA_X86
    if (hasAvx2())
        return findEndOrLoneCrAvx2(bytes, size, from);
    return findEndOrLoneCrSse2(bytes, size, from);
#else
    return findEndOrLoneCrScalar(bytes, size, from);
#endif
}

std::size_t findPair(const char* bytes, std::size_t size, std::size_t from, char first, char second) {
#if RODADIVA_X86
    if (hasAvx2())
        return findPairAvx2(bytes, size, from, first, second);
    return findPairSse2(bytes, size, from, first, second);
#else
    return findPairScalar(bytes, size, from, first, second);
#endif
}

} // namespace bytescan
