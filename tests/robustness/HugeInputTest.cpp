// Inputs far larger than any real one: a 100 MB line, a 100 MB settings file and 10,000 discs. The
// program reads them in one go, without copies, and stays usable.
#include "ClipboardTexts.h"
#include "ProgramFolder.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"
#include "textfiles/ProfileFile.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/TextCodec.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// 100 MiB, that is 104,857,600 bytes: the size of the one-line catalogue, of the one-line codes
// database and of the filler section in the settings file.
constexpr std::size_t HundredMegabytes = 100u * 1024 * 1024;

// Uses the monotonic clock, so a wall-clock change during a long start-up cannot skew the printed
// timings.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How much the process's peak memory grows, in bytes, while the window starts on the folder.
long long peakGrowthOfStart(const ProgramFolder& folder, std::unique_ptr<TForm1>* form) {
    // The high-water mark is cleared first, so VmHWM read afterwards covers only the start. Growth
    // is that peak minus the resident size before, in kB times 1024. For example, 50,000 kB before
    // and a VmHWM of 160,000 kB give 112,640,000 bytes.
    resetPeakMemory();
    const long before = memoryKb("VmRSS");
    *form = folder.start();
    return (memoryKb("VmHWM") - before) * 1024LL;
}

// The 100 MB disc is numbered 2, so it is listed first and is the disc shown at start. Its single
// line of 'x' gives no entries, while the small disc still gives its one entry.
TEST(HugeInput, catalogueOf100MegabytesOnOneLineCostsAboutItsSize) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("CD 1) Диск.gdf", catalogueWithEntry(u"Игры", u"Текст"));
    folder.writeData("CD 2) Огромный.gdf", std::string(HundredMegabytes, 'x'));

    std::unique_ptr<TForm1> form;
    const long long growth = peakGrowthOfStart(folder, &form);
    std::printf("100 MB one-line catalogue: peak memory grew by %lld MB\n", growth >> 20);
    // The bound is 131,072,000 + 33,554,432 = 164,626,432 bytes. That leaves room for one copy of
    // the file plus a quarter and 32 MiB of overhead, but not for two copies.
    EXPECT_LT(growth, static_cast<long long>(HundredMegabytes) * 5 / 4 + (32LL << 20));
    EXPECT_EQ(discList(*form), (QStringList{"CD 2) Огромный", "CD 1) Диск"}));
    // Index 0, the huge disc, is current at start, and its tagless line yields no top-level nodes.
    EXPECT_TRUE(topCaptions(*form).isEmpty());
    pickDisc(*form, 1);
    EXPECT_EQ(topCaptions(*form), QStringList{"Игры"});
    // The phrase occurs only in the huge file's bytes, and the test expects no results from it.
    search(*form, QStringLiteral("xxxx"));
    EXPECT_TRUE(topCaptions(*form).isEmpty());
}

// A codes database that is one line with no tags: the codes button must still be offered, and the
// game list must be empty.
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
    // Two presses of the codes button with no games in the list; the test only requires that
    // neither fails or hangs.
    form->Image_mag2kodClick();
    form->Image_mag2kodClick();
}

// The head holds real keys and the filler is 1 MiB lines. The loop stops once the filler reaches
// 100 MiB, which takes exactly 100 lines (Line0 to Line99), since 99 lines come to about 103.8 MB.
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
    // SplitterPos=300 from [Boot] must set the tree's width, and Find1 must add one entry to the
    // search box's history.
    EXPECT_EQ(form->TreeView1->width(), 300);
    EXPECT_EQ(form->ComboBox2->count(), 1);
    // The form is closed and destroyed before the file is read back, so the settings it writes on
    // closing are already on disk.
    form->close();
    form.reset();
    std::printf("100 MB settings file: started and closed in %.1f s\n", secondsSince(start));

    const std::string saved = folder.readSettings();
    const std::size_t at = saved.find("[Filler]\r\n");
    ASSERT_NE(at, std::string::npos);
    // The foreign section must come back byte for byte, wherever the program placed it in the
    // saved file.
    EXPECT_EQ(saved.compare(at, filler.size(), filler), 0);
    const ProfileFile settings(folder.settings());
    EXPECT_EQ(settings.readInteger("Boot", "SplitterPos", -1), 300);
    EXPECT_EQ(settings.readString("Boot", "Find1", ""), "Doom");
    // This key is absent from the written file, so 200 can only come from what the program itself
    // saved.
    EXPECT_EQ(settings.readInteger("VOZez", "SplitterPos", -1), 200);
}

