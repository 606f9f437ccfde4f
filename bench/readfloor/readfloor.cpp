// The floor of loading: every catalogue file of a folder read into memory, nothing else.
//   readfloor FOLDER
// One malloc'd buffer per *.gdf file, filled with read() and kept to the end, as a 40-line C program
// would do it. Prints, on one line: the wall clock (CLOCK_REALTIME, nanoseconds) when the last file has
// been read, the nanoseconds from the start of main to then, the number of files, the bytes read and the
// peak resident memory (VmHWM, bytes). Whoever started the process gets the floor of a fresh process
// from the first figure.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long long nowNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long peakResident() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    char line[256];
    long long kb = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atoll(line + 6);
    std::fclose(status);
    return kb * 1024;
}

} // namespace

int main(int argc, char** argv) {
    const long long start = nowNs(CLOCK_MONOTONIC);
    if (argc != 2) {
        std::fprintf(stderr, "usage: readfloor FOLDER\n");
        return 2;
    }
    DIR* dir = opendir(argv[1]);
    if (dir == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::size_t count = 0, capacity = 0;
    char** buffers = nullptr;
    long long bytes = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length <= 4 || strcasecmp(entry->d_name + length - 4, ".gdf") != 0)
            continue;
        const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            close(fd);
            continue;
        }
        const auto size = static_cast<std::size_t>(info.st_size);
        char* buffer = static_cast<char*>(std::malloc(size > 0 ? size : 1));
        std::size_t filled = 0;
        for (ssize_t n; filled < size && (n = read(fd, buffer + filled, size - filled)) > 0;)
            filled += static_cast<std::size_t>(n);
        close(fd);
        if (count == capacity) {
            capacity = capacity > 0 ? capacity * 2 : 256;
            buffers = static_cast<char**>(std::realloc(buffers, capacity * sizeof *buffers));
        }
        buffers[count++] = buffer;
        bytes += static_cast<long long>(filled);
    }
    closedir(dir);
    const long long done = nowNs(CLOCK_MONOTONIC);
    const long long wall = nowNs(CLOCK_REALTIME);
    std::printf("%lld %lld %zu %lld %lld\n", wall, done - start, count, bytes, peakResident());
    return 0;
}
