/*
 * Runs a load, or a plain read of the same files, in a separate process and reads back its
 * figures. measureLoadMemory starts this same executable with --measure-load-memory and --threads
 * through runChild; the child runs measureLoadMemoryHere, which loads the folder and prints six
 * numbers on one line, and the parent parses them into a LoadMemory. measureFloorRead runs the
 * RODADIVA_READFLOOR program the same way and parses five numbers into a FloorRead. Memory comes
 * from the child's own /proc/self/status. Start-to-finish times subtract the parent's wall clock
 * at spawn from the child's wall clock when done.
 */
#include "MemoryProbe.h"

#include "BenchCorpus.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawn so that the child inherits this process's environment.
extern char** environ;

namespace {

// A "VmXXX:  1234 kB" line of /proc/self/status, in bytes.
std::uint64_t statusField(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // rfind at position 0 is a prefix test. For "VmHWM:    5120 kB", stoull skips the blanks and
    // stops at " kB", giving 5120 * 1024 = 5242880. A field that is absent, or a file that cannot
    // be read, yields 0.
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stoull(line.substr(field.size() + 1)) * 1024;
    return 0;
}

// The wall clock in nanoseconds, comparable between processes.
long long wallNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    // Both processes read CLOCK_REALTIME, so their readings can be subtracted. For example, tv_sec
    // 2 and tv_nsec 5 give 2000000005.
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Runs the program with one argument in a fresh process; its standard output, or nothing when it failed.
// `started` is the wall clock just before the process was started.
std::optional<std::string> runChild(const std::string& program, std::vector<std::string> arguments,
                                    long long& started) {
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its standard output into the pipe and closes its own copy of the read end.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // `arguments` is taken by value so that data() yields the writable char* that argv needs. The
    // list ends in the null pointer that posix_spawn requires.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // Taken just before the spawn, so startToLoadedMs and startToReadMs include creating and
    // starting the process.
    started = wallNs();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[256];
    // The output is drained before waitpid, so a child whose output fills the pipe is not left
    // blocked while the parent waits.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A nonzero exit, or an end by a signal, discards whatever was printed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

} // namespace

int measureLoadMemoryHere(const std::filesystem::path& dataFolder, unsigned threads) {
    const std::uint64_t baseline = statusField("VmHWM");
    const auto start = std::chrono::steady_clock::now();
    // Held until the function returns, so VmRSS is read while the catalogues are still resident.
    const Catalogues catalogues = loadDataFolder(dataFolder, threads);
    const auto loaded = std::chrono::steady_clock::now();
    const long long done = wallNs();
    const std::uint64_t peak = statusField("VmHWM");
    const std::uint64_t resident = statusField("VmRSS");
    // The order must match the sscanf in measureLoadMemory: baseline, peak, resident, catalogue
    // bytes, load nanoseconds, wall clock when done.
    std::printf("%llu %llu %llu %llu %lld %lld\n", static_cast<unsigned long long>(baseline),
                static_cast<unsigned long long>(peak), static_cast<unsigned long long>(resident),
                static_cast<unsigned long long>(catalogues.byteCount()),
                static_cast<long long>(std::chrono::nanoseconds(loaded - start).count()), done);
    // An empty load exits with 1, which runChild turns into a failure.
    return catalogues.discCount() > 0 ? 0 : 1;
}

std::optional<LoadMemory> measureLoadMemory(const std::filesystem::path& dataFolder, unsigned threads) {
    // Re-runs this executable. main only takes the measuring path when it gets exactly these two
    // arguments.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    long long started = 0;
    const auto text = runChild(
        self, {"--measure-load-memory=" + dataFolder.string(), "--threads=" + std::to_string(threads)},
        started);
    unsigned long long b = 0, p = 0, r = 0, c = 0;
    long long loadNs = 0, done = 0;
    if (!text ||
        std::sscanf(text->c_str(), "%llu %llu %llu %llu %lld %lld", &b, &p, &r, &c, &loadNs, &done) != 6)
        return std::nullopt;
    LoadMemory memory;
    memory.baselineBytes = b;
    memory.peakBytes = p;
    memory.residentBytes = r;
    memory.corpusBytes = c;
    memory.loadMs = static_cast<double>(loadNs) / 1e6;
    // Example: started 1000000000 and done 1250000000 give 250 ms.
    memory.startToLoadedMs = static_cast<double>(done - started) / 1e6;
    return memory;
}

std::optional<FloorRead> measureFloorRead(const std::filesystem::path& dataFolder) {
    long long started = 0;
    const auto text = runChild(RODADIVA_READFLOOR, {dataFolder.string()}, started);
    long long done = 0, readNs = 0, bytes = 0, peak = 0;
    unsigned long long files = 0;
    // All five fields must parse, in the order done, read nanoseconds, file count, bytes, peak.
    // Otherwise the measurement counts as failed.
    if (!text ||
        std::sscanf(text->c_str(), "%lld %lld %llu %lld %lld", &done, &readNs, &files, &bytes, &peak) != 5)
        return std::nullopt;
    FloorRead floor;
    floor.peakBytes = static_cast<std::uint64_t>(peak);
    floor.bytes = static_cast<std::uint64_t>(bytes);
    floor.readMs = static_cast<double>(readNs) / 1e6;
    floor.startToReadMs = static_cast<double>(done - started) / 1e6;
    return floor;
}
