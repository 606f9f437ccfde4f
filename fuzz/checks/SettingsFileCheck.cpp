// The settings file reader and writer against a plain model of profile text: the input is the file.
#include "Invariant.h"
#include "textfiles/CodePage.h"
#include "textfiles/ProfileFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

namespace fuzzchecks {
namespace {

namespace fs = std::filesystem;

fs::path writeScratchFile(std::string_view bytes) {
    static const ScratchFolder scratch("rodadiva-settings");
    const fs::path path = scratch.folder() / "rodadiva.ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    return cp1251::toUpper(a) == cp1251::toUpper(b);
}

// The value a reader finds: the first section of that name, the first key of that name in it; the value
// is everything after the first "=" as it stands, blanks and quotes included, at most 2047 bytes. Lines end
// at LF or CR LF, and a CR that ends the text ends its last line; a byte-order mark at the start is not text;
// lines starting with ";" are comments.
std::optional<std::string> modelRead(std::string_view text, std::string_view section, std::string_view key) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos);
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string_view whole = line;
        line = trimmed(line);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            if (inSection)
                return std::nullopt;
            const std::size_t close = line.find(']');
            inSection = sameName(trimmed(line.substr(1, close == std::string_view::npos ? close : close - 1)),
                                 section);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || line.front() == ';' || equals == std::string_view::npos)
            continue;
        if (!sameName(trimmed(line.substr(0, equals)), key))
            continue;
        return std::string(whole.substr(whole.find('=') + 1).substr(0, ProfileFile::MaxValueLength));
    }
    return std::nullopt;
}

// A number as a hand-written file may hold it: between blanks, in one pair of matching quotes.
std::string_view withoutQuotes(std::string_view value) {
    value = trimmed(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// Decimal, or hexadecimal after "0x"/"0X", with an optional sign, blanks around; must fit an int.
std::optional<int> modelInteger(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    int base = 10;
    if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X"))) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    long long magnitude = 0;
    for (const char c : text) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > 1LL + std::numeric_limits<int>::max())
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

struct Key {
    std::string section;
    std::string key;
};

// The keys the program reads and writes, in the letter case it uses, and one key the file itself names:
// the first key of its first section, which stands for the user's own settings.
std::vector<Key> keysToProbe(std::string_view text) {
    std::vector<Key> keys = {{"Boot", "SplitterPos"},
                             {"Boot", "Maximized"},
                             {"VOZez", "SplitterPos"},
                             {"VOZez", "Active"},
                             {"Options", "IsNumberInStatusLine"}};
    for (int n = 1; n <= 10; ++n)
        keys.push_back({"Boot", "Find" + std::to_string(n)});
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']', open);
    const std::size_t equals = text.find('=', close);
    if (open != std::string_view::npos && close != std::string_view::npos &&
        equals != std::string_view::npos) {
        const std::size_t lineStart = text.find_last_of('\n', equals);
        if (lineStart != std::string_view::npos && lineStart > close)
            keys.push_back({std::string(trimmed(text.substr(open + 1, close - open - 1))),
                            std::string(trimmed(text.substr(lineStart + 1, equals - lineStart - 1)))});
    }
    return keys;
}

void checkReading(const ProfileFile& settings, const std::vector<Key>& keys) {
    const std::string text = settings.text();
    for (const Key& k : keys) {
        const std::optional<std::string> expected = modelRead(text, k.section, k.key);
        require(settings.hasKey(k.section, k.key) == expected.has_value(),
                "hasKey finds the key a reader finds");
        // A value never holds a line break, so this default cannot be mistaken for one.
        const std::string value = settings.readString(k.section, k.key, "\n");
        require(value == expected.value_or("\n"), "readString gives the value a reader finds");
        require(settings.readString(cp1251::toUpper(k.section), cp1251::toUpper(k.key), "\n") == value,
                "section and key names match without regard to letter case");

        int parsed = 0;
        const bool isNumber = ProfileFile::parseInteger(value, &parsed);
        const std::optional<int> number = expected ? modelInteger(*expected) : std::nullopt;
        require(isNumber == number.has_value() && (!isNumber || parsed == *number),
                "parseInteger reads decimal and 0x numbers that fit an int");
        // A number in the file, with the blanks or quotes a hand-written file may put around it.
        bool stored = false;
        int storedNumber = 0;
        if (expected) {
            if (const std::optional<int> n = modelInteger(withoutQuotes(*expected))) {
                stored = true;
                storedNumber = *n;
            }
        }
        require(settings.readInteger(k.section, k.key, -7) == (stored ? storedNumber : -7),
                "readInteger gives the number or the default");
        require(settings.readBool(k.section, k.key, true) == (!stored || storedNumber != 0),
                "readBool is the integer compared with 0");
    }
}

// What a reader finds after a value was written: the value up to its first line break, as it stands, at
// most 2047 bytes.
std::string readBack(std::string_view written) {
    written = written.substr(0, written.find_first_of("\r\n"));
    const std::string line = "k=" + std::string(written);
    return *modelRead("[s]\n" + line, "s", "k");
}

} // namespace

void checkSettingsFile(std::string_view bytes) {
    const fs::path path = writeScratchFile(bytes);
    ProfileFile settings(path);
    require(settings.text() == bytes, "the file is read whole, byte for byte");
    const std::vector<Key> keys = keysToProbe(bytes);
    checkReading(settings, keys);

    // Close the way the program does: write every key it owns; the user's own key stays as it was.
    const std::string history(bytes.substr(bytes.size() / 2, 64));
    const std::vector<std::pair<Key, std::string>> written = {
        {{"Boot", "SplitterPos"}, std::to_string(200 + bytes.size() % 401)},
        {{"Boot", "Maximized"}, bytes.size() % 2 ? "1" : "0"},
        {{"Boot", "Find1"}, history},
        {{"Boot", "Find2"}, std::string(bytes.substr(0, 3000))},
        {{"VOZez", "SplitterPos"}, "200"},
        {{"VOZez", "Active"}, "0"},
    };
    std::vector<std::optional<std::string>> before;
    for (const Key& k : keys)
        before.push_back(modelRead(bytes, k.section, k.key));
    for (const auto& [k, value] : written)
        settings.writeString(k.section, k.key, value);

    const std::string text = settings.text();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::optional<std::string> expected = before[i];
        for (const auto& [k, value] : written)
            if (sameName(k.section, keys[i].section) && sameName(k.key, keys[i].key))
                expected = readBack(value);
        require(modelRead(text, keys[i].section, keys[i].key) == expected,
                "writing changes the written keys and no other");
    }
    checkReading(settings, keys);

    std::string error;
    require(settings.save(&error), "the file is saved to a folder of our own");
    require(ProfileFile(path).text() == text, "the saved file holds the text, byte for byte");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path.parent_path()))
        ++files;
    require(files == 1, "saving leaves no temporary file behind");
}

} // namespace fuzzchecks
