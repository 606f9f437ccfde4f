// Every input the fuzzers keep as a regression fixture, and the sample data and test fixtures they
// start from, run through the fuzz targets' checks.
#include "FuzzChecks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using Check = void (*)(std::string_view);

struct Target {
    const char* name; // the fuzz target, and the folder of its fixtures
    Check check;
    const char* seedKind; // the extension of the sample files it starts from
};

const Target Targets[] = {
    {"catalogue_loader", fuzzchecks::checkCatalogueLoader, ".gdf"},
    {"codes_loader", fuzzchecks::checkCodesLoader, ".dat"},
    {"settings_file", fuzzchecks::checkSettingsFile, ".ini"},
    {"article_markup", fuzzchecks::checkArticleMarkup, ".gdf"},
    {"codes_markup", fuzzchecks::checkCodesMarkup, ".dat"},
    {"disc_order", fuzzchecks::checkDiscOrder, ""},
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

TEST_P(FuzzRegression, sampleDataAndFixturesPassTheChecks) {
    const Target& target = GetParam();
    std::vector<fs::path> files = filesUnder(fs::path(RODADIVA_SOURCE_DIR) / "data", target.seedKind);
    const std::vector<fs::path> fixtures = filesUnder(fs::path(RODADIVA_FIXTURES), target.seedKind);
    files.insert(files.end(), fixtures.begin(), fixtures.end());
    if (*target.seedKind == '\0') {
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

} // namespace
