/*
 * Text helpers that cut fuzz input into lines and join them again, test that a rendering only
 * deleted bytes, and give a temporary folder that lasts as long as its object.
 */
#include "Invariant.h"

#include <cstdlib>
#include <unistd.h>

namespace fuzzchecks {

std::vector<std::string> splitLines(std::string_view text, bool dropCarriageReturn) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos);
        if (dropCarriageReturn && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        // A final LF ends the loop without adding an empty line: "a\n" gives {"a"} and "\n\n"
        // gives {"", ""}.
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
    }
    return lines;
}

bool isSubsequence(std::string_view part, std::string_view whole) {
    std::size_t at = 0;
    for (const char c : part) {
        // Taking the earliest match for each byte is enough. For example "ac" in "abc" matches at
        // 0, then at 2.
        at = whole.find(c, at);
        if (at == std::string_view::npos)
            return false;
        ++at;
    }
    return true;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

ScratchFolder::ScratchFolder(std::string_view prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + std::string(prefix) + "-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so pattern then names the new folder.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw InvariantBroken("cannot make a scratch folder");
    folder_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace fuzzchecks
