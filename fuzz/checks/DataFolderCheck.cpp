// The whole way from a data folder's bytes to what the window shows. The input is cut into files and
// written to a folder of our own; then, as the program does: the catalogue files listed and put in
// disc-list order, loaded, every disc's contents tree, the all-discs tree, a search with its results
// tree, every article of every tree rendered, and the codes database read with every game's codes
// rendered and a game chosen by the beginning of its name.
#include "Invariant.h"
#include "MarkupModel.h"
#include "TreeCheck.h"
#include "catalogue/ArticleMarkup.h"
#include "catalogue/CatalogueFormat.h"
#include "catalogue/CatalogueLoad.h"
#include "catalogue/ContentsTree.h"
#include "catalogue/DiscOrder.h"
#include "catalogue/Search.h"
#include "codes/CodesDatabase.h"
#include "codes/CodesMarkup.h"
#include "codes/GamePrefix.h"
#include "textfiles/CodePage.h"
#include "textfiles/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fuzzchecks {
namespace {

namespace fs = std::filesystem;

// The input format: "@@<file name>" on a line of its own starts a file, which runs up to the line break
// before the next such line. Text before the first one is a catalogue of its own.
constexpr std::string_view FileMark = "@@";
constexpr std::string_view FirstFileName = "CD 1) Disc.gdf";
constexpr std::string_view CodesFileName = "vozez.dat";
constexpr std::size_t MaxFiles = 8;
constexpr std::size_t MaxNameBytes = 100;
constexpr std::size_t MaxPhraseBytes = 32;

// A file name from the input: '/' and NUL cannot stand in a name, and "", "." and ".." name no file.
std::string fileName(std::string_view raw) {
    std::string name(raw.substr(0, MaxNameBytes));
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\0', '_');
    if (name.empty() || name == "." || name == "..")
        name += '_';
    return name;
}

// The files by name, in byte order of their names; a later file of the same name replaces an earlier
// one, as writing them into a folder does.
using Files = std::map<std::string, std::string>;

Files splitIntoFiles(std::string_view bytes) {
    Files files;
    std::string name(FirstFileName);
    std::size_t pos = 0;
    bool atMark = bytes.starts_with(FileMark);
    for (std::size_t parts = 0; parts < 2 * MaxFiles; ++parts) {
        if (atMark) {
            const std::size_t lineEnd = bytes.find('\n', pos);
            const std::size_t nameEnd = lineEnd == std::string_view::npos ? bytes.size() : lineEnd;
            name = fileName(bytes.substr(pos + FileMark.size(), nameEnd - pos - FileMark.size()));
            pos = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
        }
        const std::size_t next = bytes.find("\n@@", pos);
        files[name] = std::string(bytes.substr(pos, next == std::string_view::npos ? next : next - pos));
        if (next == std::string_view::npos || files.size() == MaxFiles)
            break;
        pos = next + 1;
        atMark = true;
    }
    return files;
}

fs::path writeFolder(const Files& files) {
    static const ScratchFolder scratch("rodadiva-data-folder");
    const fs::path folder = scratch.folder() / "data";
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const auto& [name, bytes] : files) {
        std::ofstream(folder / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return folder;
}

bool isCatalogueName(std::string_view name) {
    if (name.size() <= 4 || name.front() == '.')
        return false;
    std::string suffix(name.substr(name.size() - 4));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return suffix == ".gdf";
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The catalogue files listed: every name ending in ".gdf" (any case) that is not hidden, in byte order;
// then the disc list's order, newest first by disc number, names of equal number (or of none) in the
// listing's order.
std::vector<CatalogueFile> listInDiscOrder(const fs::path& folder, const Files& files) {
    std::vector<std::string> expected;
    for (const auto& [name, bytes] : files)
        if (isCatalogueName(name))
            expected.push_back(name);

    std::vector<CatalogueFile> listed = listCatalogueFiles(folder);
    require(listed.size() == expected.size(), "the listing holds every catalogue file and nothing else");
    for (std::size_t i = 0; i < listed.size(); ++i) {
        require(listed[i].path.filename().native() == expected[i],
                "catalogue files are listed in byte order");
        const std::string_view stem = std::string_view(expected[i]).substr(0, expected[i].size() - 4);
        require(isAscii(stem) ? listed[i].discName == stem
                              : !listed[i].discName.empty() && listed[i].discName.size() <= stem.size(),
                "a disc is named after its file, less the extension");
    }

    std::vector<std::pair<CatalogueFile, std::size_t>> ordered;
    for (std::size_t i = 0; i < listed.size(); ++i)
        ordered.emplace_back(listed[i], i);
    sortNewestFirst(ordered, [](const auto& disc) { return std::string_view(disc.first.discName); });
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        const auto before = discNumber(ordered[i - 1].first.discName);
        const auto after = discNumber(ordered[i].first.discName);
        const bool sameKey = before.has_value() == after.has_value() && (!before || *before == *after);
        require(sameKey ? ordered[i - 1].second < ordered[i].second : before && (!after || *before > *after),
                "the disc list is newest first, numbered discs before the rest, ties in listing order");
    }
    std::vector<CatalogueFile> discs;
    for (auto& [disc, index] : ordered)
        discs.push_back(std::move(disc));
    return discs;
}

// Loading a disc from its file gives the entries that parsing the file's bytes gives.
void compareWithParse(const MassZap& loaded, const std::string& fileBytes) {
    std::string text = fileBytes;
    normaliseCatalogueBytes(text);
    const MassZap parsed = parseCatalogue(text);
    require(loaded.size() == parsed.size(), "a loaded disc has the entries of its file");
    for (std::size_t i = 1; i < loaded.size(); ++i) {
        require(loaded[i].Level == parsed[i].Level, "a loaded entry has its level");
        require(loaded[i].Names == parsed[i].Names, "a loaded entry has its names");
        require(loaded[i].Content.lines() == parsed[i].Content.lines(),
                "a loaded entry has its article's lines");
    }
}

// Renders articles the way the article pane asks for them and compares them with the markup model;
// each article once without a phrase and, in the results tree, once with it.
class ArticleRenderCheck {
public:
    void check(const Article& article, const PhraseMatcher* phrase, std::string_view phraseText) {
        const std::pair<const char*, std::size_t> key{article.bytes().data(), article.bytes().size()};
        if (!(phrase ? withPhrase_ : plain_).insert(key).second)
            return;
        const std::vector<std::string_view> lines = article.lines();
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                joined += '\n';
            joined += lines[i];
        }
        const RenderedArticle shown = renderArticle(lines, phrase);
        checkRenderedShape(shown, joined);
        const RenderedArticle expected = modelRenderArticle(joined);
        require(shown.text == expected.text, "an article is shown as its lines with the tag pairs removed");
        const std::vector<bool> red = phrase ? modelRedBytes(shown.text, phraseText, phrase->matchCase())
                                             : std::vector<bool>(shown.text.size(), false);
        for (std::size_t k = 0; k < shown.text.size(); ++k) {
            require((shown.styles[k] & ~Red) == expected.styles[k],
                    "an article's bold and italic follow its tags");
            require(((shown.styles[k] & Red) != 0) == red[k], "exactly the phrase's occurrences are red");
        }
    }

private:
    std::set<std::pair<const char*, std::size_t>> plain_, withPhrase_;
};

// The tree's links hold, its captions are the catalogue's names, its blocks the catalogue's articles,
// and every article in it renders by the markup rules.
void checkTreeAndArticles(const MassZap& entries, const ViewSet& extraNames, ArticleRenderCheck& render,
                          const PhraseMatcher* phrase = nullptr, std::string_view phraseText = {}) {
    ViewSet names = extraNames;
    for (std::size_t i = 1; i < entries.size(); ++i)
        for (const std::string_view name : entries[i].Names)
            names.emplace(name.data(), name.size());
    const ViewSet articles = articlesOf(entries);
    const ContentsTree tree = BuildContentsTree(entries);
    checkContentsTree(
        tree, [&](std::string_view caption) { return caption.empty() || holds(names, caption); },
        [&](const Article& block) { return holds(articles, block.bytes()); });
    std::size_t blocks = 0;
    for (std::size_t id = 0; id < tree.nodeCount(); ++id) {
        const Article& block = tree.node(static_cast<ContentsTree::NodeId>(id)).block;
        if (!block.isNull()) {
            ++blocks;
            render.check(block, phrase, phraseText);
        }
    }
    require(blocks < entries.size(), "no more article nodes than entries");
}

// An entry of all discs, or of the search results, stands for the disc's entry one level deeper, under
// the disc's name, sharing its article.
void requireMergedEntry(const Zap& merged, const Zap& entry, std::string_view discName) {
    require(merged.Content == entry.Content, "a merged entry shares its disc's entry's article");
    require(merged.Level == entry.Level + 1, "a merged entry is one level deeper");
    require(merged.Names[1].data() == discName.data() && merged.Names[1].size() == discName.size(),
            "a merged entry's first name is its disc's name");
    for (std::size_t k = 2; k <= MaxLevel; ++k)
        require(merged.Names[k] == entry.Names[k - 1], "a merged entry keeps its names below the disc");
}

// The phrase typed into the search box: the input's last line, as the box leaves it; or, when that
// leaves nothing, the beginning of the first name there is.
std::string phraseFrom(std::string_view bytes, const Catalogues& catalogues) {
    const std::size_t lastBreak = bytes.find_last_of('\n');
    std::string phrase = normalisePhrase(
        bytes.substr(lastBreak == std::string_view::npos ? 0 : lastBreak + 1).substr(0, MaxPhraseBytes));
    for (std::size_t d = 1; d < catalogues.size() && phrase.empty(); ++d)
        for (std::size_t i = 1; i < catalogues[d].size() && phrase.empty(); ++i)
            for (std::size_t k = 1; k <= MaxLevel && phrase.empty(); ++k)
                phrase = normalisePhrase(catalogues[d][i].Names[k].substr(0, 4));
    return phrase;
}

void checkSearch(const Catalogues& catalogues, std::string_view phrase, SearchOptions options,
                 const ViewSet& discNames, ArticleRenderCheck& render) {
    const MassZap hits = FindInCatalogues(catalogues, phrase, options);
    const PhraseMatcher matcher(phrase, options.matchCase);
    std::size_t listed = 1;
    for (std::size_t d = 1; d < catalogues.size(); ++d)
        for (std::size_t i = 1; i < catalogues[d].size(); ++i)
            if (!phrase.empty() && isHit(catalogues[d][i], matcher, options.inArticles)) {
                require(listed < hits.size(), "the search lists every entry isHit() accepts");
                requireMergedEntry(hits[listed++], catalogues[d][i], catalogues.discName(d));
            }
    require(listed == hits.size(), "the search lists nothing else");
    // After a search of the articles, the pane shows the phrase in red.
    checkTreeAndArticles(hits, discNames, render, options.inArticles ? &matcher : nullptr, phrase);
}

bool beginsWithIgnoringCase(std::string_view name, std::string_view prefix) {
    return name.size() >= prefix.size() &&
           cp1251::toUpper(name.substr(0, prefix.size())) == cp1251::toUpper(prefix);
}

void checkCodes(const fs::path& file, const std::string& bytes) {
    const std::vector<TData> games = readCodesDatabase(readWholeFile(file));
    const std::vector<TData> parsed = readCodesDatabase(bytes);
    require(games.size() == parsed.size(), "the codes file gives the games its bytes give");
    std::string prefix;
    for (std::size_t i = 0; i < games.size(); ++i) {
        require(games[i].Name == parsed[i].Name && games[i].Codes == parsed[i].Codes,
                "a game read from the file is the game its bytes give");
        const RenderedCodes shown = renderCodes(games[i].Codes);
        const RenderedCodes expected = modelRenderCodes(joinLines(games[i].Codes));
        require(shown.text == expected.text && shown.styles == expected.styles,
                "a game's codes are shown by the markup rules");
        if (!games[i].Name.empty())
            prefix = games[i].Name.substr(0, 3);
    }
    const int found = findGameByPrefix(games, prefix);
    const bool anyBegins = !prefix.empty() && std::any_of(games.begin(), games.end(), [&](const TData& game) {
        return beginsWithIgnoringCase(game.Name, prefix);
    });
    require(found >= -1 && found < static_cast<int>(games.size()), "the chosen game is one of the games");
    require((found >= 0) == anyBegins, "a game is chosen when one begins with the typed text");
    require(found < 0 || beginsWithIgnoringCase(games[static_cast<std::size_t>(found)].Name, prefix),
            "the chosen game begins with the typed text");
}

} // namespace

