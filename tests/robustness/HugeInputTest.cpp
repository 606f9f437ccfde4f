// Inputs far larger than any real one: a 100 MB line, a 100 MB settings file and 10,000 discs. The
// program reads them in one go, without copies, and stays usable.
#include "mainwindow/ContentsTreeView.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "platform/ProfileFile.h"
#include "ProgramFolder.h"
#include "codes/CodesFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeView>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t HundredMegabytes = 100u * 1024 * 1024;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How much the process's peak memory grows, in bytes, while the window starts on the folder.
long long peakGrowthOfStart(const ProgramFolder& folder, std::unique_ptr<TForm1>* form) {
    resetPeakMemory();
    const long before = memoryKb("VmRSS");
    *form = folder.start();
    return (memoryKb("VmHWM") - before) * 1024LL;
}

TEST(HugeInput, catalogueOf100MegabytesOnOneLineCostsAboutItsSize) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("CD 1) Диск.gdf", catalogueWithEntry(u"Игры", u"Текст"));
    folder.writeData("CD 2) Огромный.gdf", std::string(HundredMegabytes, 'x'));

    std::unique_ptr<TForm1> form;
    const long long growth = peakGrowthOfStart(folder, &form);
    std::printf("100 MB one-line catalogue: peak memory grew by %lld MB\n", growth >> 20);
    EXPECT_LT(growth, static_cast<long long>(HundredMegabytes) * 5 / 4 + (32LL << 20));
    EXPECT_EQ(discList(*form), (QStringList{"CD 2) Огромный", "CD 1) Диск"}));
    EXPECT_TRUE(topCaptions(*form).isEmpty());
    pickDisc(*form, 1);
    EXPECT_EQ(topCaptions(*form), QStringList{"Игры"});
    search(*form, QStringLiteral("xxxx"));
    EXPECT_TRUE(topCaptions(*form).isEmpty());
}

TEST(HugeInput, codesDatabaseOf100MegabytesOnOneLineGivesNoGames) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("vozez.dat", std::string(HundredMegabytes, 'x'));

    std::unique_ptr<TForm1> form;
    const long long growth = peakGrowthOfStart(folder, &form);
    std::printf("100 MB one-line codes database: peak memory grew by %lld MB\n", growth >> 20);
    EXPECT_LT(growth, static_cast<long long>(HundredMegabytes) * 5 / 4 + (32LL << 20));
    EXPECT_TRUE(codesViewOffered(*form));
    EXPECT_TRUE(gameList(*form).isEmpty());
    form->Image_mag2kodClick();
    form->Image_mag2kodClick();
}

TEST(HugeInput, settingsFileOf100MegabytesIsReadAndKeptWhole) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::string head = "[Boot]\r\nSplitterPos=300\r\nFind1=Doom\r\n";
    std::string filler = "[Filler]\r\n";
    for (int line = 0; filler.size() < HundredMegabytes; ++line)
        filler += "Line" + std::to_string(line) + "=" + std::string(1024 * 1024, 'v') + "\r\n";
    folder.writeSettings(head + filler);

    const auto start = std::chrono::steady_clock::now();
    auto form = folder.start();
    EXPECT_EQ(form->TreeView1->width(), 300);
    EXPECT_EQ(form->ComboBox2->count(), 1);
    form->close();
    form.reset();
    std::printf("100 MB settings file: started and closed in %.1f s\n", secondsSince(start));

    const std::string saved = folder.readSettings();
    const std::size_t at = saved.find("[Filler]\r\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(saved.compare(at, filler.size(), filler), 0);
    const ProfileFile settings(folder.settings());
    EXPECT_EQ(settings.readInteger("Boot", "SplitterPos", -1), 300);
    EXPECT_EQ(settings.readString("Boot", "Find1", ""), "Doom");
    EXPECT_EQ(settings.readInteger("VOZez", "SplitterPos", -1), 200);
}

TEST(HugeInput, tenThousandDiscsAreListedNewestFirstAndSearched) {
    constexpr int Discs = 10000;
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    for (int disc = 1; disc <= Discs; ++disc) {
        const std::u16string number = QString::number(disc).toStdU16String();
        folder.writeData("CD " + std::to_string(disc) + ") Диск.gdf",
                         catalogueWithEntry(u"Игра " + number, u"Статья " + number));
    }

    auto start = std::chrono::steady_clock::now();
    const auto form = folder.start();
    std::printf("10,000 discs: started in %.1f s\n", secondsSince(start));
    ASSERT_EQ(form->ComboBox1->count(), Discs);
    EXPECT_EQ(form->ComboBox1->itemText(0), "CD 10000) Диск");
    EXPECT_EQ(form->ComboBox1->itemText(Discs - 1), "CD 1) Диск");
    EXPECT_EQ(topCaptions(*form), QStringList{"Игра 10000"});

    start = std::chrono::steady_clock::now();
    form->CheckBox2->setChecked(true);
    EXPECT_EQ(topCaptions(*form).size(), Discs);
    form->CheckBox2->setChecked(false);
    search(*form, QStringLiteral("Игра 9999"));
    EXPECT_EQ(topCaptions(*form), QStringList{"CD 9999) Диск"});
    pickDisc(*form, Discs - 1);
    EXPECT_EQ(topCaptions(*form), QStringList{"Игра 1"});
    std::printf("10,000 discs: all discs, a search and a disc switch in %.1f s\n", secondsSince(start));
}

} // namespace
