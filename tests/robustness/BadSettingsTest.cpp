// The settings file in every bad shape: the program starts with what it can read, and closing never
// loses the user's settings; when the file cannot be written the old one stays whole and the program
// says so on standard error.
#include "ProgramFolder.h"
#include "mainwindow/ContentsTreeView.h"
#include "textfiles/ProfileFile.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QComboBox>
#include <QTreeView>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// ComboBox2's items in order, compared with Find1, Find2 and so on.
QStringList history(const TForm1& form) {
    QStringList items;
    for (int i = 0; i < form.ComboBox2->count(); ++i)
        items << form.ComboBox2->itemText(i);
    return items;
}

// The fixed seed gives the same bytes on every run, so a failure repeats; & 0xFF keeps the low
// byte of each 32-bit draw.
std::string garbage(std::size_t size) {
    std::mt19937 random(20240101);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

struct SettingsCase {
    const char* name;
    std::string bytes;
    int treeWidth;
    QStringList history;
    std::vector<std::string> kept; // lines of the user's own that must survive closing
};

// In nulBytes, the s suffixes keep the NULs: "3\0" "00" is not read as 300, so the width stays
// 200, while Find1 keeps its NUL. In byte1AInTheMiddle, Find1=x after the 1A is still read, and
// the 1A line itself must survive closing. In the long-history case each 5000-byte value is read
// back cut to 2047 characters.
const SettingsCase Cases[] = {
    {"emptyFile", "", 200, {}, {}},
    {"onlyAByteOrderMark", "\xEF\xBB\xBF", 200, {}, {}},
    {"byteOrderMarkBeforeTheFirstSection",
     "\xEF\xBB\xBF[Boot]\r\nSplitterPos=300\r\n[Other]\r\nkeep=me\r\n",
     300,
     {},
     {"[Other]", "keep=me"}},
    {"nulBytes",
     "[Boot]\r\nSplitterPos=3\0"s
     "00\r\nFind1=a\0b\r\n[Other]\r\nkeep=\0me\r\n"s,
     200,
     {QString("a") + QChar(0) + "b"},
     {"[Other]", "keep=\0me"s}},
    {"byte1AInTheMiddle",
     "[Boot]\r\nSplitterPos=300\r\n\x1A\r\nFind1=x\r\n[Other]\r\nkeep=me",
     300,
     {"x"},
     {"\x1A", "[Other]", "keep=me"}},
    {"binaryGarbage", garbage(64 * 1024), 200, {}, {}},
    {"historyEntriesOf5000Characters",
     "[Boot]\r\nFind1=" + std::string(5000, '\xFF') + "\r\nFind2=" + std::string(5000, 'a') +
         "\r\n[Other]\r\nkeep=me\r\n",
     200,
     {QString(2047, QChar(0x044F)), QString(2047, QChar('a'))},
     {"[Other]", "keep=me"}},
};

void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << c.name;
}

class BadSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(BadSettings, startsWithWhatItCanReadAndKeepsTheRestOnClose) {
    const SettingsCase& c = GetParam();
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("CD 1) Диск.gdf", catalogueWithEntry(u"Игры", u"Текст"));
    folder.writeSettings(c.bytes);

    auto form = folder.start();
    EXPECT_EQ(form->TreeView1->width(), c.treeWidth);
    EXPECT_EQ(history(*form), c.history);
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(topCaptions(*form), QStringList{"Игры"});
    {
        StandardErrorCapture errors;
        form->close();
        EXPECT_EQ(errors.text(), "");
    }
    form.reset();

    const std::string saved = folder.readSettings();
    // Kept lines are searched for in the raw bytes, so the user's other sections must survive byte
    // for byte, NULs and 1A included.
    for (const std::string& line : c.kept)
        EXPECT_NE(saved.find(line), std::string::npos) << "lost: " << line;
    const ProfileFile settings(folder.settings());
    EXPECT_EQ(settings.readInteger("Boot", "SplitterPos", -1), c.treeWidth);
    EXPECT_EQ(settings.readInteger("Boot", "Maximized", -1), 0);
    for (int n = 1; n <= c.history.size(); ++n)
        EXPECT_EQ(settings.readString("Boot", "Find" + std::to_string(n), "-"),
                  cp(c.history[n - 1].toStdU16String()));

    // The program reads what it wrote.
    form = folder.start();
    // Starting again on the saved file must give the same history and width as the first start.
    EXPECT_EQ(history(*form), c.history);
    EXPECT_EQ(form->TreeView1->width(), c.treeWidth);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSettings, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unreadable bytes are kept at the front of the file, and the program's keys are written after
// them rather than replacing them.
TEST(BadSettings, garbageStaysInFrontOfTheKeysWritten) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::string bytes = garbage(64 * 1024);
    folder.writeSettings(bytes);
    folder.start()->close();
    const std::string saved = folder.readSettings();
    EXPECT_TRUE(saved.starts_with(bytes));
    EXPECT_GT(saved.size(), bytes.size());
}

// A file whose last line ends in a CR without its LF (a CR LF cut short, or an editor that wrote CRs
// alone): the CR ends the line, and writing the program's keys after it changes none of the user's.
TEST(BadSettings, carriageReturnEndingTheFileChangesNoValueOnClose) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeSettings("[Other]\nkeep=me\r");
    EXPECT_EQ(ProfileFile(folder.settings()).readString("Other", "keep", ""), "me");
    folder.start()->close();
    EXPECT_EQ(ProfileFile(folder.settings()).readString("Other", "keep", ""), "me");
    // Boot's SplitterPos can be read back, so the program's keys start on new lines after the lone
    // CR instead of running into keep=me.
    EXPECT_EQ(ProfileFile(folder.settings()).readInteger("Boot", "SplitterPos", -1), 200);
}

