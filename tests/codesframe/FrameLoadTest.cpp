/*
 * Tests loading a codes database into the frame and showing what was loaded. The list fills in
 * file order, the first game is selected, and the pane renders the markup as formatting with fixed
 * indents. Empty, nameless or missing input leaves a view that still works. Each test loads
 * through the FrameTest fixture's loadSample or loadBytes, then reads the result back through
 * ListBox1, RichEdit1, games() and gameShown().
 */
#include "FrameHarness.h"
#include "widgets/Splitter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

using FrameLoad = FrameTest;

TEST_F(FrameLoad, listsEveryGameInFileOrderAndShowsTheFirst) {
    // Before any load no game is shown, so gameShown reports -1.
    EXPECT_EQ(frame->gameShown(), -1);
    loadSample();
    const QStringList expected = {QStringLiteral("Alpha"),  QStringLiteral("Beta"),
                                  QStringLiteral("Alpine"), QStringLiteral("ёжик в тумане"),
                                  QStringLiteral("Ядро"),   QStringLiteral("  Пробел впереди")};
    ASSERT_EQ(frame->ListBox1->count(), expected.size()) << "the byte 26 hides the last game";
    for (int k = 0; k < expected.size(); ++k)
        EXPECT_EQ(frame->ListBox1->item(k)->text(), expected[k]);
    // games() always holds one entry more than the list shows: seven entries for six games.
    // emptyFileGivesEmptyView shows this extra entry exists even when there are no games.
    EXPECT_EQ(frame->games().size(), 7u) << "games + 1 entries";
    EXPECT_EQ(frame->gameCount(), 6);
    // Loading selects row 0 by itself, so the first game is in the pane without any click.
    EXPECT_EQ(frame->ListBox1->currentRow(), 0);
    EXPECT_EQ(frame->gameShown(), 0);
    // The pane text has its tags stripped, and the game's code lines are joined with "\n".
    EXPECT_EQ(paneText(), QStringLiteral("Alpha code one\nsecond line"));
    EXPECT_EQ(frame->games()[0].Codes.front(), "<b>Alpha</b> code one") << "the stored lines keep their tags";
}

TEST_F(FrameLoad, missingFileLeavesTheViewUnavailableAndUntouched) {
    EXPECT_FALSE(frame->LoadDatabase(std::filesystem::path(folder.path().toStdString()) / "vozez.dat"));
    EXPECT_FALSE(frame->LoadDatabase(folder.path().toStdString())) << "a folder is no database";
    EXPECT_TRUE(frame->games().empty());
    EXPECT_EQ(frame->ListBox1->count(), 0);
    EXPECT_EQ(frame->gameShown(), -1);
}

TEST_F(FrameLoad, paneShowsMarkupAsFormattingWithoutTags) {
    loadSample();
    frame->ListBox1->setCurrentRow(1);
    // Each PaneRun pairs a run's text with its style letters; an empty style marks plain text.
    EXPECT_EQ(paneRuns(*frame->RichEdit1->document()),
              (std::vector<PaneRun>{{"Beta", "U"}, {" ", ""}, {"only", "I"}}));
    frame->ListBox1->setCurrentRow(3);
    EXPECT_EQ(paneRuns(*frame->RichEdit1->document()),
              (std::vector<PaneRun>{{"Код: ", ""}, {"ЁЖ", "B"}, {" — ёлка", ""}}));
    frame->ListBox1->setCurrentRow(5);
    EXPECT_EQ(paneRuns(*frame->RichEdit1->document()), (std::vector<PaneRun>{{"a b c", "I"}}))
        << "the italic span takes the style of its first character: b is not bold";
}

