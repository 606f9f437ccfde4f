#pragma once
// The catalogue file format: level lines "<1>".."<4>" with a name, a content block opened by "<c>" and
// closed by a line that is exactly "</c>". Lines end at LF or CR LF; a lone CR is dropped; byte 1A ends
// the file.

#include "catalogue/Catalogue.h"

#include <string>
#include <string_view>

// Cuts the text at its first byte 1A and removes every CR that is not followed by LF.
void normaliseCatalogueBytes(std::string& bytes);
// The same in place; returns the new size.
std::size_t normaliseCatalogueBytes(char* bytes, std::size_t size);

// Reads the entries of a normalised catalogue text. The result has element 0 empty and one element per
// entry; every name and article refers to the given bytes. A content block still open at the end of the
// text keeps what it read as the entry's article.
MassZap parseCatalogue(std::string_view bytes);