// The discs must be ordered by number, not by text: descending text order would put "CD 9999)
// Диск" above "CD 10000) Диск".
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
    // Only the current disc's tree is shown, and the newest disc is current at start.
    EXPECT_EQ(topCaptions(*form), QStringList{"Игра 10000"});

    start = std::chrono::steady_clock::now();
    form->CheckBox2->setChecked(true);
    // With all discs shown, the tree has one top-level node per disc.
    EXPECT_EQ(topCaptions(*form).size(), Discs);
    form->CheckBox2->setChecked(false);
    // No other game name begins with "Игра 9999", because the numbers stop at 10000. The result is
    // grouped under the disc's name.
    search(*form, QStringLiteral("Игра 9999"));
    EXPECT_EQ(topCaptions(*form), QStringList{"CD 9999) Диск"});
    // The last index, 9999, is the oldest disc, "CD 1) Диск".
    pickDisc(*form, Discs - 1);
    EXPECT_EQ(topCaptions(*form), QStringList{"Игра 1"});
    std::printf("10,000 discs: all discs, a search and a disc switch in %.1f s\n", secondsSince(start));
}

constexpr std::size_t Megabyte = 1024 * 1024;

// Windows-1251 small letters, with a blank after every ninth when asked.
std::string lettersOf(std::size_t size, bool blanks) {
    // In Windows-1251, bytes 0xE0 to 0xFF are the 32 small Cyrillic letters. With blanks,
    // positions 8, 17, 26 and so on stay ' ', giving words of eight letters.
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        if (!blanks || i % 9 != 8)
            text[i] = static_cast<char>(0xE0 + i % 32);
    return text;
}