TEST_F(FrameLoad, everyCodeLineStartsFourteenPointsInWithContinuationAtTwo) {
    // The empty line between first and third still becomes a block of its own, which gives three
    // blocks.
    loadBytes("<1>A\r\n<c>\r\nfirst\r\n\r\n<b>third</b>\r\n</c>\r\n");
    const QTextDocument* document = frame->RichEdit1->document();
    ASSERT_EQ(document->blockCount(), 3);
    // Points are converted to pixels through the pane's logical DPI. At 96 DPI a point is 1.333
    // px, so the margin is 2.667 px and the indent 16 px.
    const double pixelsPerPoint = frame->RichEdit1->logicalDpiX() / 72.0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The 14 points are split as a 2-point left margin plus a 12-point first-line indent, so
        // only the first line starts at 14.
        EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), 2 * pixelsPerPoint) << block.blockNumber();
        EXPECT_DOUBLE_EQ(block.blockFormat().textIndent(), 12 * pixelsPerPoint) << block.blockNumber();
    }
    EXPECT_EQ(document->lastBlock().text(), QStringLiteral("third"));
}

TEST_F(FrameLoad, wrappedCodeLineContinuesLeftOfItsFirstLine) {
    // Two 60-character words joined by one space, so the layout can only break the line at that
    // space.
    loadBytes("<1>A\r\n<c>\r\n" + std::string(60, 'w').append(" ").append(std::string(60, 'x')) +
              "\r\n</c>\r\n");
    QTextEdit* pane = frame->RichEdit1;
    const QTextBlock block = pane->document()->firstBlock();
    ASSERT_GE(block.layout()->lineCount(), 2) << "the line must wrap in a pane of this width";
    const double first = block.layout()->lineAt(0).x();
    const double next = block.layout()->lineAt(1).x();
    const double pixelsPerPoint = pane->logicalDpiX() / 72.0;
    // The first line starts at 2 + 12 = 14 points and the continuation at 2, a 12-point gap. The
    // 0.5 px tolerance absorbs layout rounding.
    EXPECT_NEAR(first - next, 12 * pixelsPerPoint, 0.5);
}

TEST_F(FrameLoad, gameWithoutCodeLinesShowsEmptyPane) {
    loadSample();
    // Row 4 is "Ядро", a game with no code lines.
    frame->ListBox1->setCurrentRow(4);
    EXPECT_EQ(frame->gameShown(), 4);
    EXPECT_TRUE(paneText().isEmpty());
}

TEST_F(FrameLoad, fileWithoutGamesStillOffersAWorkingEmptyView) {
    // The clipboard is filled beforehand so the later N2Click and N1Click can be checked to leave
    // it alone when no game is selected.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // A name line without a <c> block produces no game.
    loadBytes("<1>Name without a block\r\n");
    EXPECT_EQ(frame->ListBox1->count(), 0);
    EXPECT_EQ(frame->ListBox1->currentRow(), -1);
    EXPECT_EQ(frame->gameShown(), -1);
    EXPECT_TRUE(paneText().isEmpty());
    EXPECT_EQ(frame->selectedGame(), nullptr);

    // Drives every input path on the empty list (typing, erasing, clicking, arrow key, mouse up)
    // to check that none of them needs a selected game.
    frame->ShowAnimated();
    click(frame->Edit1, QPoint(5, 5));
    type(QStringLiteral("al"));
    pressKey(Qt::Key_Backspace, QStringLiteral("\b"));
    pressKey(Qt::Key_Backspace, QStringLiteral("\b"));
    click(frame->ListBox1->viewport(), QPoint(20, 20));
    pressKey(Qt::Key_Down);
    frame->raiseListBox1MouseUp();
    EXPECT_EQ(frame->Edit1->text(), QString()) << "with no game to name the box stays as it is";
    // After typing and erasing, the filter mode ends as 1.
    EXPECT_EQ(static_cast<int>(frame->filterMode()), 1);

    frame->N2Click();
    frame->N1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    frame->HideAnimated();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(FrameLoad, emptyFileGivesEmptyView) {
    loadBytes("");
    EXPECT_EQ(frame->ListBox1->count(), 0);
    // Even an empty file gives the one extra games() entry.
    EXPECT_EQ(frame->games().size(), 1u);
    EXPECT_TRUE(paneText().isEmpty());
}

} // namespace
