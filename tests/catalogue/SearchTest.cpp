/*
 * Checks catalogue search across discs. normalisePhrase trims the phrase and squeezes its blanks.
 * FindInCatalogues returns a MassZap with a placeholder slot 0 and one slot per hit, reporting
 * progress per disc. MergeAllDiscs joins all discs. A hit has its disc name in Names[1] and its
 * own names shifted one level down. cp gives the Windows-1251 bytes the catalogues use. A random
 * test checks isHit and FindInCatalogues against referenceHit on generated catalogues.
 */
#include "catalogue/Search.h"

#include "SearchReference.h"
#include "textfiles/CodePage.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Each hit is written as "disc/own name"; Names[Level] is the entry's own name.
std::vector<std::string> hitTitles(const MassZap& hits) {
    std::vector<std::string> titles;
    for (std::size_t i = 1; i < hits.size(); ++i)
        titles.push_back(std::string(hits[i].Names[1]) + "/" + std::string(hits[i].Names[hits[i].Level]));
    return titles;
}

// UTF-8 lead bytes below 0xE0 take two bytes and keep 5 bits, and higher ones take three bytes and
// keep 4 bits. Each continuation byte adds 6 bits. For example, D1 91 gives (0x11<<6)|0x11 =
// 0x451, 'ё'. The UTF-16 result is then encoded as Windows-1251.
std::string cp(const char* utf8) {
    // The test sources are UTF-8; the catalogue is Windows-1251.
    std::u16string wide;
    for (const char* p = utf8; *p;) {
        auto c = static_cast<unsigned char>(*p);
        char32_t code;
        int extra;
        if (c < 0x80) {
            code = c;
            extra = 0;
        } else if (c < 0xE0) {
            code = c & 0x1F;
            extra = 1;
        } else {
            code = c & 0x0F;
            extra = 2;
        }
        ++p;
        while (extra-- > 0)
            code = (code << 6) | (static_cast<unsigned char>(*p++) & 0x3F);
        wide.push_back(static_cast<char16_t>(code));
    }
    return cp1251::encode(wide);
}

// Discs are numbered in the order they are added, so "CD 2)" is disc 1 with two entries and "CD
// 1)" is disc 2 with two entries.
Catalogues twoDiscsCp() {
    Catalogues c;
    c.addDisc(cp("CD 2) Новый"), cp("<1>Игры\r\n<2>Стратегии\r\n<3>Звёздный путь\r\n<c>\r\nПошаговая "
                                    "<b>стратегия</b> на века\r\n</c>\r\n"
                                    "<4>Патч\r\n<c>\r\nисправлены ошибки\r\n</c>\r\n"));
    c.addDisc(cp("CD 1) Старый"),
              cp("<1>Утилиты\r\n<c>\r\nАрхиватор для ИГР\r\n</c>\r\n<1>ИГРЫ\r\n<c>\r\n</c>\r\n"));
    return c;
}

