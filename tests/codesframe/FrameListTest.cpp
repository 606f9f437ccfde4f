/*
 * Checks the list's release event, OnListBox1MouseUp. The fixture records every raised event and
 * then runs the frame's own ListBox1MouseUp, so the tests see both the events and their effects.
 * Keyboard moves in the list raise the event as a left-button release at (0, 0) with no modifiers.
 * Mouse releases report their own button, and their point in list coordinates.
 */
#include "FrameHarness.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <vector>

namespace {

struct Release {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    QPoint position;
};

// Stands in for the main window: records every release event of the list, then runs the frame's own
// handler, as the main window's handler does.
class FrameList : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        loadSample();
        // The handler is installed after loadSample, so anything raised during loading is not
        // recorded.
        frame->OnListBox1MouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                          QPoint position) {
            releases.push_back({button, modifiers, position});
            frame->ListBox1MouseUp(button, modifiers, position);
        };
    }
    // The right-button test leaves the list's popup menu open. Hiding it here keeps the menu from
    // outliving the test.
    void TearDown() override { frame->PopupMenu_FRM_ListBox->hide(); }

    std::vector<Release> releases;
};

TEST_F(FrameList, paneIsRefilledOnlyWhenAnotherGameIsSelected) {
    frame->RichEdit1->setPlainText(QStringLiteral("left alone"));
    // The pane is refilled only when the current row differs from gameShown. So text put into the
    // pane by hand survives a click on the game that is already shown.
    frame->ListBox1Click();
    EXPECT_EQ(paneText(), QStringLiteral("left alone")) << "the game shown is still selected";
    frame->ListBox1->setCurrentRow(2);
    EXPECT_EQ(frame->gameShown(), 2);
    EXPECT_EQ(paneText(), QStringLiteral("Alpine code"));
}

TEST_F(FrameList, keyboardMovesInListRaiseReleaseAndFillBox) {
    click(frame->Edit1, QPoint(5, 5));
    type(QStringLiteral("be"));
    // The list is cleared after typing, because the filter keys raise release events of their own.
    releases.clear();
    pressKey(Qt::Key_Tab);
    ASSERT_TRUE(frame->ListBox1->hasFocus());
    // Down moves the selection from Beta to Alpine. The raised event then fills the box with the
    // full name and sets mode 0, as a mouse choice does.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(selectedName(), QStringLiteral("Alpine"));
    EXPECT_EQ(paneText(), QStringLiteral("Alpine code"));
    EXPECT_EQ(frame->Edit1->text(), QStringLiteral("Alpine"));
    EXPECT_EQ(static_cast<int>(frame->filterMode()), 0);
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].button, Qt::LeftButton);
    EXPECT_EQ(releases[0].modifiers, Qt::NoModifier);
    EXPECT_EQ(releases[0].position, QPoint(0, 0));

    // Each of these five navigation keys raises one event, making six in all. Right and letter
    // keys raise none.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Up})
        pressKey(key);
    EXPECT_EQ(releases.size(), 6u);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(releases.size(), 6u) << "other keys raise nothing";
}

TEST_F(FrameList, filterKeysRaiseReleaseOnPressAndOnRelease) {
    click(frame->Edit1, QPoint(5, 5));
    releases.clear();
    type(QStringLiteral("a"));
    // One typed key raises two events: one on the press and one on the release.
    EXPECT_EQ(releases.size(), 2u);
    EXPECT_EQ(frame->Edit1->text(), QStringLiteral("a")) << "the box has the focus: its text stays";
}

TEST_F(FrameList, rightButtonKeepsSelectionAndOpensMenuAfterReleaseEvent) {
    clickListLine(1);
    releases.clear();
    // The right button selects nothing, so Beta, chosen by the earlier left click, stays current.
    // The recorded position is the viewport point mapped into the list's own coordinates.
    clickListLine(3, Qt::RightButton);
    EXPECT_EQ(selectedName(), QStringLiteral("Beta"));
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].button, Qt::RightButton);
    const QRect line = frame->ListBox1->visualItemRect(frame->ListBox1->item(3));
    EXPECT_EQ(releases[0].position, frame->ListBox1->viewport()->mapTo(frame->ListBox1, line.center()));
    EXPECT_TRUE(frame->PopupMenu_FRM_ListBox->isVisible());
}

TEST_F(FrameList, everyMouseButtonReleaseOverListIsReportedButOnlyLeftSelects) {
    // The middle button's release is reported, but Alpha, the row current after loading, stays
    // selected.
    clickListLine(2, Qt::MiddleButton);
    EXPECT_EQ(selectedName(), QStringLiteral("Alpha"));
    clickListLine(2);
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(releases[0].button, Qt::MiddleButton);
    EXPECT_EQ(releases[1].button, Qt::LeftButton);
    EXPECT_EQ(selectedName(), QStringLiteral("Alpine"));
}

TEST_F(FrameList, releaseWhileFilterHasFocusLeavesBox) {
    click(frame->Edit1, QPoint(5, 5));
    type(QStringLiteral("al"));
    frame->ListBox1->setCurrentRow(1);
    // While the box has the focus in mode 1, a raised release neither replaces the typed text nor
    // changes the mode.
    frame->raiseListBox1MouseUp();
    EXPECT_EQ(frame->Edit1->text(), QStringLiteral("al"));
    EXPECT_EQ(static_cast<int>(frame->filterMode()), 1);
}

} // namespace
