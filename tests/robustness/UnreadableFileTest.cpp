// Files and folders the user may not read. Root reads them anyway, so as root these cases are skipped
// here and CTest runs them again as the user nobody.
#include "ProgramFolder.h"
#include "mainwindow/ContentsTreeView.h"
#include "textfiles/ProfileFile.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class UnreadableFile : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() == 0)
            GTEST_SKIP() << "root reads every file; CTest runs these cases again as an unprivileged user";
        ASSERT_TRUE(folder.isValid());
    }

    ProgramFolder folder;
};

TEST_F(UnreadableFile, catalogueReadsAsADiscWithoutEntries) {
    folder.writeData("CD 2) Закрытый.gdf", catalogueWithEntry(u"Тайна", u"Текст"));
    folder.writeData("CD 1) Открытый.gdf", catalogueWithEntry(u"Игры", u"Текст"));
    fs::permissions(folder.data() / "CD 2) Закрытый.gdf", fs::perms::none);

    const auto form = folder.start();
    EXPECT_EQ(discList(*form), (QStringList{"CD 2) Закрытый", "CD 1) Открытый"}));
    EXPECT_TRUE(topCaptions(*form).isEmpty());
    pickDisc(*form, 1);
    EXPECT_EQ(topCaptions(*form), QStringList{"Игры"});
    search(*form, QStringLiteral("Тайна"));
    EXPECT_TRUE(topCaptions(*form).isEmpty());
}

TEST_F(UnreadableFile, codesDatabaseReadsAsEmpty) {
    folder.writeData("vozez.dat", "<1>Game\r\n<c>\r\ncode\r\n</c>\r\n");
    fs::permissions(folder.data() / "vozez.dat", fs::perms::none);

    const auto form = folder.start();
    EXPECT_TRUE(codesViewOffered(*form));
    EXPECT_TRUE(gameList(*form).isEmpty());
    form->Image_mag2kodClick();
    form->Image_mag2kodClick();
}

TEST_F(UnreadableFile, dataFolderListsNothing) {
    folder.writeData("CD 1) Диск.gdf", catalogueWithEntry(u"Игры", u"Текст"));
    fs::permissions(folder.data(), fs::perms::none);

    const auto form = folder.start();
    EXPECT_TRUE(discList(*form).isEmpty());
    EXPECT_FALSE(codesViewOffered(*form));
}

TEST_F(UnreadableFile, settingsFileGivesDefaultsAndIsNotOverwritten) {
    const std::string user = "[Boot]\r\nSplitterPos=300\r\nFind1=Doom\r\n";
    folder.writeSettings(user);
    fs::permissions(folder.settings(), fs::perms::none);

    const auto form = folder.start();
    EXPECT_EQ(form->ComboBox2->count(), 0);
    StandardErrorCapture errors;
    form->close();
    EXPECT_NE(errors.text().find("not saved"), std::string::npos) << errors.text();
    fs::permissions(folder.settings(), fs::perms::owner_read);
    EXPECT_EQ(folder.readSettings(), user);
}

} // namespace
