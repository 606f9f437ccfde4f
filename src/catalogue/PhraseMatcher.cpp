/*
 * Finds a phrase in byte text. The constructor stores the phrase folded through either an identity
 * table or the Windows-1251 upper-case table, and collects every byte that folds to the phrase's
 * first byte and every byte that folds to its last. find then marks candidate starts, where both
 * ends match, in 32- or 16-byte vector blocks. It uses AVX2 when the CPU has it and both sets hold
 * at most two bytes, and SSE2 when both sets hold at most four. Each candidate is confirmed by
 * equalFrom on the bytes between. The start index i is passed by reference through the AVX2 scan,
 * then the SSE2 scan, then a plain loop, so each one resumes where the previous one stopped.
 */
#include "catalogue/PhraseMatcher.h"

#include "textfiles/CodePage.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

// This table is used when case matters, so folding leaves every byte as it is. It is built once,
// on the first call.
const std::array<unsigned char, 256>& identityTable() {
    static const auto table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
        return t;
    }();
    return table;
}

// Gives all 256 byte values b whose fold equals target, in increasing order. With the identity
// table the result is the target alone.
std::vector<unsigned char> bytesFoldingTo(unsigned char target, const std::array<unsigned char, 256>& fold) {
    std::vector<unsigned char> bytes;
    for (int b = 0; b < 256; ++b)
        if (fold[static_cast<std::size_t>(b)] == target)
            bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

#if defined(__SSE2__)
// Holds each byte of a set broadcast across 16 lanes. The array has room for four, and find passes
// only sets of at most four bytes. equalsAny reads values[0], so the set must not be empty.
struct ByteSet {
    __m128i values[4];
    std::size_t count = 0;

    explicit ByteSet(const std::vector<unsigned char>& bytes) : count(bytes.size()) {
        for (std::size_t i = 0; i < count; ++i)
            values[i] = _mm_set1_epi8(static_cast<char>(bytes[i]));
    }
    __m128i equalsAny(__m128i block) const {
        __m128i eq = _mm_cmpeq_epi8(block, values[0]);
        for (std::size_t i = 1; i < count; ++i)
            eq = _mm_or_si128(eq, _mm_cmpeq_epi8(block, values[i]));
        return eq;
    }
};

// Looks at the starts i.. in blocks for the phrase's first and last bytes together, and checks the bytes
// between with `verify`. Returns the first start found, or npos with i at the first start not looked at.
template <class Verify>
std::size_t scanSse2(const unsigned char* s, std::size_t& i, std::size_t last, std::size_t m,
                     const std::vector<unsigned char>& firstBytes,
                     const std::vector<unsigned char>& lastBytes, const Verify& verify) {
    const ByteSet firsts(firstBytes), lasts(lastBytes);
    // The condition i + 15 <= last keeps all 16 starts valid. The second load then ends at byte i
    // + 15 + m - 1 <= text.size() - 1, inside the text. For example, with 20 bytes and m = 4, last
    // is 16, and one block covers starts 0..15 and leaves start 16.
    for (; i + 15 <= last; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // The load is offset by m - 1, so lane j holds the byte where the phrase would end if it
        // started at i + j.
        const __m128i z = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + m - 1));
        auto mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(firsts.equalsAny(a), lasts.equalsAny(z))));
        while (mask != 0) {
            // Taking the lowest set bit first checks candidates in increasing order, so the first
            // verified start is the earliest one. mask &= mask - 1 then clears that bit.
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
            if (verify(at))
                return at;
            mask &= mask - 1;
        }
    }
    return std::string_view::npos;
}

// The phrase's first (or last) byte and its N-1 other-case twins, each compared with 32 bytes at once.
template <int N> struct Twins32 {
    __m256i values[N];

    // The avx2 target attribute lets these functions compile without AVX2 enabled for the whole
    // file. find calls them only after hasAvx2 confirms support.
    __attribute__((target("avx2"))) explicit Twins32(const std::vector<unsigned char>& bytes) {
        for (int k = 0; k < N; ++k)
            values[k] = _mm256_set1_epi8(static_cast<char>(bytes[static_cast<std::size_t>(k)]));
    }
    __attribute__((target("avx2"), always_inline)) __m256i equalsAny(__m256i block) const {
        __m256i eq = _mm256_cmpeq_epi8(block, values[0]);
        for (int k = 1; k < N; ++k)
            eq = _mm256_or_si256(eq, _mm256_cmpeq_epi8(block, values[k]));
        return eq;
    }
};

