/*
 * Checks discNumber, which reads a decimal number from the fourth character up to ')', and
 * sortNewestFirst, which orders discs by that number. The cases expect leading blanks, zeros and a
 * minus sign to be accepted. Hexadecimal forms, a missing ')', a missing number, stray letters and
 * a value too large for long long give no number.
 */
#include "catalogue/DiscOrder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(DiscOrder, readsTheDecimalNumberFromTheFourthCharacter) {
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"CD 57) May", 57},
        {"CD 5) May", 5},
        {"CD  12) x", 12},
        {"CD 010) x", 10},
        {"CD -3) x", -3},
        {"CD 0x1F) x", std::nullopt},
        {"CD 0x10) x", std::nullopt},
        {"CD $10) x", std::nullopt},
        {"CD 0X10) x", std::nullopt},
        {"CD 1F) x", std::nullopt},
        {"CD 12", std::nullopt},
        {"CD ) x", std::nullopt},
        {"CD 4a) x", std::nullopt},
        {"AB) 12", std::nullopt},
        {"", std::nullopt},
        {"CD 99999999999999999999) x", std::nullopt},
    };
    for (auto [name, number] : cases)
        EXPECT_EQ(discNumber(name), number) << name;
}

TEST(DiscOrder, sortsNewestFirstKeepingEqualsAndUnnumberedInListingOrder) {
    std::vector<std::string> discs = {"CD 41) a", "Extra", "CD 43) b", "CD 41) c", "Bonus", "CD 44) d"};
    // The key function gives the view of the name that discNumber reads; here it is the string
    // itself.
    sortNewestFirst(discs, [](const std::string& s) { return std::string_view(s); });
    // The two "CD 41)" discs keep their listing order. Names with no number follow all numbered
    // ones, also in listing order.
    EXPECT_EQ(discs,
              (std::vector<std::string>{"CD 44) d", "CD 43) b", "CD 41) a", "CD 41) c", "Extra", "Bonus"}));
}

TEST(DiscOrder, hexadecimalLookingNamesGoWithTheUnnumbered) {
    std::vector<std::string> discs = {"CD $10) a", "CD 2) b", "CD 0x10) c", "CD 9) d"};
    sortNewestFirst(discs, [](const std::string& s) { return std::string_view(s); });
    // "$10" and "0x10" read as no number, so these discs go after 9 and 2, not as sixteen.
    EXPECT_EQ(discs, (std::vector<std::string>{"CD 9) d", "CD 2) b", "CD $10) a", "CD 0x10) c"}));
}

TEST(DiscOrder, singleDiscIsNotLookedAt) {
    std::vector<std::string> discs = {"whatever"};
    sortNewestFirst(discs, [](const std::string& s) { return std::string_view(s); });
    EXPECT_EQ(discs.front(), "whatever");
}

} // namespace