std::unique_ptr<TForm1> shownWindow(const ProgramFolder& folder) {
    auto form = folder.start();
    // The window gets a real size and is exposed, so layout and painting run the way they do for a
    // user.
    form->resize(800, 600);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

QString statusLine(const TForm1& form) {
    return form.statusLine().text();
}

// What the pane's own copy of the whole article puts on the clipboard: the plain text and the text of
// the formatted copy.
std::pair<QString, QString> copyWholeArticle(TForm1& form) {
    form.RichEdit1->selectAll();
    // The clipboard is cleared first, so stale content left over from earlier cannot make the
    // comparison pass.
    QApplication::clipboard()->clear();
    form.N1Click();
    return clipboardTexts();
}

// A line of a megabyte, with blanks and without: the pane shows it whole, and copies it whole.
TEST(HugeInput, articleLineOfAMegabyteIsShownAndCopiedWhole) {
    for (const bool blanks : {true, false}) {
        // The run with blanks gives the layout places to wrap; the run without blanks forces one
        // unbroken word a megabyte long.
        SCOPED_TRACE(blanks ? "with blanks" : "without blanks");
        const std::string line = lettersOf(Megabyte, blanks);
        ProgramFolder folder;
        ASSERT_TRUE(folder.isValid());
        folder.writeData("CD 1) Диск.gdf",
                         cp(u"<1>Длинная\r\n<c>\r\n") + "<b>" + line + "</b>" + cp(u"\r\nконец\r\n</c>\r\n"));
        const auto form = shownWindow(folder);
        ASSERT_TRUE(selectNode(*form, QStringLiteral("Длинная")));
        // The pane fills in steps from the event loop, so the test waits up to 120 s for the whole
        // text to arrive.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->RichEdit1->isWhole(); }, 120000));
        // The <b> tags become formatting and the CRLFs become '\n'. The <c> lines are markup and
        // do not appear.
        const QString expected = fromCp1251(line) + QStringLiteral("\nконец");
        EXPECT_TRUE(form->RichEdit1->plainText() == expected);
        const auto [plain, formatted] = copyWholeArticle(*form);
        // Sizes are compared first so that a failure reports two lengths. The EXPECT_TRUE checks
        // that follow avoid printing megabyte strings.
        EXPECT_EQ(plain.size(), expected.size());
        EXPECT_TRUE(plain == expected);
        EXPECT_TRUE(formatted == expected);
        EXPECT_EQ(statusLine(*form), QStringLiteral("Длинная \\ "));
        // What a screen reader reads: the same text, its offsets those of the text.
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(form->RichEdit1);
        ASSERT_TRUE(pane != nullptr && pane->textInterface() != nullptr);
        EXPECT_TRUE(pane->text(QAccessible::Value) == expected);
        EXPECT_EQ(pane->textInterface()->characterCount(), expected.size());
        // 1,048,576 is the index of the '\n' after the line. The 11 characters from lineEnd - 5
        // span the last five letters, the newline and the first five letters of "конец".
        const int lineEnd = static_cast<int>(Megabyte);
        EXPECT_TRUE(pane->textInterface()->text(lineEnd - 5, lineEnd + 6) == expected.mid(lineEnd - 5, 11));
    }
}

// An article of many megabytes in ordinary lines goes into the pane whole, a screen at once and the rest
// while the window answers.
TEST(HugeInput, articleOfManyMegabytesIsShownWhole) {
    std::string article;
    // Each line is about 100 bytes, so the article comes to roughly 42,000 lines.
    for (int line = 0; article.size() < 4 * Megabyte; ++line)
        article += "Line " + std::to_string(line) + " " + lettersOf(90, true) + "\r\n";
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("CD 1) Диск.gdf", cp(u"<1>Большая\r\n<c>\r\n") + article + "</c>\r\n");
    const auto form = shownWindow(folder);
    ASSERT_TRUE(selectNode(*form, QStringLiteral("Большая")));
    // Right after the selection only the first screen is in the pane; the rest arrives later.
    EXPECT_FALSE(form->RichEdit1->isWhole()) << "the rest follows from the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->RichEdit1->isWhole(); }, 120000));
    QString expected = fromCp1251(article);
    // The article ends in a CRLF just before </c>, and the pane drops that final newline.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    expected.chop(1);
    EXPECT_TRUE(form->RichEdit1->plainText() == expected);
}

// Names of a megabyte: whole in the tree, the status line, the copy, the game list, the codes view's
// status line and the filter box.
TEST(HugeInput, namesOfAMegabyteStayWholeEverywhere) {
    // The name has no blanks, so nothing can wrap or split it anywhere it is shown.
    const std::string name = cp(u"Имя") + lettersOf(Megabyte, false);
    const QString caption = fromCp1251(name);
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("CD 1) Диск.gdf", "<1>" + name + "\r\n<c>\r\n" + cp(u"статья") + "\r\n</c>\r\n");
    // The first game shares the megabyte name and has a megabyte of text; the second game is
    // short, so switching between them has a target.
    folder.writeData("vozez.dat", "<1>" + name + "\r\n<c>\r\n" + lettersOf(Megabyte, false) + "\r\n</c>\r\n" +
                                      cp(u"<1>Вторая\r\n<c>\r\nкод\r\n</c>\r\n"));
    const auto form = shownWindow(folder);
    EXPECT_TRUE(topCaptions(*form) == QStringList{caption});
    ASSERT_TRUE(selectNode(*form, caption));
    EXPECT_TRUE(statusLine(*form) == caption + QStringLiteral(" \\ "));
    EXPECT_TRUE(form->mxStatusBar1->accessibleName() == statusLine(*form));
    // The accessible text of the current tree row must keep the name's full length.
    EXPECT_EQ(form->TreeView1->currentIndex().data(Qt::AccessibleTextRole).toString().size(), caption.size());
    QApplication::clipboard()->clear();
    // The node's caption is copied, and must reach the clipboard whole.
    form->N2Click();
    EXPECT_TRUE(QApplication::clipboard()->text() == caption);
    // Rendering the whole window must succeed with a megabyte name in the tree and in the status
    // bar.
    EXPECT_FALSE(form->grab().isNull());

    form->Image_mag2kodClick();
    TFrame_VOZez& frame = *form->Frame_VOZez1;
    EXPECT_TRUE(gameList(*form) == (QStringList{caption, QStringLiteral("Вторая")}));
    EXPECT_TRUE(statusLine(*form) == caption);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.RichEdit1->isWhole(); }, 120000));
    EXPECT_TRUE(frame.RichEdit1->plainText() == fromCp1251(lettersOf(Megabyte, false)));
    // Typing mode, another game, then the first one chosen with the mouse: its name goes into the box.
    frame.Edit1Click();
    frame.ListBox1->setFocus(); // as a click on the list gives it
    frame.ListBox1->setCurrentRow(1);
    frame.ListBox1->setCurrentRow(0);
    frame.raiseListBox1MouseUp();
    // On failure only the box's length is printed, not a megabyte of text.
    EXPECT_TRUE(frame.Edit1->text() == caption) << frame.Edit1->text().size();
    EXPECT_FALSE(form->grab().isNull());
}

