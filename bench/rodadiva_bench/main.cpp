// rodadiva_bench: the program's core and article pane measured on a generated corpus.
//   rodadiva_bench [--set=small|large] [--corpus=FOLDER] [benchmark flags]
// The corpus folder (default /tmp/rodadiva-corpus-SET, or $RODADIVA_CORPUS) holds data/ with the
// catalogues; it is generated when it does not hold the set asked for.
#include "BenchCorpus.h"
#include "Benchmarks.h"
#include "MemoryProbe.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

bool takeFlag(std::string_view arg, std::string_view name, std::string& value) {
    if (arg.rfind(name, 0) != 0 || arg.size() <= name.size() || arg[name.size()] != '=')
        return false;
    value = std::string(arg.substr(name.size() + 1));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The memory probe runs before anything else allocates.
    if (argc == 3) {
        std::string folder, threads;
        if (takeFlag(argv[1], "--measure-load-memory", folder) && takeFlag(argv[2], "--threads", threads))
            return measureLoadMemoryHere(folder, static_cast<unsigned>(std::stoul(threads)));
    }

    std::string setName = envOr("RODADIVA_SET", "small");
    std::string root = envOr("RODADIVA_CORPUS", "");
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i)
        if (!takeFlag(argv[i], "--set", setName) && !takeFlag(argv[i], "--corpus", root))
            rest.push_back(argv[i]);
    if (root.empty())
        root = "/tmp/rodadiva-corpus-" + setName;

    try {
        BenchCorpus::open(root, corpusSet(setName));
    } catch (const std::exception& error) {
        std::cerr << "rodadiva_bench: " << error.what() << '\n';
        return 2;
    }

    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    int benchArgc = static_cast<int>(rest.size());
    benchmark::Initialize(&benchArgc, rest.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, rest.data()))
        return 2;
    benchmark::AddCustomContext("corpus", BenchCorpus::instance().dataFolder().string());
    benchmark::AddCustomContext("corpus_set", setName);
    benchmark::AddCustomContext("corpus_bytes", std::to_string(BenchCorpus::instance().fileBytes()));

    registerLoadBenchmarks();
    registerTreeBenchmarks();
    registerSearchBenchmarks();
    registerArticleBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
