#pragma once
// The words the synthetic catalogues are written with, as Windows-1251 bytes.

#include <string>
#include <vector>

struct Vocabulary {
    static const Vocabulary& instance();

    std::vector<std::string> words;       // running text, most frequent first
    std::vector<std::string> latinWords;  // names of products and games
    std::vector<std::string> sections;    // level 1
    std::vector<std::string> genres;      // level 2
    std::vector<std::string> titleFirst;  // level 3: an adjective ...
    std::vector<std::string> titleSecond; // ... and a noun
    std::vector<std::string> subEntries;  // level 4
    std::vector<std::string> months;

private:
    Vocabulary();
};
