#include "MemoryProbe.h"

#include "BenchCorpus.h"

#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A "VmXXX:  1234 kB" line of /proc/self/status, in bytes.
std::uint64_t statusField(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stoull(line.substr(field.size() + 1)) * 1024;
    return 0;
}

} // namespace

int measureLoadMemoryHere(const std::filesystem::path& dataFolder) {
    const std::uint64_t baseline = statusField("VmHWM");
    const Catalogues catalogues = loadDataFolder(dataFolder);
    const std::uint64_t peak = statusField("VmHWM");
    const std::uint64_t resident = statusField("VmRSS");
    std::printf("%llu %llu %llu %llu\n", static_cast<unsigned long long>(baseline),
                static_cast<unsigned long long>(peak), static_cast<unsigned long long>(resident),
                static_cast<unsigned long long>(catalogues.byteCount()));
    return catalogues.discCount() > 0 ? 0 : 1;
}

std::optional<LoadMemory> measureLoadMemory(const std::filesystem::path& dataFolder) {
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = "--measure-load-memory=" + dataFolder.string();
    char* argv[] = {const_cast<char*>(self.c_str()), flag.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    LoadMemory memory;
    unsigned long long b = 0, p = 0, r = 0, c = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%llu %llu %llu %llu", &b, &p, &r, &c) != 4)
        return std::nullopt;
    memory.baselineBytes = b;
    memory.peakBytes = p;
    memory.residentBytes = r;
    memory.corpusBytes = c;
    return memory;
}
