#include "textfiles/ProfileFile.h"

#include "textfiles/CodePage.h"
#include "textfiles/DataFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const auto& upper = cp1251::upperTable();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper[static_cast<unsigned char>(a[i])] != upper[static_cast<unsigned char>(b[i])])
            return false;
    }
    return true;
}

// One line of the text: [begin, end) is its content without the line break, next is where the
// following line starts (the end of the text for the last line).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool endsInLoneCr = false; // the file's last line, ended by a CR with no LF after it
    bool hasBreak() const { return next > end; }
};

class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {
        // A byte-order mark left by an editor must not hide the first section header.
        if (text_.starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
    }

    bool next(Line* line) {
        if (pos_ >= text_.size())
            return false;
        line->begin = pos_;
        const std::size_t lf = text_.find('\n', pos_);
        if (lf == std::string_view::npos) {
            // A CR that ends the file ends its last line, as it does once a line break follows it.
            line->next = text_.size();
            line->endsInLoneCr = text_.back() == '\r';
            line->end = line->endsInLoneCr ? text_.size() - 1 : text_.size();
        } else {
            line->endsInLoneCr = false;
            line->end = (lf > pos_ && text_[lf - 1] == '\r') ? lf - 1 : lf;
            line->next = lf + 1;
        }
        pos_ = line->next;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

enum class LineKind { Blank, Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;  // the section's or the key's name, trimmed
    std::string_view value; // the key's value: everything after the first "=", as it stands
};

ParsedLine parseLine(std::string_view content) {
    ParsedLine parsed;
    const std::string_view text = trim(content);
    if (text.empty()) {
        parsed.kind = LineKind::Blank;
    } else if (text.front() == '[') {
        parsed.kind = LineKind::Section;
        const std::size_t close = text.find(']');
        parsed.name =
            trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (text.front() != ';') {
        const std::size_t equals = content.find('=');
        if (equals != std::string_view::npos) {
            parsed.kind = LineKind::Key;
            parsed.name = trim(content.substr(0, equals));
            parsed.value = content.substr(equals + 1);
        }
    }
    return parsed;
}

struct Lookup {
    bool sectionFound = false;
    bool keyFound = false;
    Line keyLine;             // the key's line, when found
    std::string_view keyName; // the key as the file writes it
    std::string_view value;   // its value, as it stands
    Line lastFilledLine;      // the section's last non-blank line (its header at least)
};

// Finds the first section of that name and the first key of that name in it.
Lookup find(std::string_view text, std::string_view section, std::string_view key) {
    Lookup found;
    LineReader reader(text);
    Line line;
    while (reader.next(&line)) {
        const ParsedLine parsed = parseLine(text.substr(line.begin, line.end - line.begin));
        if (!found.sectionFound) {
            if (parsed.kind == LineKind::Section && sameName(parsed.name, section)) {
                found.sectionFound = true;
                found.lastFilledLine = line;
            }
            continue;
        }
        if (parsed.kind == LineKind::Section)
            break;
        if (parsed.kind == LineKind::Blank)
            continue;
        found.lastFilledLine = line;
        if (parsed.kind == LineKind::Key && sameName(parsed.name, key)) {
            found.keyFound = true;
            found.keyLine = line;
            found.keyName = parsed.name;
            found.value = parsed.value;
            break;
        }
    }
    return found;
}

// A number written by hand may stand between blanks or quotes.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// A value must stay on its line.
std::string_view singleLine(std::string_view value) {
    return value.substr(0, value.find_first_of("\r\n"));
}

std::string lineBreakOf(std::string_view text) {
    const std::size_t lf = text.find('\n');
    if (lf != std::string_view::npos && (lf == 0 || text[lf - 1] != '\r'))
        return "\n";
    return "\r\n";
}

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

std::string reason(int code) {
    return std::system_category().message(code);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Opens a new file beside the target, named after it, that no one else is using.
int createTemporaryBeside(const fs::path& target, fs::path* temporary) {
    const std::string stem = "." + target.filename().native() + ".tmp-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary =
            target.parent_path() / (stem + (attempt ? "-" + std::to_string(attempt) : std::string()));
        const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the bytes to a new file beside the target and renames it over the target, so that the target
// is either the old file or the new one, whole. Gives 0 or the error number.
int writeReplacing(const fs::path& target, std::string_view bytes, const struct stat* old) {
    fs::path temporary;
    const int fd = createTemporaryBeside(target, &temporary);
    if (fd < 0)
        return errno;
    int failure = writeAll(fd, bytes) ? 0 : errno;
    if (failure == 0 && old) {
        ::fchmod(fd, old->st_mode & 07777);
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
    }
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temporary.c_str());
        return failure;
    }
    syncFolder(target.parent_path());
    return 0;
}

// Overwrites the file itself. Gives 0 or the error number.
int writeInPlace(const fs::path& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    int failure = 0;
    if (!writeAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    return failure;
}

} // namespace

ProfileFile::ProfileFile(std::filesystem::path path)
    : path_(std::move(path)), text_(readWholeFile(path_)), eol_(lineBreakOf(text_)) {}

bool ProfileFile::hasKey(std::string_view section, std::string_view key) const {
    return find(text_, trim(section), trim(key)).keyFound;
}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    const Lookup found = find(text_, trim(section), trim(key));
    if (!found.keyFound)
        return std::string(def);
    return std::string(found.value.substr(0, MaxValueLength));
}

std::string ProfileFile::readLongString(std::string_view section, std::string_view key,
                                        std::string_view def) const {
    const Lookup found = find(text_, trim(section), trim(key));
    return std::string(found.keyFound ? found.value : def);
}

int ProfileFile::readInteger(std::string_view section, std::string_view key, int def) const {
    int value = 0;
    const std::string text = readString(section, key, {});
    return parseInteger(unquoted(trim(text)), &value) ? value : def;
}

bool ProfileFile::readBool(std::string_view section, std::string_view key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void ProfileFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    value = singleLine(value);
    const Lookup found = find(text_, section, key);

    if (found.keyFound) {
        std::string line;
        line.reserve(found.keyName.size() + 1 + value.size());
        line.append(found.keyName).append("=").append(value);
        text_.replace(found.keyLine.begin, found.keyLine.end - found.keyLine.begin, line);
        return;
    }

    std::string line;
    line.append(key).append("=").append(value).append(eol_);
    if (found.sectionFound) {
        const Line& after = found.lastFilledLine;
        if (!after.hasBreak())
            line.insert(0, eol_);
        else if (after.endsInLoneCr)
            line.insert(0, "\n"); // completes the CR to a CR LF
        text_.insert(after.next, line);
        return;
    }

    if (!text_.empty() && text_.back() == '\r')
        text_.append("\n");
    else if (!text_.empty() && text_.back() != '\n')
        text_.append(eol_);
    text_.append("[").append(section).append("]").append(eol_).append(line);
}

void ProfileFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void ProfileFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

std::string ProfileFile::text() const {
    return text_;
}

bool ProfileFile::parseInteger(std::string_view text, int* value) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return false;

    // The magnitude may reach one more than the largest int when the number is negative.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : static_cast<long long>(std::numeric_limits<int>::max());
    long long magnitude = 0;
    for (const char ch : text) {
        const int digit = base == 16 ? hexDigit(ch) : (ch >= '0' && ch <= '9' ? ch - '0' : -1);
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    *value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool ProfileFile::save(std::string* error) const {
    const auto fail = [error](int code) {
        if (error)
            *error = reason(code);
        return false;
    };
    if (path_.empty())
        return fail(ENOENT);

    // A settings file that is a link to a file elsewhere stays a link: its target is written.
    fs::path target = path_;
    std::error_code status;
    if (fs::is_symlink(fs::symlink_status(path_, status))) {
        fs::path resolved = fs::canonical(path_, status);
        if (!status)
            target = std::move(resolved);
    }
    if (target.filename().empty())
        return fail(EISDIR);

    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    fs::create_directories(folder, status);
    if (status)
        return fail(status.value());

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        // A read-only file is left alone, even by a user whom the system would let write it.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return fail(EACCES);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return fail(errno);
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    const int failure = writeReplacing(target, text_, exists ? &old : nullptr);
    if (failure == 0)
        return true;
    // A folder that does not let us add a file may still hold a file that we may write.
    if (exists && (failure == EACCES || failure == EPERM)) {
        const int inPlaceFailure = writeInPlace(target, text_);
        return inPlaceFailure == 0 || fail(inPlaceFailure);
    }
    return fail(failure);
}
