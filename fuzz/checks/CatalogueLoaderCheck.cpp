// The catalogue loader against the plain, line-by-line reading of the catalogue file format
// (CatalogueReference.h), and what the program builds from its entries: the merged catalogue, the search
// and the contents tree.
#include "CatalogueReference.h"
#include "Invariant.h"
#include "TreeCheck.h"
#include "catalogue/CatalogueFormat.h"
#include "catalogue/ContentsTree.h"
#include "catalogue/Search.h"

namespace fuzzchecks {
namespace {

// Checks that the article and each of its lines lie in the buffer and that no line holds an LF.
// lineCount(), lines() and joined() must agree with forEachLine().
void checkArticle(const Article& article, std::string_view buffer) {
    require(liesWithin(article.bytes(), buffer), "an article lies inside its file's buffer");
    std::size_t count = 0;
    std::size_t joinedSize = 0;
    article.forEachLine([&](std::string_view line) {
        require(liesWithin(line, article.bytes()), "an article line lies inside its article");
        require(line.find('\n') == std::string_view::npos, "an article line holds no line break");
        ++count;
        // Each line counts its bytes plus CR LF: the lines "ab" and "" give a joined size of 6.
        joinedSize += line.size() + 2;
    });
    require(article.lineCount() == count, "lineCount() counts the lines forEachLine() gives");
    require(article.lines().size() == count, "lines() gives every line");
    require(article.joined().size() == joinedSize, "joined() is the lines with CR LF after each");
}

// Walks a parse of any bytes, normalised or not: everything must stay inside the buffer.
void checkEntriesStayInside(const MassZap& entries, std::string_view buffer) {
    // Even for arbitrary bytes the array keeps its spare element 0.
    require(!entries.empty(), "the loader's array has element 0");
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const Zap& entry = entries[i];
        // Only tags 1 to 4 set a level, so 0 means no level line came before the block.
        require(entry.Level <= 4, "an entry read from a file has level 0 to 4");
        for (const std::string_view name : entry.Names)
            require(liesWithin(name, buffer), "a name lies inside its file's buffer");
        checkArticle(entry.Content, buffer);
    }
}

void compareWithModel(const MassZap& entries, const std::vector<ReferenceEntry>& model,
                      std::string_view buffer) {
    // One spare element plus one element per block in the model; level, names and lines are then
    // compared pair by pair.
    require(entries.size() == model.size() + 1, "the loader's array has entries + 1 elements");
    require(entries[0].Content.isNull() && entries[0].Level == 0, "element 0 holds no entry");
    for (const std::string_view name : entries[0].Names)
        require(name.empty(), "element 0 has no names");
    for (std::size_t i = 1; i < entries.size(); ++i) {
        require(!entries[i].Content.isNull(), "every entry has an article");
        // Tags stop at 4, so Names[MaxLevel] stays empty in an entry read from a file.
        require(entries[i].Names[MaxLevel].empty(), "a file names no level deeper than 4");
    }
    const std::vector<ReferenceEntry> loaded = referenceEntriesOf(entries);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        require(loaded[i].level == model[i].level, "an entry's level is its last level line's");
        require(loaded[i].names == model[i].names, "an entry's names follow the format");
        require(loaded[i].lines.size() == model[i].lines.size(), "an article has the block's lines");
        require(loaded[i].lines == model[i].lines, "an article line is the block's line, unchanged");
    }
    checkEntriesStayInside(entries, buffer);
}

