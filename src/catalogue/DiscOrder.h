#pragma once
// The disc list's order: newest disc first, by the number written in the disc's name.

#include <optional>
#include <string_view>
#include <vector>

// The decimal number written from the name's fourth character up to its first ")", with optional leading
// blanks and sign. None when there is no such number ("CD $10)" and "CD 0x10)" have none).
std::optional<long long> discNumber(std::string_view discName);

// Sorts the names by disc number, largest first. Equal numbers keep their order, and names without a
// number follow every numbered one in their own order. One name alone is not looked at.
template <class T, class NameOf> void sortNewestFirst(std::vector<T>& discs, NameOf nameOf);

#include <algorithm>

template <class T, class NameOf> void sortNewestFirst(std::vector<T>& discs, NameOf nameOf) {
    if (discs.size() < 2)
        return;
    std::stable_sort(discs.begin(), discs.end(), [&](const T& a, const T& b) {
        const auto na = discNumber(nameOf(a));
        const auto nb = discNumber(nameOf(b));
        if (!nb)
            return na.has_value();
        return na && *na > *nb;
    });
}
