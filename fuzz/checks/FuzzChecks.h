#pragma once
// The checks every fuzz target runs on one input. Each one feeds the bytes to a part of the program
// that reads untrusted text and tests what must hold of the result, comparing it with a plain model of
// the file format where there is one. A check that fails throws InvariantBroken; memory faults are left
// to the sanitizers.

#include <stdexcept>
#include <string_view>

namespace fuzzchecks {

class InvariantBroken : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A catalogue file: normalising, parsing, the entries' lines, the merged catalogue and the contents tree.
void checkCatalogueLoader(std::string_view bytes);
// The codes database, vozez.dat.
void checkCodesLoader(std::string_view bytes);
// The settings file: reading every key the program uses, writing them back and saving.
void checkSettingsFile(std::string_view bytes);
// An article's markup, without a phrase and with one taken from the input's first line.
void checkArticleMarkup(std::string_view bytes);
// The markup of a game's code lines.
void checkCodesMarkup(std::string_view bytes);
// Disc numbers and the newest-first order of the disc list, one disc name per line.
void checkDiscOrder(std::string_view bytes);
// A whole data folder, its files one after the other, each after a line "@@<file name>": listing,
// disc order, loading, the contents trees, a search, every article rendered, the codes database.
void checkDataFolder(std::string_view bytes);

} // namespace fuzzchecks
