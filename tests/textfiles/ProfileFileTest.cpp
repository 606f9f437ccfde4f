/*
 * Tests ProfileFile, a reader and writer of INI-style settings text held as raw bytes. The tests
 * cover how integers, booleans and strings are read, how section and key names match, which lines
 * never match, and how writes change existing lines or append new ones. They also cover how save
 * behaves for new files, links, read-only files and locked folders. Scratch gives each test its
 * own temporary folder holding one settings file. readBytes and entryCount look at the disk after
 * save. Tests that need permission bits to bind skip when they do not.
 */
#include "textfiles/ProfileFile.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Reads the file raw, to compare with text() and with what save wrote.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Counts the folder's entries, which shows that save left no temporary file behind.
std::ptrdiff_t entryCount(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

// A scratch folder holding one settings file with the given text.
class Scratch {
public:
    fs::path folder() const { return dir_.path().toStdString(); }
    fs::path file() const { return folder() / "rodadiva.ini"; }
    // The file is written before the ProfileFile is built, so the constructor reads the given
    // text.
    ProfileFile profileWith(const std::string& text) const {
        writeBytes(file(), text);
        return ProfileFile(file());
    }

private:
    QTemporaryDir dir_;
};

// Whether permission bits stop this process from creating a file in the folder (they do not stop root).
bool permissionsBind(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    // O_EXCL creates a new file or fails. Any failure counts as the bits binding, and a probe that
    // was created is removed again.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

// ---- reading integers and booleans ---------------------------------------------------------------

struct IntegerCase {
    const char* name;
    std::string value;
    int expected;
};

class ProfileInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ProfileInteger, readsSplitterPos) {
    Scratch scratch;
    // The section is written in lower case with CRLF breaks and read as "Boot", so name matching
    // ignores case. 200 is the default expected for every rejected value.
    const ProfileFile profile = scratch.profileWith("[boot]\r\nsplitterpos=" + GetParam().value + "\r\n");
    EXPECT_EQ(profile.readInteger("Boot", "SplitterPos", 200), GetParam().expected);
}

// The cases show the integer rules: outer blanks and one matching pair of quotes are stripped,
// then a decimal or 0x/0X hex number with an optional sign must fill the rest, or the default is
// returned. There is no range clamping ("601" stays 601), but anything beyond int gives the
// default. For example, "0xFFFFFFFF" is 4294967295, more than INT_MAX, so it gives 200, not -1.
// "-0x10" gives -16.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileInteger,
    ::testing::Values(
        IntegerCase{"Below", "150", 150}, IntegerCase{"Top", "600", 600}, IntegerCase{"AboveTop", "601", 601},
        IntegerCase{"HexLower", "0x12C", 300}, IntegerCase{"HexUpperX", "0X12c", 300},
        IntegerCase{"TrailingLetters", "12abc", 200}, IntegerCase{"Negative", "-5", -5},
        IntegerCase{"Plus", "+7", 7}, IntegerCase{"Empty", "", 200}, IntegerCase{"Blanks", " \t 300 \t", 300},
        IntegerCase{"InnerBlank", "3 00", 200}, IntegerCase{"DoubleQuoted", "\"300\"", 300},
        IntegerCase{"SingleQuoted", "'0x12C'", 300}, IntegerCase{"HalfQuoted", "\"300", 200},
        IntegerCase{"HexPrefixOnly", "0x", 200}, IntegerCase{"HexBadDigit", "0x12G", 200},
        IntegerCase{"NegativeHex", "-0x10", -16}, IntegerCase{"SignOnly", "-", 200},
        IntegerCase{"Words", "yes", 200}, IntegerCase{"LeadingZeros", "000450", 450},
        IntegerCase{"IntMax", "2147483647", INT_MAX}, IntegerCase{"IntMin", "-2147483648", INT_MIN},
        IntegerCase{"PastIntMax", "2147483648", 200}, IntegerCase{"PastIntMin", "-2147483649", 200},
        IntegerCase{"HexPastIntMax", "0xFFFFFFFF", 200}, IntegerCase{"HugeDigits", std::string(40, '9'), 200},
        IntegerCase{"Fraction", "300.5", 200}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoolCase {
    const char* name;
    std::string line; // empty: the key is absent
    bool def;
    bool expected;
};

class ProfileBool : public ::testing::TestWithParam<BoolCase> {};

// Maximized is written after SplitterPos, so the key sits inside the section.
TEST_P(ProfileBool, readsMaximized) {
    Scratch scratch;
    const ProfileFile profile = scratch.profileWith("[Boot]\nSplitterPos=300\n" + GetParam().line + "\n");
    EXPECT_EQ(profile.readBool("Boot", "Maximized", GetParam().def), GetParam().expected);
}

// Any integer other than 0 reads as true ("0x10" is 16). A value that is not an integer, an empty
// value and a missing key all give the default.
INSTANTIATE_TEST_SUITE_P(Values, ProfileBool,
                         ::testing::Values(BoolCase{"One", "Maximized=1", false, true},
                                           BoolCase{"Two", "Maximized=2", false, true},
                                           BoolCase{"MinusOne", "Maximized=-1", false, true},
                                           BoolCase{"Hex", "Maximized=0x10", false, true},
                                           BoolCase{"Zero", "Maximized=0", true, false},
                                           BoolCase{"WordGivesDefaultFalse", "Maximized=yes", false, false},
                                           BoolCase{"WordGivesDefaultTrue", "Maximized=yes", true, true},
                                           BoolCase{"EmptyGivesDefault", "Maximized=", true, true},
                                           BoolCase{"MissingGivesDefaultFalse", "", false, false},
                                           BoolCase{"MissingGivesDefaultTrue", "", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- names, strings and what never matches -------------------------------------------------------

TEST(ProfileFile, matchesSectionsAndKeysInAnyLetterCase) {
    Scratch scratch;
    // The names here carry case changes, outer blanks and a tab before the section line; the last
    // section and key are Windows-1251 bytes.
    const ProfileFile profile =
        scratch.profileWith("[boot]\r\n"
                            "find1=first\r\n"
                            "  FIND2  =  second  \r\n"
                            "\t[ \xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8 ]\r\n" // настройки
                            "\xDF\xF0\xEA\xEE\xF1\xF2\xFC=5\r\n");           // Яркость
    // Section and key names are compared without regard to case and after trimming.
    EXPECT_TRUE(profile.hasKey("boot", "find1"));
    EXPECT_TRUE(profile.hasKey("BOOT", "Find1"));
    EXPECT_EQ(profile.readString("Boot", "Find1", ""), "first");
    // The key's name is trimmed; its value is everything after the "=", as it stands.
    EXPECT_EQ(profile.readString(" Boot ", "find2", ""), "  second  ");
    // Section НАСТРОЙКИ, key яркость.
    EXPECT_EQ(profile.readInteger("\xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8", "\xFF\xF0\xEA\xEE\xF1\xF2\xFC", 0),
              5);
    EXPECT_FALSE(profile.hasKey("Boot", "Find3"));
    // A section name must match as a whole; a prefix such as "Bo" does not find "boot".
    EXPECT_FALSE(profile.hasKey("Bo", "Find1"));
}

TEST(ProfileFile, readsStringsAsWritten) {
    Scratch scratch;
    // Unlike readInteger, readString strips no quotes and keeps every '=' after the first.
    const ProfileFile profile = scratch.profileWith("[Boot]\n"
                                                    "Find1=a=b\n"
                                                    "Find2=\"  quoted  \"\n"
                                                    "Find3='single'\n"
                                                    "Find4=\"mismatched'\n"
                                                    "Find5=\"\n"
                                                    "Find6=\xEF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0\n"
                                                    "Find7=\"\"\n"
                                                    "Find8=\n");
    EXPECT_EQ(profile.readString("Boot", "Find1", "-"), "a=b");
    EXPECT_EQ(profile.readString("Boot", "Find2", "-"), "\"  quoted  \"");
    EXPECT_EQ(profile.readString("Boot", "Find3", "-"), "'single'");
    EXPECT_EQ(profile.readString("Boot", "Find4", "-"), "\"mismatched'");
    EXPECT_EQ(profile.readString("Boot", "Find5", "-"), "\"");
    EXPECT_EQ(profile.readString("Boot", "Find6", "-"), "\xEF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0");
    EXPECT_EQ(profile.readString("Boot", "Find7", "-"), "\"\"");
    EXPECT_EQ(profile.readString("Boot", "Find8", "-"), "");
    // An empty value still counts as a present key.
    EXPECT_TRUE(profile.hasKey("Boot", "Find8"));
}

// readString keeps at most 2047 bytes, while readLongString returns the whole value.
TEST(ProfileFile, cutsValuesAt2047Bytes) {
    Scratch scratch;
    const std::string longValue = std::string(2000, 'a') + std::string(1000, 'b');
    const std::string exact(2047, 'c');
    const ProfileFile profile = scratch.profileWith("[Boot]\r\nFind1=" + longValue + "\r\nFind2=" + exact +
                                                    "\r\nFind3=\"" + exact + "\"\r\n");
    EXPECT_EQ(profile.readString("Boot", "Find1", ""), longValue.substr(0, 2047));
    EXPECT_EQ(profile.readString("Boot", "Find2", ""), exact);
    // The opening quote counts toward the 2047, so only 2046 'c's follow it.
    EXPECT_EQ(profile.readString("Boot", "Find3", ""), "\"" + exact.substr(0, 2046));
    EXPECT_EQ(profile.readLongString("Boot", "Find1", ""), longValue);
    EXPECT_EQ(profile.readLongString("Boot", "Missing", "-"), "-");
}

// Every value the program writes reads back byte for byte, from the text and from the saved file,
// whether the key was new or written over an old value.
TEST(ProfileFile, stringsReadBackAsTheyWereWritten) {
    // The values hold quotes, blanks, '=', ';', brackets, Windows-1251 letters and an empty
    // string, all characters that could upset writing or parsing the line.
    const std::string values[] = {
        "\"Doom\"",
        "'Doom'",
        "\"",
        "\"\"",
        "\"half",
        "\tDoom\t",
        "\t",
        "\t\t x \t",
        " lead and trail ",
        "a=b",
        "=",
        "==x=",
        "x;y",
        ";lead",
        "[Boot]",
        "[",
        "]",
        "inner  blanks   here",
        "\xC4\xF3\xEC \xB8\xE6 \xDF", // Дум ёж Я
        "\"\xCA\xE2\xE5\xE9\xEA\" [2] = ; \t",
        "",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE("value [" + value + "]");
        Scratch scratch;
        // Find1 exists and is written over, Find2 is new in an existing section, and Other is a
        // new section.
        ProfileFile profile = scratch.profileWith("[Boot]\r\nFind1=old\r\n");
        profile.writeString("Boot", "Find1", value);
        profile.writeString("Boot", "Find2", value);
        profile.writeString("Other", "Find1", value);
        EXPECT_EQ(profile.readString("Boot", "Find1", "-"), value);
        ASSERT_TRUE(profile.save());
        const ProfileFile reread(scratch.file());
        // A second ProfileFile reads the saved file from disk, so the check covers the written
        // bytes and not just the text in memory.
        for (const auto& [section, key] : {std::pair{"Boot", "Find1"}, {"Boot", "Find2"}, {"Other", "Find1"}})
            EXPECT_EQ(reread.readString(section, key, "-"), value) << section << "/" << key;
        // Writing Find2 must not have added any further key.
        EXPECT_EQ(reread.readString("Boot", "Find3", "-"), "-");
    }
}

// Only the first [Boot] counts, and within it only the first SplitterPos. The later [BOOT] is
// ignored as a whole, so its Maximized is never found.
TEST(ProfileFile, firstSectionAndFirstKeyWin) {
    Scratch scratch;
    const ProfileFile profile = scratch.profileWith("[Boot]\n"
                                                    "SplitterPos=300\n"
                                                    "splitterpos=400\n"
                                                    "[VOZez]\n"
                                                    "SplitterPos=250\n"
                                                    "[BOOT]\n"
                                                    "SplitterPos=500\n"
                                                    "Maximized=1\n");
    EXPECT_EQ(profile.readInteger("Boot", "SplitterPos", 200), 300);
    EXPECT_EQ(profile.readInteger("VOZez", "SplitterPos", 200), 250);
    EXPECT_FALSE(profile.hasKey("Boot", "Maximized"));
}

TEST(ProfileFile, linesThatAreNotKeysNeverMatch) {
    Scratch scratch;
    // A key before any section, comments (also indented) and a line with no '=' are not keys.
    const ProfileFile profile = scratch.profileWith("Find1=before any section\n"
                                                    "[Boot]\n"
                                                    ";Find2=comment\n"
                                                    "  ; Find3=indented comment\n"
                                                    "Find4\n"
                                                    "[Options]\n"
                                                    "IsNumberInStatusLine=1\n");
    for (const char* key : {"Find1", "Find2", ";Find2", "Find3", "Find4"})
        EXPECT_FALSE(profile.hasKey("Boot", key)) << key;
    EXPECT_FALSE(profile.hasKey("Options", "Find1"));
    // A section after those lines still reads normally.
    EXPECT_TRUE(profile.readBool("Options", "IsNumberInStatusLine", false));
}

TEST(ProfileFile, missingFileSectionOrKeyGivesTheDefault) {
    Scratch scratch;
    // A missing file reads as empty text, and every read gives its default.
    const ProfileFile missing(scratch.folder() / "absent.ini");
    EXPECT_EQ(missing.readInteger("Boot", "SplitterPos", 200), 200);
    EXPECT_EQ(missing.readString("Boot", "Find1", "none"), "none");
    EXPECT_EQ(missing.text(), "");

    const ProfileFile profile = scratch.profileWith("[Boot]\r\nMaximized=1\r\n");
    EXPECT_EQ(profile.readInteger("VOZez", "SplitterPos", 200), 200);
    EXPECT_EQ(profile.readInteger("Boot", "SplitterPos", 200), 200);
    EXPECT_EQ(profile.readString("Boot", "Find1", "none"), "none");
}

// ---- bad input --------------------------------------------------------------------------------------

TEST(ProfileFile, readsNulBytesAsPartOfTheText) {
    Scratch scratch;
    // "[Bo\0ot]" is not Boot, so Find2 under it is never found. The second [Boot] loses to the
    // first, so its SplitterPos is hidden too.
    const std::string text =
        "[Boot]\r\nFind1=a\0b\r\n[Bo\0ot]\r\nFind2=x\r\n[Boot]\r\nSplitterPos=300\0\r\n"s;
    ProfileFile profile = scratch.profileWith(text);
    EXPECT_EQ(profile.readString("Boot", "Find1", ""), "a\0b"s);
    EXPECT_FALSE(profile.hasKey("Boot", "Find2"));
    EXPECT_FALSE(profile.hasKey("Boot", "SplitterPos"));
    // The new key goes at the end of the first Boot section, right after Find1, and every other
    // byte stays the same.
    profile.writeString("Boot", "Find2", "y");
    EXPECT_EQ(profile.text(),
              "[Boot]\r\nFind1=a\0b\r\nFind2=y\r\n[Bo\0ot]\r\nFind2=x\r\n[Boot]\r\nSplitterPos=300\0\r\n"s);
}

TEST(ProfileFile, survivesBinaryGarbage) {
    // The fixed seed makes the garbage the same on every run.
    std::mt19937 random(1251);
    std::string garbage(std::size_t{256} * 1024, '\0');
    const char syntaxBytes[] = "[]=;\r\n\t \"'";
    for (char& ch : garbage) {
        // About a quarter of the bytes are syntax characters, so brackets, '=' and line breaks
        // appear often. The rest take bits 16 to 23 of the roll. The - 1 leaves out the string's
        // terminating NUL.
        const unsigned roll = random();
        ch = (roll % 4 == 0) ? syntaxBytes[(roll >> 8) % (sizeof syntaxBytes - 1)]
                             : static_cast<char>(roll >> 16);
    }
    Scratch scratch;
    ProfileFile profile = scratch.profileWith(garbage);
    // The text is kept byte for byte. The reads only have to finish, and the write appends a new
    // section after the garbage, which stays unchanged.
    EXPECT_EQ(profile.text(), garbage);
    for (const char* key : {"SplitterPos", "Maximized", "Find1"}) {
        profile.readString("Boot", key, "");
        profile.readInteger("Boot", key, 0);
    }
    profile.writeString("Rodadiva test section", "Find1", "kept");
    EXPECT_EQ(profile.text().substr(0, garbage.size()), garbage);
    EXPECT_EQ(profile.readString("Rodadiva test section", "Find1", ""), "kept");
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(readBytes(scratch.file()), profile.text());
}

TEST(ProfileFile, readsAHundredMegabyteFile) {
    Scratch scratch;
    {
        std::ofstream out(scratch.file(), std::ios::binary);
        // 4096 copies of a filler section and key, written again and again until over 100 MiB,
        // with Boot last. The read has to reach the end of the file.
        const std::string block = [] {
            std::string lines;
            for (int i = 0; i < 4096; ++i)
                lines += "[Filler]\r\nkey=value value value value value value value value value\r\n";
            return lines;
        }();
        for (std::size_t written = 0; written < std::size_t{100} * 1024 * 1024; written += block.size())
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out << "[Boot]\r\nSplitterPos=321\r\n";
        ASSERT_TRUE(out.good());
    }
    const ProfileFile profile(scratch.file());
    EXPECT_GT(profile.text().size(), 100u * 1024 * 1024);
    EXPECT_EQ(profile.readInteger("Boot", "SplitterPos", 200), 321);
    // The first [Filler] section and its first key give the value.
    EXPECT_EQ(profile.readString("Filler", "key", "").substr(0, 5), "value");
}

// With a folder where the file should be, the text reads empty and writes change only memory. save
// reports an error and leaves the folder as it was.
TEST(ProfileFile, folderInPlaceOfTheFileReadsEmptyAndDoesNotSave) {
    Scratch scratch;
    fs::create_directory(scratch.file());
    ProfileFile profile(scratch.file());
    EXPECT_EQ(profile.text(), "");
    EXPECT_EQ(profile.readInteger("Boot", "SplitterPos", 200), 200);
    profile.writeInteger("Boot", "SplitterPos", 300);
    std::string error;
    EXPECT_FALSE(profile.save(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(scratch.file()));
}

TEST(ProfileFile, unreadableFileReadsEmpty) {
    Scratch scratch;
    writeBytes(scratch.file(), "[Boot]\r\nSplitterPos=300\r\n");
    fs::permissions(scratch.file(), fs::perms::none);
    const int fd = ::open(scratch.file().c_str(), O_RDONLY);
    // If the file still opens, permission bits do not bind this process, and the test is skipped.
    if (fd >= 0) {
        ::close(fd);
        GTEST_SKIP() << "this process reads files whatever their permission bits (running as root)";
    }
    const ProfileFile profile(scratch.file());
    EXPECT_EQ(profile.readInteger("Boot", "SplitterPos", 200), 200);
}

// ---- writing ------------------------------------------------------------------------------------------

TEST(ProfileFile, writesKeysInPlaceKeepingEveryOtherLine) {
    Scratch scratch;
    ProfileFile profile = scratch.profileWith("; Rodadiva\r\n"
                                              "[boot]\r\n"
                                              "  splitterpos = 150 \r\n"
                                              "Maximized=1\r\n"
                                              "find1=old\r\n"
                                              "\r\n"
                                              "[VOZez]\r\n"
                                              "SplitterPos=250\r\n"
                                              "Active=0");
    // A written key replaces its whole line. The existing spelling "splitterpos" is kept, the
    // blanks around '=' go, and the line's break stays. "Active" had no final break, so it still
    // has none.
    profile.writeInteger("Boot", "SplitterPos", 300);
    profile.writeBool("Boot", "Maximized", false);
    profile.writeString("Boot", "Find1", "new");
    profile.writeBool("VOZez", "Active", true);
    const std::string expected = "; Rodadiva\r\n"
                                 "[boot]\r\n"
                                 "splitterpos=300\r\n"
                                 "Maximized=0\r\n"
                                 "find1=new\r\n"
                                 "\r\n"
                                 "[VOZez]\r\n"
                                 "SplitterPos=250\r\n"
                                 "Active=1";
    EXPECT_EQ(profile.text(), expected);
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(readBytes(scratch.file()), expected);
}

TEST(ProfileFile, appendsMissingKeysToTheirSectionAndMissingSectionsAtTheEnd) {
    Scratch scratch;
    ProfileFile profile = scratch.profileWith("[Boot]\n"
                                              "SplitterPos=300\n"
                                              "; last words\n"
                                              "\n"
                                              "\n"
                                              "[VOZez]\n"
                                              "\n"
                                              "[Options]\n"
                                              "IsNumberInStatusLine=1");
    // Maximized goes after the section's last non-blank line, the comment, and before the blank
    // lines. An empty section gets the key right after its header. The last line, which had no
    // break, gets one before "Extra". A new section is appended at the end, using the file's LF
    // breaks.
    profile.writeBool("Boot", "Maximized", true);
    profile.writeInteger("VOZez", "SplitterPos", 220);
    profile.writeString("Options", "Extra", "x");
    profile.writeString("History", "Find1", "\xEF\xEE\xE8\xF1\xEA");
    EXPECT_EQ(profile.text(), "[Boot]\n"
                              "SplitterPos=300\n"
                              "; last words\n"
                              "Maximized=1\n"
                              "\n"
                              "\n"
                              "[VOZez]\n"
                              "SplitterPos=220\n"
                              "\n"
                              "[Options]\n"
                              "IsNumberInStatusLine=1\n"
                              "Extra=x\n"
                              "[History]\n"
                              "Find1=\xEF\xEE\xE8\xF1\xEA\n");
}

TEST(ProfileFile, historyWrittenOverAGapKeepsTheOldLastKey) {
    Scratch scratch;
    ProfileFile profile = scratch.profileWith("[Boot]\r\nFind1=alpha\r\nFind3=gamma\r\n");
    std::vector<std::string> history;
    for (int n = 1; n <= 10; ++n) {
        // hasKey ignores case, so the loop finds Find1 and Find3 but skips the missing Find2.
        if (profile.hasKey("boot", "find" + std::to_string(n)))
            history.push_back(profile.readString("Boot", "find" + std::to_string(n), ""));
    }
    ASSERT_EQ(history, (std::vector<std::string>{"alpha", "gamma"}));
    for (std::size_t n = 1; n <= history.size(); ++n)
        profile.writeString("Boot", "Find" + std::to_string(n), history[n - 1]);
    // Rewriting the history as Find1 and Find2 appends Find2 after Find3 and does not remove
    // Find3, so the old last entry stays.
    EXPECT_EQ(profile.text(), "[Boot]\r\nFind1=alpha\r\nFind3=gamma\r\nFind2=gamma\r\n");
    ASSERT_TRUE(profile.save());
    const ProfileFile reread(scratch.file());
    EXPECT_EQ(reread.readString("Boot", "Find2", ""), "gamma");
    EXPECT_EQ(reread.readString("Boot", "Find3", ""), "gamma");
}

struct LineBreakCase {
    const char* name;
    std::string original;
    std::string expected;
};

class ProfileLineBreaks : public ::testing::TestWithParam<LineBreakCase> {};

TEST_P(ProfileLineBreaks, newLinesFollowTheFile) {
    Scratch scratch;
    // Each case writes one key into an existing or new Boot section and one into a new VOZez
    // section.
    ProfileFile profile = scratch.profileWith(GetParam().original);
    profile.writeBool("Boot", "Maximized", true);
    profile.writeInteger("VOZez", "SplitterPos", 250);
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(readBytes(scratch.file()), GetParam().expected);
}

// New lines take CRLF or LF from the file, and in the mixed file they take \n while old lines keep
// their own breaks. A file with no final break gets one before the first appended line, and an
// empty file gets CRLF.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileLineBreaks,
    ::testing::Values(
        LineBreakCase{"CrLf", "[Boot]\r\nSplitterPos=300\r\n",
                      "[Boot]\r\nSplitterPos=300\r\nMaximized=1\r\n[VOZez]\r\nSplitterPos=250\r\n"},
        LineBreakCase{"Lf", "[Boot]\nSplitterPos=300\n",
                      "[Boot]\nSplitterPos=300\nMaximized=1\n[VOZez]\nSplitterPos=250\n"},
        LineBreakCase{"MixedKeepsEachLine", "[Boot]\nSplitterPos=300\r\nFind1=a\n",
                      "[Boot]\nSplitterPos=300\r\nFind1=a\nMaximized=1\n[VOZez]\nSplitterPos=250\n"},
        LineBreakCase{"NoFinalBreak", "[Boot]\r\nSplitterPos=300",
                      "[Boot]\r\nSplitterPos=300\r\nMaximized=1\r\n[VOZez]\r\nSplitterPos=250\r\n"},
        LineBreakCase{"Empty", "", "[Boot]\r\nMaximized=1\r\n[VOZez]\r\nSplitterPos=250\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFile, keepsAValueOnItsLine) {
    Scratch scratch;
    ProfileFile profile = scratch.profileWith("[Boot]\r\n");
    // Only the part of the value before its first line break is written, so it cannot add lines
    // such as a new section.
    profile.writeString("Boot", "Find1", "first\r\n[Evil]\r\nline");
    EXPECT_EQ(profile.text(), "[Boot]\r\nFind1=first\r\n");
}

TEST(ProfileFile, createsANewFileAndItsFolders) {
    Scratch scratch;
    const fs::path path = scratch.folder() / "config" / "deeper" / "rodadiva.ini";
    // Nothing exists at this path yet; save must create the missing folders and the file.
    ProfileFile profile(path);
    profile.writeInteger("Boot", "SplitterPos", 200);
    profile.writeBool("Boot", "Maximized", false);
    profile.writeString("Boot", "Find1", "\xE8\xE3\xF0\xE0");
    std::string error;
    ASSERT_TRUE(profile.save(&error)) << error;
    // A new file gets CRLF breaks.
    EXPECT_EQ(readBytes(path), "[Boot]\r\nSplitterPos=200\r\nMaximized=0\r\nFind1=\xE8\xE3\xF0\xE0\r\n");
    // Only the settings file may remain in its folder.
    EXPECT_EQ(entryCount(path.parent_path()), 1) << "no temporary left behind";
}

TEST(ProfileFile, saveKeepsPermissionsAndWritesThroughALink) {
    Scratch scratch;
    const fs::path real = scratch.folder() / "real.ini";
    writeBytes(real, "[Boot]\nSplitterPos=300\n");
    // The target's mode is owner read and write plus group read, and the settings path is a
    // symbolic link to it.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, scratch.file());
    ProfileFile profile(scratch.file());
    profile.writeInteger("Boot", "SplitterPos", 400);
    std::string error;
    ASSERT_TRUE(profile.save(&error)) << error;
    // save writes through the link: the link stays a link, the target gets the new bytes and keeps
    // its mode.
    EXPECT_TRUE(fs::is_symlink(scratch.file()));
    EXPECT_EQ(readBytes(real), "[Boot]\nSplitterPos=400\n");
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// ---- saving where it cannot be saved ------------------------------------------------------------------

TEST(ProfileFile, saveUnderARegularFileFails) {
    Scratch scratch;
    writeBytes(scratch.folder() / "plain", "not a folder");
    // The path's parent folder would have to be made under a regular file, so save fails and
    // leaves that file untouched.
    ProfileFile profile(scratch.folder() / "plain" / "config" / "rodadiva.ini");
    profile.writeInteger("Boot", "SplitterPos", 300);
    std::string error;
    EXPECT_FALSE(profile.save(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readBytes(scratch.folder() / "plain"), "not a folder");
}

TEST(ProfileFile, saveLeavesAReadOnlyFileAlone) {
    Scratch scratch;
    ProfileFile profile = scratch.profileWith("[Boot]\r\nSplitterPos=300\r\n");
    fs::permissions(scratch.file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    profile.writeInteger("Boot", "SplitterPos", 400);
    std::string error;
    EXPECT_FALSE(profile.save(&error));
    // The error text is the system's EACCES message, the file keeps its old bytes, and no
    // temporary file is left in the folder.
    EXPECT_EQ(error, std::system_category().message(EACCES));
    EXPECT_EQ(readBytes(scratch.file()), "[Boot]\r\nSplitterPos=300\r\n");
    EXPECT_EQ(entryCount(scratch.folder()), 1) << "no temporary left behind";
}

// Starts each test with a settings file in a folder the test can lock against new entries.
class ReadOnlyFolder : public ::testing::Test {
protected:
    void SetUp() override { writeBytes(scratch.file(), "[Boot]\r\nSplitterPos=300\r\n"); }
    // Gives the owner full access again so the temporary folder can be removed.
    void TearDown() override { fs::permissions(scratch.folder(), fs::perms::owner_all); }
    // Read and search only: files in the folder can still be opened, but no new entry can be made.
    void lockFolder() { fs::permissions(scratch.folder(), fs::perms::owner_read | fs::perms::owner_exec); }
    Scratch scratch;
};

TEST_F(ReadOnlyFolder, writableFileIsWrittenInPlace) {
    ProfileFile profile(scratch.file());
    profile.writeInteger("Boot", "SplitterPos", 400);
    lockFolder();
    // The file can still be written but the folder takes no new entries, so save must write the
    // existing file in place.
    if (!permissionsBind(scratch.folder()))
        GTEST_SKIP() << "permission bits do not stop this process (running as root)";
    std::string error;
    ASSERT_TRUE(profile.save(&error)) << error;
    EXPECT_EQ(readBytes(scratch.file()), "[Boot]\r\nSplitterPos=400\r\n");
}

// With both the file and the folder locked, save fails and the file keeps its old bytes.
TEST_F(ReadOnlyFolder, readOnlyFileFailsAndStaysWhole) {
    ProfileFile profile(scratch.file());
    profile.writeInteger("Boot", "SplitterPos", 400);
    fs::permissions(scratch.file(), fs::perms::owner_read);
    lockFolder();
    std::string error;
    EXPECT_FALSE(profile.save(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readBytes(scratch.file()), "[Boot]\r\nSplitterPos=300\r\n");
}

// The file does not exist and the folder takes no new entries, so save fails with EACCES and
// creates nothing.
TEST_F(ReadOnlyFolder, missingFileCannotBeCreated) {
    ProfileFile profile(scratch.folder() / "new.ini");
    profile.writeInteger("Boot", "SplitterPos", 400);
    lockFolder();
    if (!permissionsBind(scratch.folder()))
        GTEST_SKIP() << "permission bits do not stop this process (running as root)";
    std::string error;
    EXPECT_FALSE(profile.save(&error));
    EXPECT_EQ(error, std::system_category().message(EACCES));
    EXPECT_FALSE(fs::exists(scratch.folder() / "new.ini"));
}

TEST(ProfileFileParse, parsesIntegersWithoutTouchingTheResultOnFailure) {
    int value = 42;
    // parseInteger is static and leaves the output alone when it fails; on success it trims
    // blanks, as " 0x7fffffff " shows.
    EXPECT_FALSE(ProfileFile::parseInteger("12abc", &value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(ProfileFile::parseInteger(" 0x7fffffff ", &value));
    EXPECT_EQ(value, INT_MAX);
}

} // namespace
