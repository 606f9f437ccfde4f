/*
 * Tests listCatalogueFiles and readWholeFile, each in a fresh QTemporaryDir. The listing tests
 * check which directory entries count as catalogue files, how their names turn into Windows-1251
 * disc names, and in what order they come. The reading tests check that a file's bytes come back
 * exactly, and that anything that cannot be read gives an empty string.
 */
#include "textfiles/DataFolder.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

class DataFolder : public ::testing::Test {
protected:
    // Qt cannot remove a file whose name is not UTF-8, so the folder's contents go first.
    void TearDown() override {
        std::error_code error;
        // The error_code overload keeps a failure from throwing out of TearDown. It runs before
        // dir_ is destroyed, so QTemporaryDir finds the folder already empty.
        fs::remove_all(folder(), error);
    }

    fs::path folder() const { return dir_.path().toStdString(); }

    // Collects only the disc names, in the order listCatalogueFiles returns them.
    std::vector<std::string> discNames(const fs::path& where) const {
        std::vector<std::string> names;
        for (const CatalogueFile& file : listCatalogueFiles(where))
            names.push_back(file.discName);
        return names;
    }

private:
    QTemporaryDir dir_;
};

TEST_F(DataFolder, listsOnlyVisibleRegularCatalogueFilesInByteOrder) {
    writeBytes(folder() / "b.gdf", "b");
    writeBytes(folder() / "a.gdf", "a");
    writeBytes(folder() / "B.GDF", "B");
    writeBytes(folder() / "C.Gdf", "C");
    writeBytes(folder() / ".hidden.gdf", "hidden");
    writeBytes(folder() / "notes.txt", "notes");
    writeBytes(folder() / "gdf", "no dot");
    writeBytes(folder() / ".gdf", "no name");
    writeBytes(folder() / "archive.gdf.bak", "backup");
    fs::create_directory(folder() / "x.gdf");
    fs::create_symlink(folder() / "absent", folder() / "dangling.gdf");
    fs::create_symlink(folder() / "loop.gdf", folder() / "loop.gdf");
    fs::create_symlink(folder() / "a.gdf", folder() / "linked.gdf");

    const std::vector<CatalogueFile> files = listCatalogueFiles(folder());
    std::vector<std::string> names;
    for (const CatalogueFile& file : files)
        names.push_back(file.discName);
    // The extension matches in any case and is dropped. Byte order puts capitals first, so "B" and
    // "C" come before "a". Hidden names, other extensions, a bare ".gdf", a directory, and
    // dangling or looping links are left out. A link to a regular file stays, under the link's own
    // name.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "a", "b", "linked"}));
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files[0].path, folder() / "B.GDF");
    // The listed path is the link itself, and reading it goes through to the target's bytes.
    EXPECT_EQ(files[4].path, folder() / "linked.gdf");
    EXPECT_EQ(readWholeFile(files[4].path), "a");
}

TEST_F(DataFolder, turnsFileNamesIntoWindows1251DiscNames) {
    // "ГМ 57) Май" in UTF-8, as Linux names it.
    writeBytes(folder() / "\xD0\x93\xD0\x9C 57) \xD0\x9C\xD0\xB0\xD0\xB9.gdf", "utf8");
    // "ГМ 58) Июнь" copied raw from an old disc: Windows-1251 bytes, not UTF-8.
    writeBytes(folder() / "\xC3\xCC 58) \xC8\xFE\xED\xFC.gdf", "raw");
    // A name with a character the code page lacks.
    writeBytes(folder() / "\xE2\x82\xAC\xE4\xB8\xAD.gdf", "euro and ideograph");

    // The order follows the file names' bytes, not the disc names': the raw name starts with 0xC3,
    // the UTF-8 one with 0xD0 and the last with 0xE2. So "58" comes before "57" even though its
    // disc name sorts later. The UTF-8 name is converted to the code page, and the raw one is kept
    // as it is. The last name's first character has byte 0x88, and its second has none, so it
    // becomes '?'.
    EXPECT_EQ(discNames(folder()), (std::vector<std::string>{
                                       "\xC3\xCC 58) \xC8\xFE\xED\xFC",
                                       "\xC3\xCC 57) \xCC\xE0\xE9",
                                       "\x88?",
                                   }));
}

TEST_F(DataFolder, listsNothingWhereThereIsNoFolder) {
    // A missing path, a regular file, a path under a file, and an empty path all list nothing.
    EXPECT_TRUE(listCatalogueFiles(folder() / "absent").empty());
    writeBytes(folder() / "plain.gdf", "catalogue");
    EXPECT_TRUE(listCatalogueFiles(folder() / "plain.gdf").empty());
    EXPECT_TRUE(listCatalogueFiles(folder() / "plain.gdf" / "data").empty());
    EXPECT_TRUE(listCatalogueFiles("").empty());
}

TEST_F(DataFolder, listsThousandsOfFiles) {
    for (int i = 0; i < 3000; ++i)
        writeBytes(folder() / ("disc" + std::to_string(i) + (i % 2 ? ".gdf" : ".txt")), "");
    const std::vector<std::string> names = discNames(folder());
    ASSERT_EQ(names.size(), 1500u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // "disc1" is a prefix of every other odd name that starts with 1, so it is the smallest in
    // byte order.
    EXPECT_EQ(names.front(), "disc1");
}

TEST_F(DataFolder, readsWholeFilesByteForByte) {
    // The s suffix keeps the embedded NUL. The data also holds CR, high bytes and a long tail, so
    // any text-mode change or cut-off would show.
    const std::string bytes = "line one\r\n\0\xFF\x98 line two\n"s + std::string(200000, 'x');
    writeBytes(folder() / "catalogue.gdf", bytes);
    EXPECT_EQ(readWholeFile(folder() / "catalogue.gdf"), bytes);
    writeBytes(folder() / "empty.gdf", "");
    EXPECT_EQ(readWholeFile(folder() / "empty.gdf"), "");
}

TEST_F(DataFolder, readsFilesWhoseSizeTheSystemDoesNotKnow) {
    // Files under /proc report a size of 0 but have text.
    const std::string status = readWholeFile("/proc/self/status");
    EXPECT_NE(status.find("Name:"), std::string::npos);
}

TEST_F(DataFolder, readsNothingFromWhatIsNotAReadableFile) {
    EXPECT_EQ(readWholeFile(folder()), "");
    EXPECT_EQ(readWholeFile(folder() / "absent.gdf"), "");
    // A FIFO with no writer: readWholeFile must give empty instead of waiting for a writer.
    ASSERT_EQ(::mkfifo((folder() / "pipe.gdf").c_str(), 0600), 0);
    EXPECT_EQ(readWholeFile(folder() / "pipe.gdf"), "");

    writeBytes(folder() / "locked.gdf", "secret");
    fs::permissions(folder() / "locked.gdf", fs::perms::none);
    // If the file still opens, permission bits do not bind this process, and the test is skipped.
    const int fd = ::open((folder() / "locked.gdf").c_str(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
        GTEST_SKIP() << "this process reads files whatever their permission bits (running as root)";
    }
    EXPECT_EQ(readWholeFile(folder() / "locked.gdf"), "");
}

} // namespace