// How far ahead of the scan the next bytes are asked for.
constexpr std::size_t PrefetchAhead = 1024;

// Bit j set: the start at + j has the phrase's first byte, and its last byte m - 1 further on.
template <int F, int L>
__attribute__((target("avx2"), always_inline)) inline unsigned
candidates32(const unsigned char* s, std::size_t at, std::size_t m, const Twins32<F>& firsts,
             const Twins32<L>& lasts) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + at));
    // As in the 16-byte scan, lane j of z is the would-be last byte for start at + j. Both loads
    // stay in the text while at + 31 <= last.
    const __m256i z = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + at + m - 1));
    return static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_and_si256(firsts.equalsAny(a), lasts.equalsAny(z))));
}

// As scanSse2, 64 and 32 starts at a time, and the starts left over in one last block that overlaps the
// one before (those starts were looked at already and are masked out).
template <int F, int L, class Verify>
__attribute__((target("avx2"))) std::size_t
scanAvx2(const unsigned char* s, std::size_t& i, std::size_t last, std::size_t m,
         const std::vector<unsigned char>& firstBytes, const std::vector<unsigned char>& lastBytes,
         const Verify& verify) {
    const Twins32<F> firsts(firstBytes);
    const Twins32<L> lasts(lastBytes);
    for (; i + 63 <= last; i += 64) {
        _mm_prefetch(reinterpret_cast<const char*>(s + i) + PrefetchAhead, _MM_HINT_T0);
        // The second half's mask is shifted up by 32, so bit j of the 64-bit mask stands for start
        // i + j across both halves.
        std::uint64_t mask = candidates32(s, i, m, firsts, lasts) |
                             (static_cast<std::uint64_t>(candidates32(s, i + 32, m, firsts, lasts)) << 32);
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
            if (verify(at))
                return at;
            mask &= mask - 1;
        }
    }
    for (; i + 31 <= last; i += 32) {
        unsigned mask = candidates32(s, i, m, firsts, lasts);
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
            if (verify(at))
                return at;
            mask &= mask - 1;
        }
    }
    // The guard last >= 31 keeps block = last - 31 from wrapping. Since the loops stop only when i
    // + 31 > last, i - block is between 1 and 31. The mask drops the low bits for starts already
    // looked at. Example: with last = 40 and i = 32, block is 9 and bits 23..31 remain, which are
    // starts 32..40.
    if (i <= last && last >= 31) {
        const std::size_t block = last - 31;
        unsigned mask = candidates32(s, block, m, firsts, lasts) & (~0u << (i - block));
        while (mask != 0) {
            const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(mask));
            if (verify(at))
                return at;
            mask &= mask - 1;
        }
        // Setting i past last tells find that every start has been looked at. When last < 31, i is
        // left where it was for the SSE2 scan.
        i = last + 1;
    }
    return std::string_view::npos;
}

// The AVX2 scan for phrases whose first and last bytes have at most one other-case twin each (every
// byte in Windows-1251); nullopt for any other.
template <class Verify>
std::optional<std::size_t> scanAvx2(const unsigned char* s, std::size_t& i, std::size_t last, std::size_t m,
                                    const std::vector<unsigned char>& firstBytes,
                                    const std::vector<unsigned char>& lastBytes, const Verify& verify) {
    // size * 4 + size gives a distinct key for each pair of sizes 1 or 2. For example, two first
    // bytes and one last byte give 9. Larger sets fall to default and leave i untouched.
    switch (firstBytes.size() * 4 + lastBytes.size()) {
    case 1 * 4 + 1:
        return scanAvx2<1, 1>(s, i, last, m, firstBytes, lastBytes, verify);
    case 1 * 4 + 2:
        return scanAvx2<1, 2>(s, i, last, m, firstBytes, lastBytes, verify);
    case 2 * 4 + 1:
        return scanAvx2<2, 1>(s, i, last, m, firstBytes, lastBytes, verify);
    case 2 * 4 + 2:
        return scanAvx2<2, 2>(s, i, last, m, firstBytes, lastBytes, verify);
    default:
        return std::nullopt;
    }
}

