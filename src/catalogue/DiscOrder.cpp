/*
 * Reads the number that sortNewestFirst compares: the digits from the name's fourth character up
 * to its first ")", so "CD 12)" gives 12 and "CD -5)" gives -5.
 */
#include "catalogue/DiscOrder.h"

#include <limits>

std::optional<long long> discNumber(std::string_view name) {
    const auto close = name.find(')');
    // A ")" among the first three characters leaves no text to read.
    if (close == std::string_view::npos || close < 3)
        return std::nullopt;
    std::string_view text = name.substr(3, close - 3);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    constexpr long long largest = std::numeric_limits<long long>::max();
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        // The check runs before the multiply, so the value never passes the largest long long; one
        // more digit beyond that gives no number at all.
        if (value > (largest - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}
