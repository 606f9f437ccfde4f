#pragma once
// Settings in profile text ("[Section]" headers, "key=value" lines), read and written with the rules
// the program's settings file has always had:
//  - section and key names match without regard to letter case (ASCII and Cyrillic);
//  - a string is read as it stands: everything after the key's "=" up to the end of its line, blanks,
//    tabs and quotes included, so every value written reads back byte for byte;
//  - integers are decimal, or "0x"/"0X" followed by hexadecimal digits, between blanks or a pair of
//    quotes where a hand-written file puts them; anything else gives the default;
//  - booleans are integers compared with 0;
//  - at most 2047 bytes of a value are read (readLongString reads it whole, for the program's own
//    values that can be longer, such as an encoded folder path);
//  - a missing file, section or key gives the default;
//  - writing changes a key's value in place, whatever letter case it was written in, appends a missing
//    key to its section and a missing section to the end, and keeps every other line as it was.
// Text is kept as bytes (Windows-1251); nothing is converted.

#include <filesystem>
#include <string>
#include <string_view>

class ProfileFile {
public:
    static constexpr std::size_t MaxValueLength = 2047;

    ProfileFile() = default;
    // Reads the file; a file that is missing, unreadable or not a regular file reads as empty.
    explicit ProfileFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    bool hasKey(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    std::string readLongString(std::string_view section, std::string_view key, std::string_view def) const;
    int readInteger(std::string_view section, std::string_view key, int def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Writes the text to a temporary file beside the real one and renames it into place, so that a
    // failure half way leaves the old file whole; where only the file, not its folder, is writable, the
    // file is written in place. Creates the folder when it is missing. On failure returns false and
    // says why in *error.
    bool save(std::string* error = nullptr) const;

    // The whole text as it would be saved.
    std::string text() const;

    // Parses an integer value the way readInteger does.
    static bool parseInteger(std::string_view text, int* value);

private:
    std::filesystem::path path_;
    std::string text_;         // the file's bytes, changed only where a key is written
    std::string eol_ = "\r\n"; // the line break of new lines: the file's own, CR LF for a new file
};
