// Every input the fuzzers keep as a regression fixture, and the sample data and test fixtures they
// start from, run through the fuzz targets' checks.
#include "FuzzChecks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>

namespace fs = std::filesystem;

namespace {

using Check = void (*)(std::string_view);

// What a target starts from: sample files of one kind, the names of every catalogue, or whole data
// folders (every folder of sample data or fixtures, its files in the data folder target's format).
enum class Seeds { Files, DiscNames, Folders };

struct Target {
    const char* name; // the fuzz target, and the folder of its fixtures and of its kept corpus
    Check check;
    Seeds seeds;
    const char* seedKind = ""; // the extension of the sample files it starts from
};

const Target Targets[] = {
    {"catalogue_loader", fuzzchecks::checkCatalogueLoader, Seeds::Files, ".gdf"},
    {"codes_loader", fuzzchecks::checkCodesLoader, Seeds::Files, ".dat"},
    {"settings_file", fuzzchecks::checkSettingsFile, Seeds::Files, ".ini"},
    {"article_markup", fuzzchecks::checkArticleMarkup, Seeds::Files, ".gdf"},
    {"codes_markup", fuzzchecks::checkCodesMarkup, Seeds::Files, ".dat"},
    {"disc_order", fuzzchecks::checkDiscOrder, Seeds::DiscNames},
    {"data_folder", fuzzchecks::checkDataFolder, Seeds::Folders},
};

std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<fs::path> filesUnder(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void runCheck(const Target& target, const fs::path& file, std::string_view bytes) {
    SCOPED_TRACE(file.string());
    try {
        target.check(bytes);
    } catch (const fuzzchecks::InvariantBroken& broken) {
        ADD_FAILURE() << target.name << ": " << broken.what();
    }
}

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

class FuzzRegression : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzRegression, keptInputsPassTheChecks) {
    const Target& target = GetParam();
    for (const fs::path& file :
         filesUnder(fs::path(RODADIVA_FIXTURES) / "robustness" / "fuzz" / target.name, ""))
        runCheck(target, file, readBytes(file));
}

// Every folder holding catalogues or a codes database, as one input of the data folder target: each
// file after a line "@@<file name>", the files separated by a line break.
std::vector<std::pair<fs::path, std::string>> bundledFolders() {
    std::vector<fs::path> files = filesUnder(fs::path(RODADIVA_SOURCE_DIR) / "data", "");
    const std::vector<fs::path> fixtures = filesUnder(fs::path(RODADIVA_FIXTURES), "");
    files.insert(files.end(), fixtures.begin(), fixtures.end());
    std::map<fs::path, std::string> folders;
    for (const fs::path& file : files) {
        if (file.extension() != ".gdf" && file.extension() != ".dat")
            continue;
        std::string& bundle = folders[file.parent_path()];
        if (!bundle.empty())
            bundle += '\n';
        bundle += "@@" + file.filename().string() + "\n" + readBytes(file);
    }
    return {folders.begin(), folders.end()};
}

TEST_P(FuzzRegression, keptCorpusPassesTheChecks) {
    const Target& target = GetParam();
    const std::vector<fs::path> files =
        filesUnder(fs::path(RODADIVA_SOURCE_DIR) / "fuzz" / "corpus" / target.name, "");
    ASSERT_FALSE(files.empty()) << "fuzz/corpus/" << target.name << " is kept in the repository";
    for (const fs::path& file : files)
        runCheck(target, file, readBytes(file));
}

TEST_P(FuzzRegression, sampleDataAndFixturesPassTheChecks) {
    const Target& target = GetParam();
    if (target.seeds == Seeds::Folders) {
        const auto folders = bundledFolders();
        ASSERT_GE(folders.size(), 3u);
        for (const auto& [folder, bytes] : folders)
            runCheck(target, folder, bytes);
        return;
    }
    std::vector<fs::path> files = filesUnder(fs::path(RODADIVA_SOURCE_DIR) / "data", target.seedKind);
    const std::vector<fs::path> fixtures = filesUnder(fs::path(RODADIVA_FIXTURES), target.seedKind);
    files.insert(files.end(), fixtures.begin(), fixtures.end());
    if (target.seeds == Seeds::DiscNames) {
        // The disc order starts from the names of every catalogue there is.
        std::string names;
        for (const fs::path& file : filesUnder(fs::path(RODADIVA_SOURCE_DIR) / "data", ".gdf"))
            names += file.stem().string() + "\n";
        for (const fs::path& file : filesUnder(fs::path(RODADIVA_FIXTURES), ".gdf"))
            names += file.stem().string() + "\n";
        ASSERT_FALSE(names.empty());
        runCheck(target, "disc names", names);
        return;
    }
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files)
        runCheck(target, file, readBytes(file));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(Targets),
                         [](const auto& info) { return std::string(info.param.name); });

// Tag soup: text made of pieces of the markup's tags, so that taking a pair of tags out often joins
// the characters around it into new tags, nests tags deeply and leaves many without a partner. Article
// and code markup must still render as their rules say.
TEST(FuzzRegression, generatedTagSoupPassesTheMarkupChecks) {
    static const char* const pieces[] = {"<",  "i",  ">",  "/",   "<i>", "</i>", "<I>", "</I>", "x",
                                         "\n", "<<", "i>", "/i>", "<b>", "</b>", "<u>", "</u>", "b"};
    std::mt19937 random(20261213);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (unsigned n = 1 + random() % 40; n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        SCOPED_TRACE(text);
        for (const Check check : {fuzzchecks::checkArticleMarkup, fuzzchecks::checkCodesMarkup}) {
            try {
                check(text);
            } catch (const fuzzchecks::InvariantBroken& broken) {
                ADD_FAILURE() << broken.what();
            }
        }
    }
}

} // namespace
