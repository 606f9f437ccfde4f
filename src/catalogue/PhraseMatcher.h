#pragma once
// Finds a phrase in Windows-1251 text, with or without letter case, at memory speed: a vector scan for
// the phrase's first and last bytes (each with its other-case twins), then a check of the bytes between.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PhraseMatcher {
public:
    PhraseMatcher(std::string_view phrase, bool matchCase);

    std::size_t size() const { return phrase_.size(); }
    bool hasLineBreak() const { return hasLineBreak_; }
    bool matchCase() const { return matchCase_; }

    // Whether the phrase occurs in the text (an empty phrase occurs everywhere).
    bool containedIn(std::string_view text) const { return find(text, 0) != std::string_view::npos; }
    // The first occurrence at or after `from`, or npos.
    std::size_t find(std::string_view text, std::size_t from) const;
    // Whether the phrase stands at `pos` (false when it would run past the end).
    bool matchesAt(std::string_view text, std::size_t pos) const;

private:
    bool equalFrom(const unsigned char* text, std::size_t from, std::size_t to) const;

    std::string phrase_; // upper-cased unless case matters
    bool matchCase_;
    bool hasLineBreak_;
    const std::array<unsigned char, 256>* fold_; // identity or the upper-case map
    std::vector<unsigned char> firstBytes_;      // every byte that folds to the first phrase byte
    std::vector<unsigned char> lastBytes_;       // ... and to the last one
};
