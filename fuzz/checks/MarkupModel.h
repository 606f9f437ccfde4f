#pragma once
// Plain models of how articles and code lines are rendered, written from the markup rules alone.

#include "catalogue/ArticleMarkup.h"
#include "codes/CodesMarkup.h"

#include <string_view>
#include <vector>

namespace fuzzchecks {

// An article's lines joined with '\n', rendered by the bold and italic rules, without a phrase.
RenderedArticle modelRenderArticle(std::string_view joined);
// Every byte of the shown text that an occurrence of the phrase covers.
std::vector<bool> modelRedBytes(std::string_view text, std::string_view phrase, bool matchCase);
// What holds of any rendering of the joined lines: one style per byte, only tag pairs removed.
void checkRenderedShape(const RenderedArticle& shown, std::string_view joined);

// Code lines joined with '\n', rendered by the underline, bold and italic rules.
RenderedCodes modelRenderCodes(std::string_view joined);

} // namespace fuzzchecks