// A node four levels deep whose names are each 100 KB: the status line holds the whole path.
TEST(HugeInput, statusPathOfLongNamesIsWhole) {
    std::string levels;
    QString path;
    for (int level = 1; level <= 4; ++level) {
        // Odd levels have no blanks and even levels do. The digit prefix keeps each level's name
        // distinct.
        const std::string name = std::to_string(level) + lettersOf(100 * 1024, level % 2 == 0);
        levels += "<" + std::to_string(level) + ">" + name + "\r\n";
        path += fromCp1251(name) + QStringLiteral(" \\ ");
    }
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("CD 1) Диск.gdf", levels + "<c>\r\narticle\r\n</c>\r\n");
    const auto form = shownWindow(folder);
    QModelIndex node = form->TreeView1->model()->index(0, 0);
    // Following the first child down reaches the leaf at the fourth level.
    while (form->TreeView1->model()->rowCount(node) > 0)
        node = form->TreeView1->model()->index(0, 0, node);
    form->TreeView1->setCurrentIndex(node);
    EXPECT_TRUE(statusLine(*form) == path);
    EXPECT_EQ(form->RichEdit1->plainText(), QStringLiteral("article"));
    EXPECT_FALSE(form->grab().isNull());
}

// 100,000 entries under one parent: all of them in the tree, in order, the last one selectable.
TEST(HugeInput, hundredThousandEntriesUnderOneParent) {
    // 100,000 second-level entries under a single first-level parent.
    std::string catalogue = "<1>Parent\r\n";
    for (int i = 0; i < 100000; ++i)
        catalogue +=
            "<2>Entry " + std::to_string(i) + "\r\n<c>\r\narticle " + std::to_string(i) + "\r\n</c>\r\n";
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeData("CD 1) Диск.gdf", catalogue);
    const auto form = shownWindow(folder);
    ASSERT_EQ(topCaptions(*form), QStringList{"Parent"});
    const QModelIndex parent = form->TreeView1->model()->index(0, 0);
    ASSERT_EQ(form->TreeView1->model()->rowCount(parent), 100000);
    form->TreeView1->expand(parent);
    // Row 99999 is the last child. Selecting it must give its full path and its own article.
    const QModelIndex last = form->TreeView1->model()->index(99999, 0, parent);
    EXPECT_EQ(last.data().toString(), "Entry 99999");
    form->TreeView1->setCurrentIndex(last);
    EXPECT_EQ(statusLine(*form), "Parent \\ Entry 99999 \\ ");
    EXPECT_EQ(form->RichEdit1->plainText(), "article 99999");
}

} // namespace
