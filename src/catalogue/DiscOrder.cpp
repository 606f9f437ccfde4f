#include "catalogue/DiscOrder.h"

#include <limits>

std::optional<long long> discNumber(std::string_view name) {
    const auto close = name.find(')');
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
    int base = 10;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && text[0] == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    constexpr long long limit = std::numeric_limits<long long>::max() / 16;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        if (value > limit)
            return std::nullopt;
        value = value * base + digit;
    }
    return negative ? -value : value;
}
