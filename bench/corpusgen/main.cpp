// corpusgen: writes a synthetic data folder for measuring the program.
//   corpusgen [--discs N] [--entries N] [--article-bytes N] [--games N] [--seed N] FOLDER
#include "CorpusGenerator.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    CorpusOptions options;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves past it; a missing value exits with status 2. atoll
        // gives 0 for text that is not a number, and the later check rejects 0 for discs and
        // entries.
        auto value = [&]() -> long long {
            if (i + 1 >= argc) {
                std::cerr << "corpusgen: " << arg << " needs a value\n";
                std::exit(2);
            }
            return std::atoll(argv[++i]);
        };
        if (arg == "--discs")
            options.discs = static_cast<int>(value());
        else if (arg == "--entries")
            options.entriesPerDisc = static_cast<int>(value());
        else if (arg == "--article-bytes")
            options.articleBytes = static_cast<std::size_t>(value());
        else if (arg == "--games")
            options.games = static_cast<int>(value());
        else if (arg == "--seed")
            options.seed = static_cast<std::uint64_t>(value());
        else if (!arg.empty() && arg[0] != '-' && folder.empty())
            folder = arg;
        else {
            std::cerr << "usage: corpusgen [--discs N] [--entries N] [--article-bytes N] [--games N] [--seed "
                         "N] FOLDER\n";
            return 2;
        }
    }
    // At least one disc and one entry per disc are required.
    if (folder.empty() || options.discs < 1 || options.entriesPerDisc < 1) {
        std::cerr << "usage: corpusgen [--discs N] [--entries N] [--article-bytes N] [--games N] [--seed N] "
                     "FOLDER\n";
        return 2;
    }
    // Write failures exit with 1, which keeps them apart from usage errors (2).
    try {
        const auto bytes = corpus::writeDataFolder(folder, options);
        std::cout << folder << ": " << options.discs << " catalogues, " << bytes << " bytes; "
                  << corpus::describe(options) << '\n';
    } catch (const std::exception& error) {
        std::cerr << "corpusgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
