// Disc numbers against a plain model, and the newest-first order of a disc list.
#include "Invariant.h"
#include "catalogue/DiscOrder.h"

#include <numeric>

namespace fuzzchecks {
namespace {

// Numbers beyond this may be refused as too large; below it they must be read.
constexpr long long LargestReadNumber = 1LL << 58;

// The number a disc name carries by the model's rules. When present is false, the name has no
// number; otherwise value is the signed number unless overflows is set.
struct ModelNumber {
    bool present = false;
    bool overflows = false; // beyond a long long: cannot be read
    long long value = 0;
};

// From the fourth character up to the first ")": blanks, an optional sign, then decimal digits only.
ModelNumber modelNumber(std::string_view name) {
    const std::size_t close = name.find(')');
    // The ')' must stand at index 3 or later. "CD 12) Disc" has close 5, text "12" and value 12,
    // while "CD)" has no number.
    if (close == std::string_view::npos || close < 3)
        return {};
    std::string_view text = name.substr(3, close - 3);
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    constexpr int base = 10;
    // A lone sign, as in "CD -)", leaves no digits and so no number.
    if (text.empty())
        return {};
    ModelNumber number{true, false, 0};
    for (const char c : text) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return {};
        // The scan goes on after an overflow, so a later non-digit still makes the name numberless
        // rather than overflowing. Digits build up as a positive value, so "-9223372036854775808"
        // counts as overflowing.
        if (__builtin_mul_overflow(number.value, base, &number.value) ||
            __builtin_add_overflow(number.value, digit, &number.value))
            number.overflows = true;
    }
    if (negative && !number.overflows)
        number.value = -number.value;
    return number;
}

} // namespace

void checkDiscOrder(std::string_view bytes) {
    std::vector<std::string> names = splitLines(bytes, true);
    // At most 200 names are checked.
    if (names.size() > 200)
        names.resize(200);

    std::vector<std::optional<long long>> numbers;
    for (const std::string& name : names) {
        const std::optional<long long> number = discNumber(name);
        const ModelNumber expected = modelNumber(name);
        // There are three cases. A number beyond a long long must be refused, one beyond 2^58 may
        // be refused, and any other must be read exactly.
        if (expected.overflows)
            require(!number, "a number beyond a long long is refused");
        else if (expected.present &&
                 (expected.value > LargestReadNumber || expected.value < -LargestReadNumber))
            require(!number || *number == expected.value, "a very large number is read right or refused");
        else
            require(number.has_value() == expected.present && (!number || *number == expected.value),
                    "the disc number is the number from the fourth character to the first ')'");
        numbers.push_back(number);
    }

    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    sortNewestFirst(order, [&](std::size_t i) { return std::string_view(names[i]); });
    // Sorting runs even for zero or one name; the checks after it need two.
    if (names.size() < 2)
        return;
    // Each index in order must be in range and appear at most once.
    std::vector<bool> seen(names.size(), false);
    for (const std::size_t i : order) {
        require(i < names.size() && !seen[i], "sorting keeps every disc once");
        seen[i] = true;
    }
    for (std::size_t k = 1; k < order.size(); ++k) {
        const auto& a = numbers[order[k - 1]];
        const auto& b = numbers[order[k]];
        require(a || !b, "discs without a number follow every numbered one");
        if (a && b)
            require(*a >= *b, "numbered discs are newest first");
        // Equal keys mean both numberless or both the same number. For example "CD 2) a" at index
        // 0 and "CD 2) b" at index 1 must stay in that order.
        if (a.has_value() == b.has_value() && (!a || *a == *b))
            require(order[k - 1] < order[k], "discs with equal numbers keep the folder's order");
    }
}

} // namespace fuzzchecks