TEST(Search, normalisesThePhrase) {
    // Leading and trailing blanks are removed, and runs of blanks become one blank. Tabs are not
    // treated as blanks, so "\tx  y\t" keeps its tabs.
    const std::pair<const char*, const char*> cases[] = {
        {"   ", ""},  {"  ab  ", "ab"},        {"a  b", "a b"}, {" a   b  c ", "a b c"},
        {"a  ", "a"}, {"\tx  y\t", "\tx y\t"}, {"ab", "ab"},    {"a b", "a b"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(normalisePhrase(in), out) << "'" << in << "'";
    // The same rule for the search box's characters; "  ёж  " and a character beyond the code page.
    const std::pair<std::u16string, std::u16string> wide[] = {
        {u"   ", u""},  {u"  ёж  ", u"ёж"}, {u"a  €  b", u"a €  b"}, {u"	x  y	", u"	x y	"},
        {u"a  ", u"a"},
    };
    for (const auto& [in, out] : wide)
        EXPECT_EQ(normalisePhrase(in), out);
}

TEST(Search, findsTitlesOnEveryDiscWithoutCase) {
    const auto catalogues = twoDiscsCp();
    const auto hits = FindInCatalogues(catalogues, cp("игры"), {false, false});
    // A title search matches any name on the entry's path, so both entries under "Игры" are hits.
    // The "Архиватор" article text is not searched here.
    EXPECT_EQ(hitTitles(hits), (std::vector<std::string>{cp("CD 2) Новый/Звёздный путь"),
                                                         cp("CD 2) Новый/Патч"), cp("CD 1) Старый/ИГРЫ")}));
    EXPECT_EQ(FindInCatalogues(catalogues, cp("игры"), {false, true}).size(), 1u); // with case, nothing
}

TEST(Search, hitsGoOneLevelDeeperUnderTheirDisc) {
    const auto catalogues = twoDiscsCp();
    // Only the patch's article contains the word. As a hit, its level 4 becomes 5, and the disc
    // name takes Names[1].
    const auto hits = FindInCatalogues(catalogues, cp("ошибки"), {true, false});
    ASSERT_EQ(hits.size(), 2u);
    const Zap& hit = hits[1];
    EXPECT_EQ(hit.Level, 5);
    EXPECT_EQ(hit.Names[1], cp("CD 2) Новый"));
    EXPECT_EQ(hit.Names[2], cp("Игры"));
    EXPECT_EQ(hit.Names[5], cp("Патч"));
    // The hit shares the content of disc 1, entry 2, the patch it came from.
    EXPECT_EQ(hit.Content, catalogues[1][2].Content);
}

TEST(Search, articlesAreSearchedWithTheirTagsInPlace) {
    const auto catalogues = twoDiscsCp();
    // Articles are searched with their tags still in place, so "<b>" between the words stops a
    // phrase without it. "пошаговая <b>" and "</b> " do match. Only the article has "Архиватор",
    // so the title search finds nothing, and the case-matched lowercase search finds nothing
    // either. An empty phrase finds nothing.
    EXPECT_EQ(FindInCatalogues(catalogues, cp("пошаговая стратегия"), {true, false}).size(), 1u);
    EXPECT_EQ(FindInCatalogues(catalogues, cp("стратегия на"), {true, false}).size(), 1u);
    EXPECT_EQ(FindInCatalogues(catalogues, cp("пошаговая <b>"), {true, false}).size(), 2u);
    EXPECT_EQ(FindInCatalogues(catalogues, "</b> ", {true, false}).size(), 2u);
    EXPECT_EQ(FindInCatalogues(catalogues, cp("архиватор"), {false, false}).size(), 1u);
    EXPECT_EQ(FindInCatalogues(catalogues, cp("архиватор"), {true, false}).size(), 2u);
    EXPECT_EQ(FindInCatalogues(catalogues, cp("архиватор"), {true, true}).size(), 1u);
    EXPECT_EQ(FindInCatalogues(catalogues, "", {true, false}).size(), 1u);
}

TEST(Search, reportsProgressOncePerDisc) {
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    // The callback receives (disc number, disc count) after each disc; {} selects the default
    // options.
    FindInCatalogues(twoDiscsCp(), "x", {}, [&](std::size_t d, std::size_t n) { steps.emplace_back(d, n); });
    EXPECT_EQ(steps, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 2}, {2, 2}}));
}

TEST(Search, mergingStepsOncePerDisc) {
    Catalogues catalogues;
    for (const char* name : {"CD 3)", "CD 2)", "CD 1)"})
        catalogues.addDisc(name, "<1>A\r\n<c>\r\n</c>\r\n");
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    MergeAllDiscs(catalogues, [&](std::size_t d, std::size_t n) { steps.emplace_back(d, n); });
    EXPECT_EQ(steps, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}, {2, 3}, {3, 3}}));
}

TEST(Search, mergesAllDiscsInOrder) {
    const auto catalogues = twoDiscsCp();
    const auto merged = MergeAllDiscs(catalogues);
    // All five entries of both discs appear in disc order. merged[3] is the first entry of disc 2,
    // its level 1 moved to 2.
    ASSERT_EQ(merged.size(), catalogues.entryCount() + 1);
    EXPECT_EQ(merged[1].Names[1], catalogues.discName(1));
    EXPECT_EQ(merged[3].Names[1], catalogues.discName(2));
    EXPECT_EQ(merged[3].Level, 2);
}

