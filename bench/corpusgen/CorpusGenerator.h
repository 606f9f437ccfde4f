#pragma once
// A synthetic data folder for measuring the program: catalogues of many discs written like the real ones
// (Russian text in Windows-1251, CR LF line ends, bold and italic markup, level lines that state only the
// names that change) and a codes database. The same options and seed always give the same bytes.

#include <cstdint>
#include <filesystem>
#include <string>

struct CorpusOptions {
    int discs = 200;
    int entriesPerDisc = 500;
    std::size_t articleBytes = 1536; // the mean size of an ordinary article
    int games = 5000;
    std::uint64_t seed = 2004;
    int frequentHits = 30000; // entries in the whole set that hold the frequent phrase
    int rareHits = 12;        // ... and the rare one
};

namespace corpus {

// The phrases planted in the text, in UTF-8 as a user types them.
inline constexpr const char* FrequentPhraseUtf8 = "дополнение";
inline constexpr const char* RarePhraseUtf8 = "сокровища атлантиды";

// The same in Windows-1251.
std::string frequentPhrase();
std::string rarePhrase();

// "CD 123) Март 2004.gdf", in UTF-8 as the file system holds it.
std::string discFileName(int disc);

// The catalogue of disc 1..discs, in Windows-1251.
std::string catalogueText(const CorpusOptions& options, int disc);
// The codes database, in Windows-1251.
std::string codesText(const CorpusOptions& options);

// Writes every catalogue and vozez.dat into the folder (made if missing); returns the catalogue bytes.
std::uint64_t writeDataFolder(const std::filesystem::path& folder, const CorpusOptions& options);

// One line naming the options, to tell whether a folder on disk was made with them.
std::string describe(const CorpusOptions& options);

} // namespace corpus