bool hasAvx2() {
    // The CPU check runs once; later calls read the stored answer.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

} // namespace

PhraseMatcher::PhraseMatcher(std::string_view phrase, bool matchCase)
    : matchCase_(matchCase), hasLineBreak_(phrase.find_first_of("\r\n") != std::string_view::npos),
      fold_(matchCase ? &identityTable() : &cp1251::upperTable()) {
    phrase_.reserve(phrase.size());
    // The phrase is stored folded, so a comparison only needs to fold the text side.
    for (char c : phrase)
        phrase_.push_back(static_cast<char>((*fold_)[static_cast<unsigned char>(c)]));
    if (!phrase_.empty()) {
        // An empty phrase leaves both byte sets empty, and find answers it before looking at the
        // sets.
        firstBytes_ = bytesFoldingTo(static_cast<unsigned char>(phrase_.front()), *fold_);
        lastBytes_ = bytesFoldingTo(static_cast<unsigned char>(phrase_.back()), *fold_);
    }
}

// Compares text[from..to) with phrase_[from..to), with text pointing at the candidate start. With
// case matching the fold is the identity, so memcmp gives the same answer.
bool PhraseMatcher::equalFrom(const unsigned char* text, std::size_t from, std::size_t to) const {
    const auto* p = reinterpret_cast<const unsigned char*>(phrase_.data());
    if (matchCase_)
        return std::memcmp(text + from, p + from, to - from) == 0;
    const auto& fold = *fold_;
    for (std::size_t j = from; j < to; ++j)
        if (fold[text[j]] != p[j])
            return false;
    return true;
}

bool PhraseMatcher::matchesAt(std::string_view text, std::size_t pos) const {
    // pos is tested first, so text.size() - pos cannot wrap.
    if (pos > text.size() || text.size() - pos < phrase_.size())
        return false;
    return equalFrom(reinterpret_cast<const unsigned char*>(text.data()) + pos, 0, phrase_.size());
}

std::size_t PhraseMatcher::find(std::string_view text, std::size_t from) const {
    const std::size_t m = phrase_.size();
    // An empty phrase matches at from itself whenever from lies within the text or at its end.
    if (m == 0)
        return from <= text.size() ? from : std::string_view::npos;
    // If no byte folds to the phrase's first or last byte, no text can match, because equalFrom
    // would fail at that position.
    if (from > text.size() || text.size() - from < m || firstBytes_.empty() || lastBytes_.empty())
        return std::string_view::npos;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t last = text.size() - m; // the last possible start
    std::size_t i = from;

#if defined(__SSE2__)
    // The SSE2 ByteSet has room for four bytes, so larger sets go straight to the plain loop.
    if (firstBytes_.size() <= 4 && lastBytes_.size() <= 4) {
        // The vector scan has already matched the first and last bytes, so only bytes 1..m-2 are
        // compared; for m = 5 that is bytes 1 to 3.
        const auto verify = [&](std::size_t at) { return m <= 2 || equalFrom(s + at, 1, m - 1); };
        if (hasAvx2()) {
            // Found, or every start looked at; a text too short for a block goes on below.
            const auto at = scanAvx2(s, i, last, m, firstBytes_, lastBytes_, verify);
            // A nullopt, meaning more than two bytes in a set, also goes on to the SSE2 scan from
            // the same i.
            if (at && (*at != std::string_view::npos || i > last))
                return *at;
        }
        const std::size_t at = scanSse2(s, i, last, m, firstBytes_, lastBytes_, verify);
        if (at != std::string_view::npos)
            return at;
    }
#endif
    // Checks each start the block scans left, or every start when there is no SSE2 or a set is too
    // large.
    for (; i <= last; ++i)
        if (equalFrom(s + i, 0, m))
            return i;
    return std::string_view::npos;
}