// Holds Find1=Doom; after startAndClose searches "Quake", a file that was written holds Quake as
// Find2, as checked below.
const std::string UserSettings =
    "[Boot]\r\nSplitterPos=300\r\nFind1=Doom\r\n[Options]\r\nIsNumberInStatusLine=1\r\n";

// Starts and closes the program on the folder; gives what it wrote to standard error.
std::string startAndClose(const ProgramFolder& folder) {
    const auto form = folder.start();
    // The search changes the history, so a successful close would write something different from
    // what is on disk.
    search(*form, QStringLiteral("Quake"));
    // The capture starts after the program is up, so only what closing writes is returned.
    StandardErrorCapture errors;
    form->close();
    return errors.text();
}

TEST(BadSettings, readOnlyFileStaysWholeAndTheFailureIsReported) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeSettings(UserSettings);
    fs::permissions(folder.settings(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const std::string errors = startAndClose(folder);
    EXPECT_NE(errors.find("rodadiva.ini"), std::string::npos) << errors;
    EXPECT_NE(errors.find("not saved"), std::string::npos) << errors;
    EXPECT_EQ(folder.readSettings(), UserSettings);
    // The file's mode is unchanged: the program does not make the file writable to save it.
    EXPECT_EQ(fs::status(folder.settings()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST(BadSettings, readOnlyFolderStillLetsTheFileBeWritten) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeSettings(UserSettings);
    // Only the folder is read-only; the file itself stays writable.
    fs::permissions(folder.settings().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_EQ(startAndClose(folder), "");
    const ProfileFile saved(folder.settings());
    EXPECT_EQ(saved.readString("Boot", "Find2", ""), "Quake");
    EXPECT_EQ(saved.readInteger("Options", "IsNumberInStatusLine", 0), 1);
    // The folder must hold the settings file and nothing else, so no temporary or backup file is
    // left behind.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(folder.settings().parent_path()), fs::directory_iterator()), 1);
}

TEST(BadSettings, readOnlyFileInAReadOnlyFolderStaysWhole) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeSettings(UserSettings);
    fs::permissions(folder.settings(), fs::perms::owner_read);
    fs::permissions(folder.settings().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);

    // With neither the file nor the folder writable, the failure is reported and the bytes stay as
    // they were.
    EXPECT_NE(startAndClose(folder).find("not saved"), std::string::npos);
    EXPECT_EQ(folder.readSettings(), UserSettings);
}

TEST(BadSettings, folderInPlaceOfTheFileIsLeftAlone) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    // A folder sits where the settings file should be, so the program starts with the width of 200
    // and an empty history.
    fs::create_directories(folder.settings());
    writeFile(folder.settings() / "inside", "kept");

    const auto form = folder.start();
    EXPECT_EQ(form->TreeView1->width(), 200);
    EXPECT_EQ(form->ComboBox2->count(), 0);
    StandardErrorCapture errors;
    form->close();
    EXPECT_NE(errors.text().find("not saved"), std::string::npos) << errors.text();
    EXPECT_TRUE(fs::is_directory(folder.settings()));
    EXPECT_EQ(readFile(folder.settings() / "inside"), "kept");
}

TEST(BadSettings, missingConfigurationFolderIsMade) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    // Removing the whole configuration folder leaves closing to make it before writing; the new
    // file holds Quake as Find1.
    fs::remove_all(folder.settings().parent_path());

    EXPECT_EQ(startAndClose(folder), "");
    EXPECT_EQ(ProfileFile(folder.settings()).readString("Boot", "Find1", ""), "Quake");
}

// A write that fails half way (here: the file-size limit, as a full disk would) leaves the old file.
TEST(BadSettings, saveFailingHalfWayLeavesTheOldFileWhole) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    // The old file is over 256 KiB, more than the 64 KiB limit set below, so rewriting it cannot
    // finish.
    const std::string old = UserSettings + "[Filler]\r\n" + std::string(256 * 1024, 'x') + "\r\n";
    folder.writeSettings(old);
    const auto form = folder.start();
    search(*form, QStringLiteral("Quake"));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it makes
    // the write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string errors;
    {
        StandardErrorCapture capture;
        form->close();
        errors = capture.text();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(errors.find("not saved"), std::string::npos) << errors;
    EXPECT_EQ(folder.readSettings(), old);
    // Only the settings file is in the folder: the half-written copy is not left behind.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(folder.settings().parent_path()), fs::directory_iterator()), 1);
}

// A phrase longer than a settings value may be is saved whole and read back to the value's limit.
TEST(BadSettings, longSearchPhraseIsSavedAndReadBackToTheValueLimit) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("CD 1) Диск.gdf", catalogueWithEntry(u"Игры", u"Текст"));
    // 5000 characters, well beyond what a settings value may hold.
    const QString phrase(5000, QChar(0x0436));
    {
        const auto form = folder.start();
        search(*form, phrase);
        EXPECT_EQ(history(*form), QStringList{phrase});
        form->close();
    }
    // The whole phrase is written, one byte per character.
    EXPECT_EQ(ProfileFile(folder.settings()).text().find(std::string(5000, '\xE6')) != std::string::npos,
              true);
    const auto form = folder.start();
    // Reading it back keeps only the first ProfileFile::MaxValueLength characters.
    EXPECT_EQ(history(*form), QStringList{phrase.left(ProfileFile::MaxValueLength)});
}

} // namespace