// Random catalogues with Cyrillic and Latin letters in both cases, tags and line breaks, searched for
// random pieces of their own text with the letters' case changed.
TEST(Search, hitsEqualTheStraightforwardSearch) {
    // A fixed seed makes every run search the same catalogues.
    std::mt19937 rng(20261212);
    // Cyrillic and Latin letters in both cases, blanks, tag characters, '%', a tab and a few more
    // single bytes.
    const std::string alphabet = cp("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ") +
                                 "abcXYZ  <>/bi%\t\x98\xB5\xB3\xB2";
    auto word = [&](int len) {
        std::string s;
        for (int i = 0; i < len; ++i)
            s.push_back(alphabet[rng() % alphabet.size()]);
        return s;
    };
    Catalogues catalogues;
    for (int d = 0; d < 6; ++d) {
        std::string text;
        for (int e = 0; e < 150; ++e) {
            // Each entry has a level line of 1 to 4 and a name of 1 to 12 bytes. Its article lines
            // end with either LF or CRLF.
            text += "<" + std::to_string(1 + rng() % 4) + ">" + word(1 + static_cast<int>(rng() % 12)) +
                    "\r\n<c>\r\n";
            const int lines = static_cast<int>(rng() % 5);
            for (int l = 0; l < lines; ++l)
                text += word(static_cast<int>(rng() % 120)) + (rng() % 3 == 0 ? "\n" : "\r\n");
            text += "</c>\r\n";
        }
        catalogues.addDisc("CD " + std::to_string(d) + ")", text);
    }
    int compared = 0, hitsSeen = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const MassZap& disc = catalogues[1 + rng() % catalogues.discCount()];
        // Index 0 is skipped, since slot 0 of each disc is the placeholder.
        const Zap& source = disc[1 + rng() % (disc.size() - 1)];
        std::string phrase;
        // The phrase is up to 20 bytes of the entry's article or own name, with about half its
        // bytes uppercased. Every tenth trial uses a random two-byte word instead.
        const std::string_view pool = (rng() % 2 && !source.Content.bytes().empty())
                                          ? source.Content.bytes()
                                          : source.Names[source.Level];
        if (pool.empty())
            continue;
        const std::size_t from = rng() % pool.size();
        phrase = std::string(pool.substr(from, 1 + rng() % 20));
        for (char& c : phrase)
            if (rng() % 2)
                c = static_cast<char>(cp1251::upper(static_cast<unsigned char>(c)));
        if (trial % 10 == 0)
            phrase = word(2);
        for (bool inArticles : {false, true})
            for (bool matchCase : {false, true}) {
                const SearchOptions options{inArticles, matchCase};
                const PhraseMatcher matcher(phrase, matchCase);
                std::size_t expected = 0;
                for (std::size_t d = 1; d <= catalogues.discCount(); ++d)
                    for (std::size_t i = 1; i < catalogues[d].size(); ++i) {
                        const bool hit = referenceHit(catalogues[d][i], phrase, options);
                        // Each entry must be judged the same by isHit and referenceHit for all
                        // four option combinations. The total must match FindInCatalogues' size
                        // minus the placeholder.
                        ASSERT_EQ(isHit(catalogues[d][i], matcher, inArticles), hit)
                            << "phrase '" << phrase << "' disc " << d << " entry " << i;
                        expected += hit;
                    }
                EXPECT_EQ(FindInCatalogues(catalogues, phrase, options).size(), expected + 1);
                ++compared;
                hitsSeen += expected > 0;
            }
    }
    // 300 trials with four combinations each give at most 1200 comparisons; trials with an empty
    // pool count none.
    EXPECT_GT(compared, 800);
    EXPECT_GT(hitsSeen, 400); // the phrases were taken from the text, so most searches find something
}

} // namespace
