#pragma once
// How an article is shown: its lines with the bold and italic tags turned into formatting, and, after a
// search of the articles, every occurrence of the phrase in red.

#include "catalogue/PhraseMatcher.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum CharStyle : std::uint8_t { Plain = 0, Bold = 1, Italic = 2, Red = 4 };

struct RenderedArticle {
    std::string text;                 // Windows-1251 bytes, the lines separated by '\n'
    std::vector<std::uint8_t> styles; // one CharStyle set per byte of text
};

// Lines in, displayed text and styles out:
//  - bold: "<b>" and the first "</b>" after it (any letter case) make the text between bold and vanish;
//    the search goes on after the bold run just made, so bold ranges do not nest;
//  - italic: each round pairs the first "<i>" of the text with the first "</i>" after it, adds italic
//    to everything from one through the other, and removes the two tags; rounds start again at the top;
//  - phrase: every occurrence, overlapping ones included, turns red.
// Tags without a partner stay as text. Ranges may run across lines.
RenderedArticle renderArticle(const std::vector<std::string_view>& lines, const PhraseMatcher* phrase);