// Loads the raw bytes as one disc, then merges, builds the tree and searches. Merging puts the
// disc name first and moves the names and level one deeper, sharing the article: level 2 with
// names A, B becomes level 3 with names disc, A, B.
void checkMergeAndSearch(std::string_view raw, const std::vector<ReferenceEntry>& model) {
    Catalogues catalogues;
    // addDisc gets the raw, unnormalised bytes, yet it must reach the model's entry count. Index 0
    // of catalogues is a spare, like element 0 of an entry array.
    catalogues.addDisc("CD 1) Fuzz", std::string(raw));
    require(catalogues.discCount() == 1 && catalogues.size() == 2, "one disc added");
    require(catalogues.entryCount() == model.size(), "addDisc reads the disc's entries");
    const MassZap& disc = catalogues[1];
    const std::string_view discName = catalogues.discName(1);

    const MassZap merged = MergeAllDiscs(catalogues);
    require(merged.size() == model.size() + 1, "the merged catalogue holds every entry");
    for (std::size_t i = 1; i < merged.size(); ++i) {
        const ReferenceEntry& expected = model[i - 1];
        require(merged[i].Level == expected.level + 1, "a merged entry is one level deeper");
        require(merged[i].Names[1] == discName, "a merged entry's first name is the disc's");
        for (std::size_t k = 2; k <= MaxLevel; ++k)
            require(merged[i].Names[k] == expected.names[k - 1], "a merged entry keeps its names below");
        require(merged[i].Content == disc[i].Content, "a merged entry shares its article");
    }
    // Captions the merged tree may show: the disc name, any name from the disc, or an empty
    // caption.
    ViewSet names{{discName.data(), discName.size()}};
    for (std::size_t i = 1; i < disc.size(); ++i)
        for (const std::string_view name : disc[i].Names)
            names.emplace(name.data(), name.size());
    const ViewSet articles = articlesOf(disc);
    checkContentsTree(
        BuildContentsTree(merged),
        [&](std::string_view caption) { return caption.empty() || holds(names, caption); },
        [&](const Article& block) { return holds(articles, block.bytes()); });

    // A phrase cut from the first title there is, searched with every option: the search lists exactly
    // the entries isHit() accepts, and at least the one the phrase came from.
    std::string phrase;
    // Takes up to four bytes of the first non-empty name, scanning entries in order and levels 1
    // to 4 within each.
    for (std::size_t i = 0; i < model.size() && phrase.empty(); ++i)
        for (std::size_t k = 1; k <= 4 && phrase.empty(); ++k)
            phrase = model[i].names[k].substr(0, 4);
    // The search runs only when normalisePhrase leaves the phrase unchanged, so the search and
    // isHit() see the same phrase.
    if (phrase.empty() || normalisePhrase(phrase) != phrase)
        return;
    for (const bool inArticles : {false, true}) {
        for (const bool matchCase : {false, true}) {
            const MassZap hits = FindInCatalogues(catalogues, phrase, {inArticles, matchCase});
            const PhraseMatcher matcher(phrase, matchCase);
            // hits[0] is the spare element, so listing starts at 1. Each disc entry that isHit()
            // accepts must be the next hit, with the same article: if entries 1 and 3 are
            // accepted, hits has size 3 and listed ends at 3.
            std::size_t listed = 1;
            for (std::size_t i = 1; i < disc.size(); ++i)
                if (isHit(disc[i], matcher, inArticles))
                    require(listed < hits.size() && hits[listed++].Content == disc[i].Content,
                            "the search lists the entries isHit() accepts, in order");
            require(listed == hits.size(), "the search lists only the entries isHit() accepts");
            require(hits.size() > 1, "a phrase cut from a title is found");
        }
    }
}

} // namespace

// Runs the parser on the raw bytes, checks normalising against the reference and compares the
// normalised parse with the model. It then checks the contents tree, the merge and the search.
void checkCatalogueLoader(std::string_view raw) {
    // Bytes as they come, without normalising first: nothing may read outside them.
    checkEntriesStayInside(parseCatalogue(raw), raw);

    std::string text(raw);
    normaliseCatalogueBytes(text);
    require(text == referenceNormalise(raw), "normalising cuts at 1A and drops every lone CR");

    // The model gets the raw bytes while the parser gets the normalised copy, and the comparison
    // requires both to yield the same entries.
    const std::vector<ReferenceEntry> model = referenceRead(raw);
    const MassZap entries = parseCatalogue(text);
    compareWithModel(entries, model, text);
    // Builds the tree from the unmerged entries. Every caption must lie inside the normalised
    // text, and every block must be one of the entries' articles.
    checkContentsTree(
        BuildContentsTree(entries), [&](std::string_view caption) { return liesWithin(caption, text); },
        [&, articles = articlesOf(entries)](const Article& block) { return holds(articles, block.bytes()); });
    checkMergeAndSearch(raw, model);
}

} // namespace fuzzchecks
