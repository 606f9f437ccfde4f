/*
 * Lists a folder's catalogue files, tells why a folder cannot be used, and reads files whole into
 * memory. listCatalogueFiles keeps entries by suffix, dot prefix and regular-file status, sorts
 * them by raw name bytes, and turns each name stem into Windows-1251 through utf8ToUtf16 and
 * cp1251::encode. readWholeFileInto gets its memory from a FileRoom callback, first for the size
 * fstat reported and then for each chunk beyond it. readWholeFile supplies a std::string as that
 * room.
 */
#include "textfiles/DataFolder.h"

#include "textfiles/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CatalogueSuffix = ".gdf";

bool hasCatalogueSuffix(std::string_view name) {
    // The comparison is "<=", so a name of only ".gdf" is rejected: at least one byte must stand
    // before the suffix.
    if (name.size() <= CatalogueSuffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - CatalogueSuffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char ch = tail[i];
        // Only ASCII letters are folded, so for example "DISC.GDF" matches the lower-case suffix.
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
        if (ch != CatalogueSuffix[i])
            return false;
    }
    return true;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) to UTF-16; nothing when the
// bytes are not UTF-8.
std::optional<std::u16string> utf8ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t ch = 0;
        char32_t minimum = 0;
        // Lead bytes C0 and C1 could only start overlong forms, and F5 and above would pass
        // U+10FFFF. Both, like a stray continuation byte, fail in the else branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            ch = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            ch = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            ch = lead & 0x07;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end never
        // reads past the view.
        if (bytes.size() - i < static_cast<std::size_t>(length))
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            ch = (ch << 6) | (next & 0x3F);
        }
        // The minimum rejects overlong forms: for example E0 80 80 gives 0, which is below 0x800.
        if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
            return std::nullopt;
        if (ch > 0xFFFF) {
            // For U+1F600: 0x1F600 - 0x10000 = 0xF600, giving high 0xD800 + 0x3D = 0xD83D and low
            // 0xDC00 + 0x200 = 0xDE00.
            ch -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (ch >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (ch & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(ch));
        }
        i += length;
    }
    return text;
}

std::string discNameFromFileName(std::string_view stem) {
    // An ASCII name has the same bytes in both encodings, so it skips conversion; a UTF-8
    // character with no Windows-1251 byte becomes '?'.
    if (std::all_of(stem.begin(), stem.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        return std::string(stem);
    if (auto text = utf8ToUtf16(stem))
        return cp1251::encode(*text);
    return std::string(stem);
}

bool isRegularFileFollowingLinks(const fs::directory_entry& entry) {
    std::error_code error;
    // status() follows links, and an error such as a dangling link counts as not a regular file.
    const fs::file_status status = entry.status(error);
    return !error && fs::is_regular_file(status);
}

} // namespace

std::vector<CatalogueFile> listCatalogueFiles(const fs::path& dataFolder) {
    struct Found {
        std::string fileName;
        fs::path path;
    };
    std::vector<Found> found;

    std::error_code error;
    // The error_code forms never throw: a folder that cannot be opened leaves error set, and the
    // result is empty.
    fs::directory_iterator it(dataFolder, error);
    const fs::directory_iterator end;
    while (!error && it != end) {
        const fs::directory_entry& entry = *it;
        std::string fileName = entry.path().filename().native();
        if (!fileName.empty() && fileName.front() != '.' && hasCatalogueSuffix(fileName) &&
            isRegularFileFollowingLinks(entry))
            found.push_back({std::move(fileName), entry.path()});
        // An error part-way through ends the loop but keeps the entries already found.
        it.increment(error);
    }

    // std::string compares chars as unsigned char, so this is byte order of the names.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.fileName < b.fileName; });

    std::vector<CatalogueFile> files;
    files.reserve(found.size());
    for (Found& file : found) {
        const std::string_view stem =
            std::string_view(file.fileName).substr(0, file.fileName.size() - CatalogueSuffix.size());
        files.push_back({discNameFromFileName(stem), std::move(file.path)});
    }
    return files;
}

std::size_t readWholeFileInto(const fs::path& path, const FileRoom& room) {
    // Non-blocking so that a named pipe in place of the file cannot hold the program up; it changes
    // nothing for a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return 0;
    struct stat info {};
    // The check is made on the opened descriptor, so whatever was actually opened must be a
    // regular file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return 0;
    }

    std::size_t filled = 0;
    try {
        // A reported size of 0 asks for no room here and leaves all reading to the loop below.
        const std::size_t expected = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
        char* bytes = expected > 0 ? room(expected, 0) : nullptr;
        if (expected > 0 && bytes == nullptr) {
            ::close(fd);
            return 0;
        }
        while (filled < expected) {
            const ssize_t count = ::read(fd, bytes + filled, expected - filled);
            if (count < 0 && errno == EINTR)
                continue;
            // End of file, or a read error, stops the loop early and keeps the bytes read so far.
            if (count <= 0)
                break;
            filled += static_cast<std::size_t>(count);
        }
        // The file may have grown since its size was taken.
        char more[64 * 1024];
        for (;;) {
            const ssize_t count = ::read(fd, more, sizeof more);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            // Each chunk asks for room for the new total while keeping the filled bytes. A
            // resizing room may move the buffer, so bytes is taken afresh every time.
            bytes = room(filled + static_cast<std::size_t>(count), filled);
            if (bytes == nullptr) {
                // Refusal here discards everything read, which matches the 0 returned for a file
                // that cannot be read.
                filled = 0;
                break;
            }
            std::memcpy(bytes + filled, more, static_cast<std::size_t>(count));
            filled += static_cast<std::size_t>(count);
        }
    } catch (const std::exception&) {
        // A file larger than the memory there is to hold it.
        filled = 0;
    }
    ::close(fd);
    return filled;
}

FolderProblem folderProblem(const fs::path& folder) {
    std::error_code error;
    // Any error leaves a status that does not exist, so an unreachable path reports Missing.
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status))
        return FolderProblem::Missing;
    if (!fs::is_directory(status))
        return FolderProblem::NotAFolder;
    // Listing it needs reading, opening its files needs searching.
    if (::access(folder.c_str(), R_OK | X_OK) != 0)
        return FolderProblem::Unreadable;
    return FolderProblem::None;
}

std::string readWholeFile(const fs::path& path) {
    std::string text;
    // The second argument is ignored because resize keeps the string's existing bytes.
    const std::size_t size = readWholeFileInto(path, [&](std::size_t room, std::size_t) {
        text.resize(room);
        return text.data();
    });
    // Trims to the bytes actually read, or to empty when reading failed.
    text.resize(size);
    return text;
}