void checkDataFolder(std::string_view bytes) {
    const Files files = splitIntoFiles(bytes);
    const fs::path folder = writeFolder(files);

    std::vector<DiscSource> sources;
    for (CatalogueFile& file : listInDiscOrder(folder, files))
        sources.push_back({std::move(file.discName), std::move(file.path)});
    const Catalogues catalogues = LoadCatalogues(sources);
    require(catalogues.discCount() == sources.size(), "every catalogue file is a disc");

    ArticleRenderCheck render;
    ViewSet discNames;
    std::size_t entries = 0;
    for (std::size_t d = 1; d < catalogues.size(); ++d) {
        require(catalogues.discName(d) == sources[d - 1].name, "the discs keep the disc list's order");
        compareWithParse(catalogues[d], files.at(sources[d - 1].path.filename().native()));
        entries += catalogues[d].size() - 1;
        discNames.emplace(catalogues.discName(d).data(), catalogues.discName(d).size());
        checkTreeAndArticles(catalogues[d], {}, render);
    }
    require(catalogues.entryCount() == entries, "the entries are counted");

    const MassZap merged = MergeAllDiscs(catalogues);
    require(merged.size() == entries + 1, "all discs hold every entry");
    for (std::size_t d = 1, n = 1; d < catalogues.size(); ++d)
        for (std::size_t i = 1; i < catalogues[d].size(); ++i)
            requireMergedEntry(merged[n++], catalogues[d][i], catalogues.discName(d));
    checkTreeAndArticles(merged, discNames, render);

    const std::string phrase = phraseFrom(bytes, catalogues);
    const bool matchCase = bytes.size() % 2 == 1;
    for (const bool inArticles : {true, false})
        checkSearch(catalogues, phrase, {inArticles, matchCase}, discNames, render);

    if (const auto codes = files.find(std::string(CodesFileName)); codes != files.end())
        checkCodes(folder / CodesFileName, codes->second);
}

} // namespace fuzzchecks
