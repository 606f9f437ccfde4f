#pragma once
// Puts plain text on the system clipboard.

#include <string_view>

// Replaces the clipboard's content with the text, given as Windows-1251 bytes; the text ends at an
// embedded NUL if it has one. An empty text leaves an empty text on the clipboard. Where there is no
// clipboard to write to, it is left as it was and nothing is reported.
void CopyTextToClipboard(std::string_view text);
