/*
 * Checks the fast searches against plain ones. PhraseMatcher::find is compared with
 * std::string::find on case-folded copies. FindInCatalogues is compared with referenceHit applied
 * entry by entry. Both tests use random texts or generated catalogues from fixed seeds, so every
 * run repeats the same inputs. Each result must match exactly, and a closing count makes sure
 * enough real hits were exercised.
 */
#include "CorpusGenerator.h"
#include "SearchReference.h"
#include "catalogue/PhraseMatcher.h"
#include "catalogue/Search.h"
#include "textfiles/CodePage.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// When case is ignored, both text and phrase are uppercased through cp1251, so "а" and "А" compare
// equal while the Latin look-alikes stay distinct.
std::string fold(std::string_view s, bool matchCase) {
    return matchCase ? std::string(s) : cp1251::toUpper(s);
}

// Every start from `from` on, the bytes compared one by one.
std::size_t plainFind(std::string_view text, std::string_view phrase, std::size_t from, bool matchCase) {
    const std::string t = fold(text, matchCase), p = fold(phrase, matchCase);
    // A start past the end gives npos without searching. With a 5-byte text, from = 6 gives npos,
    // and the loop below goes up to size + 1 to cover this.
    return from > t.size() ? std::string::npos : t.find(p, from);
}

// Texts of a few letters in both cases (and their Latin look-alikes), of every length around the vector
// widths, searched from every start.
TEST(SearchEquivalence, findAgreesWithThePlainSearchAtEveryStart) {
    std::mt19937 rng(777);
    // cp1251 encodes each letter as one byte, so the set mixes Cyrillic case pairs, Latin
    // look-alikes and line-end bytes.
    const std::string letters = cp1251::encode(u"аАбБеЕёЁяЯ") + "aAeE\r\n";
    int found = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text(rng() % 200, ' ');
        for (char& c : text)
            c = letters[rng() % letters.size()];
        // Random phrases use only the first four bytes, the two Cyrillic case pairs, so they
        // rarely occur by chance.
        std::string phrase(1 + rng() % 70, ' ');
        for (char& c : phrase)
            c = letters[rng() % 4];
        // Half the time the phrase is cut from the text itself, which guarantees at least one hit.
        if (rng() % 2 && text.size() > 4) {
            const std::size_t at = rng() % text.size();
            phrase = text.substr(at, 1 + rng() % std::min<std::size_t>(70, text.size() - at));
        }
        for (bool matchCase : {false, true}) {
            const PhraseMatcher matcher(phrase, matchCase);
            for (std::size_t from = 0; from <= text.size() + 1; ++from) {
                const std::size_t expected = plainFind(text, phrase, from, matchCase);
                ASSERT_EQ(matcher.find(text, from), expected)
                    << "round " << round << " from " << from << " text size " << text.size();
                found += expected != std::string::npos;
            }
        }
    }
    // Requires enough hits across all rounds, so that agreeing on npos alone cannot pass the test.
    EXPECT_GT(found, 10000);
}

// The generated catalogues searched for the planted phrases and for pieces of their own titles and
// articles with the letters' case changed at random.
TEST(SearchEquivalence, generatedCataloguesGiveTheHitsOfThePlainSearch) {
    CorpusOptions options;
    options.discs = 4;
    options.entriesPerDisc = 300;
    options.articleBytes = 600;
    options.frequentHits = 200;
    options.rareHits = 6;
    Catalogues catalogues;
    // Discs are added from 4 down to 1, so catalogue index 1 holds "CD 4)" and the order follows
    // addDisc, not the name.
    for (int d = options.discs; d >= 1; --d)
        catalogues.addDisc("CD " + std::to_string(d) + ")", corpus::catalogueText(options, d));

    std::vector<std::string> phrases = {
        corpus::frequentPhrase(), corpus::rarePhrase(), "<b>", "</c>", "\r\n<", ". "};
    std::mt19937 rng(99);
    while (phrases.size() < 80) {
        const MassZap& disc = catalogues[1 + rng() % catalogues.discCount()];
        // Entries are drawn from index 1 up; index 0 is skipped, as in every loop over a disc
        // here.
        const Zap& e = disc[1 + rng() % (disc.size() - 1)];
        // Two calls in three take an article, the rest the entry's title at Names[Level].
        const std::string_view pool = rng() % 3 ? e.Content.bytes() : e.Names[e.Level];
        if (pool.empty())
            continue;
        const std::size_t at = rng() % pool.size();
        std::string phrase(pool.substr(at, 1 + rng() % 40));
        // Random case changes make phrases that only match when case is ignored.
        for (char& c : phrase)
            if (rng() % 2)
                c = static_cast<char>(cp1251::upper(static_cast<unsigned char>(c)));
        phrases.push_back(phrase);
    }
    std::size_t total = 0;
    for (const std::string& phrase : phrases)
        for (bool inArticles : {false, true})
            for (bool matchCase : {false, true}) {
                const SearchOptions search{inArticles, matchCase};
                std::vector<const char*> expected;
                for (std::size_t d = 1; d <= catalogues.discCount(); ++d)
                    for (std::size_t i = 1; i < catalogues[d].size(); ++i)
                        if (referenceHit(catalogues[d][i], phrase, search))
                            expected.push_back(catalogues[d][i].Content.bytes().data());
                const MassZap hits = FindInCatalogues(catalogues, phrase, search);
                std::vector<const char*> actual;
                // Hits also start at index 1, matching the catalogues' layout.
                for (std::size_t h = 1; h < hits.size(); ++h)
                    actual.push_back(hits[h].Content.bytes().data());
                ASSERT_EQ(actual, expected)
                    << "phrase '" << phrase << "' articles " << inArticles << " case " << matchCase;
                total += expected.size();
            }
    EXPECT_GT(total, 5000u);
}

} // namespace
