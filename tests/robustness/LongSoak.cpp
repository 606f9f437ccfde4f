// The long soak, outside CI (scripts/soak.sh runs it): tens of thousands of the soak's random actions on
// the sample data together with hostile files (article lines of 1 and 10 MB with and without blanks, an
// article of 20 MB, a level name and a game name of 1 MB, a disc of 200,000 entries, 100,000 entries
// under one parent, a path of names of 100 KB each, 20,000 names with a '%' under one parent, italic tags
// nested a million deep). Memory is sampled along the way into a CSV file;
// nothing may fail, and the memory in use may not grow with the number of actions.
//
// Set by the environment: RODADIVA_SOAK_ACTIONS (default 30000), RODADIVA_SOAK_SAMPLE (actions between
// two samples, default 500), RODADIVA_SOAK_CSV (default long-soak.csv), RODADIVA_SOAK_HOSTILE (0 for the
// sample data alone), RODADIVA_SOAK_KIND (only actions of that kind, 0 to 11, to find which one costs
// memory).
#include "SoakActions.h"

#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Megabyte = 1024 * 1024;

long long setting(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

// Words and blanks, or one letter after another, to the given size.
std::string filler(std::size_t size, bool blanks) {
    static const std::string words = cp(u"игра уровень секрет прохождение оружие монстр ");
    static const std::string letters = cp(u"абвгдежзийклмнопрстуфхцчшщъыьэюя");
    const std::string& unit = blanks ? words : letters;
    std::string text;
    text.reserve(size);
    while (text.size() < size)
        text.append(unit, 0, std::min(unit.size(), size - text.size()));
    return text;
}

std::string entry(std::string_view levels, std::string_view article) {
    return std::string(levels) + "<c>\r\n" + std::string(article) + "\r\n</c>\r\n";
}

void writeHostileFiles(const ProgramFolder& folder) {
    std::string lines;
    lines += entry(cp(u"<1>Строка 1 МБ с пробелами\r\n"), filler(Megabyte, true));
    lines += entry(cp(u"<1>Строка 1 МБ без пробелов\r\n"), filler(Megabyte, false));
    lines += entry(cp(u"<1>Строка 10 МБ с пробелами\r\n"), filler(10 * Megabyte, true));
    lines += entry(cp(u"<1>Строка 10 МБ без пробелов\r\n"), filler(10 * Megabyte, false));
    std::string article;
    for (int line = 0; article.size() < 20 * Megabyte; ++line)
        article += cp(u"Абзац ") + std::to_string(line) + " " + filler(90, true) + "\r\n";
    lines += entry(cp(u"<1>Статья 20 МБ\r\n"), article);
    folder.writeData(cp(u"CD 1) Длинные строки.gdf"), lines);

    std::string names;
    names += entry("<1>" + filler(Megabyte, false) + "\r\n", cp(u"Уровень с именем в 1 МБ"));
    names += entry("<1>" + filler(100 * 1024, true) + "\r\n<2>" + filler(100 * 1024, false) + "\r\n<3>" +
                       filler(100 * 1024, true) + "\r\n<4>" + filler(100 * 1024, false) + "\r\n",
                   cp(u"Путь из имён по 100 КБ"));
    folder.writeData(cp(u"CD 2) Длинные имена.gdf"), names);

    std::string many;
    for (int n = 0; n < 200000; ++n)
        many +=
            entry((n % 1000 == 0 ? cp(u"<1>Раздел ") + std::to_string(n / 1000) + "\r\n" : std::string()) +
                      cp(u"<2>Запись ") + std::to_string(n) + "\r\n",
                  cp(u"Статья записи ") + std::to_string(n));
    folder.writeData(cp(u"CD 3) Двести тысяч записей.gdf"), many);

    std::string siblings = cp(u"<1>Все\r\n");
    for (int n = 0; n < 100000; ++n)
        siblings += entry(cp(u"<2>Запись ") + std::to_string(n) + "\r\n", cp(u"Одна из ста тысяч"));
    folder.writeData(cp(u"CD 4) Сто тысяч под одним.gdf"), siblings);

    // Names that the duplicate test reads as text (each holds a '%'), and italic tags nested a million deep.
    std::string percent = cp(u"<1>Скидки\r\n");
    for (int n = 0; n < 20000; ++n)
        percent += entry(cp(u"<2>Скидка 50% № ") + std::to_string(n) + "\r\n", cp(u"Одна из скидок"));
    std::string nested;
    while (nested.size() < Megabyte)
        nested += "<i>";
    while (nested.size() < 2 * Megabyte)
        nested += "</i>";
    percent += entry(cp(u"<1>Курсив в глубину\r\n"), nested);
    folder.writeData(cp(u"CD 5) Проценты и курсив.gdf"), percent);

    std::string codes = readFile(fs::path(RODADIVA_SOURCE_DIR) / "data" / "vozez.dat");
    codes += "\r\n<1>" + filler(Megabyte, false) + "\r\n<c>\r\n" + cp(u"<b>Код</b> игры с именем в 1 МБ") +
             "\r\n</c>\r\n";
    folder.writeData("vozez.dat", codes);
}

struct Sample {
    long long action;
    double seconds;
    long rssKb;
    long peakKb; // VmHWM since the sample before
    std::size_t heapKb;
    double slowestMs; // the slowest action since the sample before
    int slowestKind;  // and its kind
};

TEST(LongSoak, tensOfThousandsOfActionsOnHostileFilesNeitherFailNorGrowMemory) {
    const long long actions = setting("RODADIVA_SOAK_ACTIONS", 30000);
    const long long every = std::max(1LL, setting("RODADIVA_SOAK_SAMPLE", 500));
    const char* csvName = std::getenv("RODADIVA_SOAK_CSV");
    const std::string csvPath = csvName && *csvName ? csvName : "long-soak.csv";
    const long long kind = setting("RODADIVA_SOAK_KIND", -1);

    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& file : fs::directory_iterator(fs::path(RODADIVA_SOURCE_DIR) / "data"))
        folder.writeData(file.path().filename(), readFile(file.path()));
    if (setting("RODADIVA_SOAK_HOSTILE", 1) != 0)
        writeHostileFiles(folder);

    const auto began = std::chrono::steady_clock::now();
    const auto secondsSinceStart = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    std::unique_ptr<TForm1> form = folder.start();
    form->show();
    QApplication::processEvents();
    std::printf("long soak: %lld actions, the window up after %.1f s\n", actions, secondsSinceStart());
    SoakRun run(*form);

    std::ofstream csv(csvPath);
    ASSERT_TRUE(csv.good()) << csvPath;
    csv << "action,seconds,vmrss_kb,vmhwm_kb,heap_in_use_kb,slowest_action_ms,slowest_action\n";
    std::vector<Sample> samples;
    const auto sample = [&](long long action, double slowestMs, int slowestKind) {
        run.settle();
        samples.push_back({action, secondsSinceStart(), memoryKb("VmRSS"), memoryKb("VmHWM"),
                           heapInUse() / 1024, slowestMs, slowestKind});
        const Sample& s = samples.back();
        csv << s.action << ',' << s.seconds << ',' << s.rssKb << ',' << s.peakKb << ',' << s.heapKb << ','
            << s.slowestMs << ',' << (s.action > 0 ? SoakRun::kindName(s.slowestKind) : "") << '\n'
            << std::flush;
        resetPeakMemory();
    };

    sample(0, 0, -1);
    double slowest = 0;
    int slowestKind = -1;
    for (long long action = 1; action <= actions; ++action) {
        const auto before = std::chrono::steady_clock::now();
        int done = static_cast<int>(kind);
        if (kind >= 0 && kind < SoakRun::Kinds)
            run.act(done);
        else
            done = run.act();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
        if (ms > slowest) {
            slowest = ms;
            slowestKind = done;
        }
        if (action % every == 0 || action == actions) {
            sample(action, slowest, slowestKind);
            slowest = 0;
            slowestKind = -1;
        }
    }

    ASSERT_GE(samples.size(), 3u);
    // Qt's caches (glyphs, text layouts, window sizes seen) fill during the first part of the run and then
    // stay; memory that grows with the number of actions shows as growth over the second half.
    const Sample& start = samples.front();
    const Sample& middle = samples[samples.size() / 2];
    const Sample& end = samples.back();
    long peak = 0;
    for (const Sample& s : samples)
        peak = std::max(peak, s.peakKb);
    std::printf("long soak: %s\n", csvPath.c_str());
    for (const auto& [what, s] : {std::pair{"start", &start}, {"middle", &middle}, {"end", &end}})
        std::printf("  %-6s action %6lld, %5.0f s: VmRSS %ld kB, heap in use %zu kB\n", what, s->action,
                    s->seconds, s->rssKb, s->heapKb);
    std::printf("  highest VmHWM %ld kB\n", peak);
    // Growth is judged on the median of five samples around the middle and of the last five: one sample
    // can find the window holding what its last actions left (a search phrase or a status line of a
    // megabyte, kept until the next action replaces it), which is not growth.
    const auto median = [&](std::size_t from, auto value) {
        std::vector<long long> values;
        for (std::size_t i = from; i < std::min(from + 5, samples.size()); ++i)
            values.push_back(static_cast<long long>(value(samples[i])));
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                         values.end());
        return values[values.size() / 2];
    };
    const std::size_t middleFrom = samples.size() / 2 >= 2 ? samples.size() / 2 - 2 : 0;
    const std::size_t endFrom = samples.size() >= 5 ? samples.size() - 5 : 0;
    const auto heap = [](const Sample& s) { return s.heapKb; };
    const auto rss = [](const Sample& s) { return s.rssKb; };
    std::printf("  median heap in use: %lld kB around the middle, %lld kB at the end\n",
                median(middleFrom, heap), median(endFrom, heap));
    EXPECT_LT(median(endFrom, heap) - median(middleFrom, heap), 512)
        << "memory in use grew with the number of actions";
    EXPECT_LT(median(endFrom, rss) - median(middleFrom, rss), 16 * 1024)
        << "resident memory grew with the number of actions";

    form->close();
    EXPECT_TRUE(fs::exists(folder.settings()));
}

} // namespace
