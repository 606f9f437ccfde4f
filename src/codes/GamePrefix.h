#pragma once
// Choosing a game by the beginning of its name, as the filter box does.

#include "codes/CodesDatabase.h"

#include <span>
#include <string_view>

// The index of the first game whose name begins with the text, letters compared without case by the
// Cyrillic code page: the search runs from the second game to the last and then looks at the first
// game last. -1 when the text is empty or no name begins with it.
int findGameByPrefix(std::span<const TData> games, std::string_view text);
