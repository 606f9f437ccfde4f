/*
 * Drives the filter box above the game list with real keys and clicks. The box has two modes. In
 * mode 0 it shows the hint, and the first click empties it and switches to mode 1. Choosing a game
 * with the mouse fills the box with the full name and returns it to mode 0. Typed text selects
 * games by prefix, searching from the second game and reaching the first game last, and the code
 * pane follows the selection.
 */
#include "FrameHarness.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// The hint begins with two blanks, and the comparison is exact, so the blanks matter.
const QString Hint = QStringLiteral("  Введите сюда название игры");

class FrameFilter : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        loadSample();
    }
    // filterMode returns an enum. The cast lets the tests compare it with the plain numbers 0 and
    // 1.
    int mode() const { return static_cast<int>(frame->filterMode()); }
};

TEST_F(FrameFilter, startsWithHintInModeZero) {
    EXPECT_EQ(frame->Edit1->text(), Hint);
    EXPECT_EQ(mode(), 0);
}

TEST_F(FrameFilter, typedBeginningSelectsFromSecondGameOnWithFirstGameLast) {
    click(frame->Edit1, QPoint(5, 5));
    EXPECT_EQ(mode(), 1);
    EXPECT_TRUE(frame->Edit1->text().isEmpty());
    type(QStringLiteral("al"));
    // "al" selects Alpine rather than Alpha because the search starts at the second game. Only
    // "alph" narrows the match to Alpha.
    EXPECT_EQ(selectedName(), QStringLiteral("Alpine"));
    EXPECT_EQ(paneText(), QStringLiteral("Alpine code"));
    type(QStringLiteral("ph"));
    EXPECT_EQ(frame->Edit1->text(), QStringLiteral("alph"));
    EXPECT_EQ(selectedName(), QStringLiteral("Alpha"));
    EXPECT_EQ(paneText(), QStringLiteral("Alpha code one\nsecond line"));
}

TEST_F(FrameFilter, textThatNoNameBeginsWithKeepsPreviousGame) {
    click(frame->Edit1, QPoint(5, 5));
    type(QStringLiteral("be"));
    ASSERT_EQ(selectedName(), QStringLiteral("Beta"));
    // No name begins with "bez", so the selection and the pane stay on Beta. The list keeps all
    // six games.
    type(QStringLiteral("z"));
    EXPECT_EQ(frame->Edit1->text(), QStringLiteral("bez"));
    EXPECT_EQ(selectedName(), QStringLiteral("Beta"));
    EXPECT_EQ(frame->gameShown(), 1);
    EXPECT_EQ(paneText(), QStringLiteral("Beta only"));
    EXPECT_EQ(frame->ListBox1->count(), 6) << "the list is never shortened";
}

TEST_F(FrameFilter, emptiedBoxSelectsFirstGameOnKeyRelease) {
    click(frame->Edit1, QPoint(5, 5));
    type(QStringLiteral("b"));
    ASSERT_EQ(selectedName(), QStringLiteral("Beta"));
    // Press and release are sent separately to show that an emptied box changes the selection only
    // when the key is released.
    QTest::sendKeyEvent(QTest::Press, window.windowHandle(), Qt::Key_Backspace, QStringLiteral("\b"),
                        Qt::NoModifier);
    EXPECT_TRUE(frame->Edit1->text().isEmpty());
    EXPECT_EQ(selectedName(), QStringLiteral("Beta")) << "not before the key is released";
    QTest::sendKeyEvent(QTest::Release, window.windowHandle(), Qt::Key_Backspace, QStringLiteral("\b"),
                        Qt::NoModifier);
    EXPECT_EQ(selectedName(), QStringLiteral("Alpha"));
    EXPECT_EQ(paneText(), QStringLiteral("Alpha code one\nsecond line"));
}

TEST_F(FrameFilter, tabIntoBoxSelectsHintKeepsModeAndFirstKeyReplacesIt) {
    window.before->setFocus(Qt::OtherFocusReason);
    pressKey(Qt::Key_Tab);
    ASSERT_TRUE(frame->Edit1->hasFocus());
    // Entering by Tab selects the hint instead of emptying the box, and the mode stays 0. The
    // first typed key then replaces the selected hint, and the typed text still filters.
    EXPECT_EQ(frame->Edit1->selectedText(), Hint);
    EXPECT_EQ(mode(), 0);
    type(QStringLiteral("Be"));
    EXPECT_EQ(frame->Edit1->text(), QStringLiteral("Be"));
    EXPECT_EQ(selectedName(), QStringLiteral("Beta"));
    EXPECT_EQ(mode(), 0);
    click(frame->Edit1, QPoint(5, 5));
    EXPECT_TRUE(frame->Edit1->text().isEmpty()) << "mode 0: the click empties the box";
    EXPECT_EQ(mode(), 1);
}

TEST_F(FrameFilter, secondClickKeepsWhatWasTyped) {
    click(frame->Edit1, QPoint(5, 5));
    type(QStringLiteral("alp"));
    // A click while in mode 1 does not empty the box a second time.
    click(frame->Edit1, QPoint(30, 5));
    EXPECT_EQ(frame->Edit1->text(), QStringLiteral("alp"));
    EXPECT_EQ(mode(), 1);
}

TEST_F(FrameFilter, mouseChoiceFillsBoxWithFullNameAndNextClickEmptiesIt) {
    click(frame->Edit1, QPoint(5, 5));
    type(QStringLiteral("al"));
    // Row 5 is clicked while the box still holds "al", so the mouse choice overrides the typed
    // prefix.
    clickListLine(5);
    EXPECT_EQ(selectedName(), QStringLiteral("  Пробел впереди"));
    EXPECT_EQ(frame->Edit1->text(), QStringLiteral("  Пробел впереди")) << "leading blanks kept";
    EXPECT_EQ(mode(), 0);
    click(frame->Edit1, QPoint(5, 5));
    EXPECT_TRUE(frame->Edit1->text().isEmpty());
    EXPECT_EQ(mode(), 1);
}

TEST_F(FrameFilter, mouseChoiceInModeZeroLeavesBoxAlone) {
    // In mode 0 a mouse choice changes the selection but leaves the hint in the box.
    clickListLine(2);
    EXPECT_EQ(selectedName(), QStringLiteral("Alpine"));
    EXPECT_EQ(frame->Edit1->text(), Hint);
}

TEST_F(FrameFilter, cyrillicNamesMatchWithoutCase) {
    click(frame->Edit1, QPoint(5, 5));
    // A capitalised prefix matches a lower-case name, so case is ignored for Cyrillic letters too.
    // The four backspaces then empty the box. The game reached by "яд" has no code lines, so the
    // pane comes out empty.
    type(QStringLiteral("ЁЖИК"));
    EXPECT_EQ(selectedName(), QStringLiteral("ёжик в тумане"));
    EXPECT_EQ(paneText(), QStringLiteral("Код: ЁЖ — ёлка"));
    for (int i = 0; i < 4; ++i)
        pressKey(Qt::Key_Backspace, QStringLiteral("\b"));
    type(QStringLiteral("яд"));
    EXPECT_EQ(selectedName(), QStringLiteral("Ядро"));
    EXPECT_TRUE(paneText().isEmpty());
}

} // namespace
