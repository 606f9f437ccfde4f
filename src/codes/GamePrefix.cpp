/*
 * Finds a game whose name begins with the given text, ignoring case.
 */
#include "codes/GamePrefix.h"

#include "textfiles/CodePage.h"

namespace {

bool beginsWithIgnoringCase(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Both bytes are upper-cased by the code page before they are compared.
        if (cp1251::upper(static_cast<unsigned char>(name[i])) !=
            cp1251::upper(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

} // namespace

int findGameByPrefix(std::span<const TData> games, std::string_view text) {
    if (text.empty() || games.empty())
        return -1;
    const std::size_t count = games.size();
    for (std::size_t step = 1; step <= count; ++step) {
        // step runs from 1 to count, so with three games the indices are 1, 2, 0, and the first
        // game is checked last.
        const std::size_t index = step % count;
        if (beginsWithIgnoringCase(games[index].Name, text))
            return static_cast<int>(index);
    }
    return -1;
}
