// Catalogue files and the codes database changed, cut short or deleted while the program runs: it read
// them at start-up and keeps showing what it read.
#include "ProgramFolder.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Each test starts the program on two discs and a codes database, then alters the files on disk.
// The program must still show only what it read at start.
class LiveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Disc 2 has the higher number, so it is listed first, at index 0.
        folder.writeData("CD 2) Новый.gdf", catalogueWithEntry(u"Квейк", u"Старая статья"));
        folder.writeData("CD 1) Старый.gdf", catalogueWithEntry(u"Дум", u"Про ад"));
        folder.writeData("vozez.dat", "<1>Game\r\n<c>\r\n<b>IDDQD</b>\r\n</c>\r\n");
        form = folder.start();
    }

    // Looks at everything the program read: both discs, the all-discs tree, a search and the codes.
    void expectWhatWasRead() {
        pickDisc(*form, 0);
        EXPECT_EQ(topCaptions(*form), QStringList{"Квейк"});
        ASSERT_TRUE(selectNode(*form, "Квейк"));
        EXPECT_EQ(articleText(*form), "Старая статья");
        pickDisc(*form, 1);
        EXPECT_EQ(topCaptions(*form), QStringList{"Дум"});
        ASSERT_TRUE(selectNode(*form, "Дум"));
        EXPECT_EQ(articleText(*form), "Про ад");

        form->CheckBox2->setChecked(true);
        EXPECT_EQ(topCaptions(*form), (QStringList{"CD 2) Новый", "CD 1) Старый"}));
        form->CheckBox2->setChecked(false);

        // Only disc 2's article contains "статья"; "Про ад" does not.
        search(*form, QStringLiteral("статья"));
        EXPECT_EQ(topCaptions(*form), QStringList{"CD 2) Новый"});
        // This word exists only in the rewritten files, so a hit would mean the search read the
        // disk again.
        search(*form, QStringLiteral("Переписано"));
        EXPECT_TRUE(topCaptions(*form).isEmpty());

        form->Image_mag2kodClick();
        EXPECT_EQ(gameList(*form), QStringList{"Game"});
        EXPECT_EQ(form->Frame_VOZez1->RichEdit1->toPlainText(), "IDDQD");
        form->Image_mag2kodClick();
    }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
};

TEST_F(LiveFiles, rewrittenFilesDoNotChangeWhatIsShown) {
    folder.writeData("CD 2) Новый.gdf", catalogueWithEntry(u"Переписано", u"Переписано"));
    // Disc 1 becomes 100,000 bytes of tagless text.
    folder.writeData("CD 1) Старый.gdf", std::string(100000, 'x'));
    folder.writeData("vozez.dat", "<1>Other\r\n<c>\r\nnothing\r\n</c>\r\n");
    expectWhatWasRead();
}

TEST_F(LiveFiles, filesCutShortDoNotChangeWhatIsShown) {
    fs::resize_file(folder.data() / "CD 2) Новый.gdf", 0);
    // Five bytes, enough to cut the first tag line short.
    fs::resize_file(folder.data() / "CD 1) Старый.gdf", 5);
    fs::resize_file(folder.data() / "vozez.dat", 0);
    expectWhatWasRead();
}

TEST_F(LiveFiles, deletedDataFolderDoesNotChangeWhatIsShown) {
    fs::remove_all(folder.data());
    expectWhatWasRead();
    form->close();
    // Closing must still save the settings, even though the data folder is gone.
    EXPECT_TRUE(fs::exists(folder.settings()));
}

TEST_F(LiveFiles, dataFolderReplacedByAFileDoesNotChangeWhatIsShown) {
    fs::remove_all(folder.data());
    // A plain file now occupies the data folder's path.
    writeFile(folder.data(), "not a folder");
    expectWhatWasRead();
}

} // namespace
