// A long run of random user actions on the sample data, with a fixed seed: disc switches, typing in the
// disc list, the all-discs box, searches with and without hits, tree selections, copies, view switches,
// splitter drags and resizes. Nothing may fail, and memory may not grow with the number of actions.
// (scripts/soak.sh runs a far longer soak, with hostile files, outside CI.)
#include "SoakActions.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#ifdef __SANITIZE_ADDRESS__
// Freed memory waits in quarantine before it is reused; a small quarantine keeps the resident size a
// measure of the memory in use.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

// The shadow memory of every address the allocator has handed out stays resident, so the resident size
// creeps up as the allocator spreads over its address space, while the memory in use does not.
constexpr long ResidentMarginKb = 24 * 1024;
#else
constexpr long ResidentMarginKb = 4 * 1024;
#endif

namespace {

TEST(Soak, thousandsOfRandomActionsNeitherFailNorGrowMemory) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    TForm1 form(
        TForm1::Environment{QStringLiteral(RODADIVA_SOURCE_DIR "/"), config.filePath("rodadiva.ini")});
    ASSERT_GT(form.ComboBox1->count(), 1);
    form.show();
    SoakRun run(form);

    for (int action = 0; action < 1000; ++action)
        run.act();
    run.settle();
    const long rssAt1000 = memoryKb("VmRSS");
    const std::size_t heapAt1000 = heapInUse();
    for (int action = 1000; action < 3000; ++action)
        run.act();
    run.settle();
    const long rssAt3000 = memoryKb("VmRSS");
    const std::size_t heapAt3000 = heapInUse();

    std::printf("soak: VmRSS %ld kB after 1000 actions, %ld kB after 3000; heap in use %zu kB, then %zu kB\n",
                rssAt1000, rssAt3000, heapAt1000 / 1024, heapAt3000 / 1024);
    EXPECT_LT(rssAt3000 - rssAt1000, ResidentMarginKb) << "resident memory grew with the number of actions";
    EXPECT_LT(static_cast<long long>(heapAt3000) - static_cast<long long>(heapAt1000), 256LL << 10)
        << "memory in use grew with the number of actions";

    form.close();
    EXPECT_TRUE(QFileInfo::exists(config.filePath("rodadiva.ini")));
}

} // namespace
