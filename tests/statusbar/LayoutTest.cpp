// The parts' layout and the redraw requests that reach the screen only at the bar's next paint.
#include "StatusBarTestSupport.h"

#include <QApplication>
#include <QSizeGrip>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using sbtest::RecordingBar;

// Parts end at the running sums of the widths: 100, then 100 + 150 = 250. The last part stretches
// to the bar's end whatever its own width, so 30 becomes 500 - 250 = 250. After widening the bar
// to 800, or setting that width to 1000, it still ends at pixel 799.
TEST(StatusBarLayout, partsEndAtRunningSumsAndTheLastReachesTheRightEnd) {
    TmxStatusBar bar;
    bar.resize(500, 19);
    for (int width : {100, 150, 30})
        bar.Panels()->Add()->setWidth(width);
    ASSERT_EQ(bar.PartCount(), 3);
    EXPECT_EQ(bar.PanelRect(0), QRect(0, 0, 100, 19));
    EXPECT_EQ(bar.PanelRect(1), QRect(100, 0, 150, 19));
    EXPECT_EQ(bar.PanelRect(2), QRect(250, 0, 250, 19));

    bar.resize(800, 19);
    EXPECT_EQ(bar.PanelRect(2).right(), 799);
    bar.Panels()->Items(2)->setWidth(1000);
    EXPECT_EQ(bar.PanelRect(2).right(), 799);
}

// Of 130 panels 10 pixels wide, only the first 128 get parts. Part 127 starts at 127 * 10 = 1270
// and, being the last, stretches 730 pixels to 2000. A point past it falls to panel 127, and the
// RecordingBar shows that panels 128 and 129 are never painted.
TEST(StatusBarLayout, noMoreThan128PartsAreLaidOut) {
    TmxStatusBar bar;
    bar.resize(2000, 19);
    for (int i = 0; i < 130; ++i)
        bar.Panels()->Add()->setWidth(10);
    EXPECT_EQ(bar.PartCount(), 128);
    EXPECT_EQ(bar.PanelRect(127), QRect(1270, 0, 730, 19));
    EXPECT_TRUE(bar.PanelRect(128).isNull());
    EXPECT_EQ(bar.PanelAt(QPoint(1995, 5)), bar.Panels()->Items(127));

    sbtest::RecordingBar recording;
    recording.resize(2000, 19);
    for (int i = 0; i < 130; ++i)
        recording.Panels()->Add()->setWidth(10);
    sbtest::render(recording);
    EXPECT_EQ(recording.timesPainted(127), 1);
    EXPECT_EQ(recording.timesPainted(128), 0);
    EXPECT_EQ(recording.timesPainted(129), 0);
}

// Adding and then deleting a panel leaves none. One part still spans the whole 300 pixels, no
// panel is found under the pointer, and that part is drawn in the bar's colour.
TEST(StatusBarLayout, emptyBarHasOneEmptyPartAcrossTheBar) {
    TmxStatusBar bar;
    bar.resize(300, 19);
    bar.Panels()->Add();
    bar.Panels()->Delete(0);
    EXPECT_EQ(bar.PartCount(), 1);
    EXPECT_EQ(bar.PanelRect(0), QRect(0, 0, 300, 19));
    EXPECT_EQ(bar.PanelAt(QPoint(10, 5)), nullptr);
    const QImage image = sbtest::render(bar);
    EXPECT_EQ(image.pixelColor(150, 0), bar.Color());
}

// Bar 19 high: the bevelled panel's area is inset 1 pixel on each side and runs from y 3, 13 high,
// so it is 100 - 2 = 98 wide. Without a bevel only the bar's border inset is left: from y 2, 15
// high, over the full 200 pixels of the stretched last part.
TEST(StatusBarLayout, panelsAreDrawnInsideTheBorderAndTheBevel) {
    TmxStatusBar bar;
    bar.resize(300, 19);
    bar.Panels()->Add()->setWidth(100);
    bar.Panels()->Add()->setBevel(pbNone);
    bar.LayoutPanels(false, true);
    EXPECT_EQ(bar.PanelDrawRect(0), QRect(1, 3, 98, 13));
    EXPECT_EQ(bar.PanelDrawRect(1), QRect(100, 2, 200, 15));
}

// Changing a panel's text or a progress position only marks the panel for redraw and paints
// nothing synchronously. Both panels are drawn once the event loop runs the bar's paint, and that
// paint clears the mark.
TEST(StatusBarLayout, requestsPaintNothingUntilTheBarPaints) {
    RecordingBar bar;
    bar.resize(400, 19);
    TmxStatusPanel* line = bar.Panels()->Add();
    line->setWidth(200);
    bar.Panels()->Add()->setStyle(psProgress);
    ASSERT_TRUE(sbtest::showAndSettle(bar));
    bar.painted.clear();

    line->setText(QStringLiteral("changed"));
    bar.Panels()->Items(1)->ProgressBar()->setPosition(30);
    EXPECT_TRUE(bar.painted.empty());
    EXPECT_TRUE(line->NeedsRedraw());

    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.timesPainted(0) > 0 && bar.timesPainted(1) > 0; }));
    EXPECT_FALSE(line->NeedsRedraw());
}

// Panels 50, 100 and 80 wide in a bar 300 wide. The flip reverses the order of their texts, and
// the outer widths swap: the new last panel gets the old first width of 50.
TEST(StatusBarLayout, flipReversesThePanelsAndSwapsTheOuterWidths) {
    TmxStatusBar bar;
    bar.resize(300, 19);
    const QStringList texts{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const std::vector<int> widths{50, 100, 80};
    for (int i = 0; i < 3; ++i) {
        TmxStatusPanel* panel = bar.Panels()->Add();
        panel->setText(texts[i]);
        panel->setWidth(widths[static_cast<size_t>(i)]);
        panel->setTag(i);
    }
    bar.FlipChildren();
    const TmxStatusPanels& panels = *bar.Panels();
    EXPECT_EQ(panels[0]->Text(), QStringLiteral("C"));
    EXPECT_EQ(panels[1]->Text(), QStringLiteral("B"));
    EXPECT_EQ(panels[2]->Text(), QStringLiteral("A"));
    // The first panel takes what the panels but the last left of the bar; the last takes the first width.
    EXPECT_EQ(panels[0]->Width(), 300 - (50 + 100));
    EXPECT_EQ(panels[1]->Width(), 100);
    EXPECT_EQ(panels[2]->Width(), 50);
    // Panels are reversed by copying: what a copy leaves out stays in place.
    EXPECT_EQ(panels[0]->Tag(), 0);
}

// Flipping one panel changes nothing, not even its width. While simple mode is on, a flip leaves
// the panels' order as it is.
TEST(StatusBarLayout, flipLeavesASinglePanelAndTheSimpleModeAlone) {
    TmxStatusBar bar;
    bar.resize(300, 19);
    TmxStatusPanel* only = bar.Panels()->Add();
    only->setWidth(70);
    bar.FlipChildren();
    EXPECT_EQ(only->Width(), 70);

    bar.Panels()->Add()->setText(QStringLiteral("second"));
    bar.setSimplePanel(true);
    bar.FlipChildren();
    EXPECT_EQ(bar.Panels()->Items(1)->Text(), QStringLiteral("second"));
}

// The bar creates its own QSizeGrip child. In a sizeable window it is shown in the bar's
// bottom-right corner, in bar coordinates 299 and 18 for a 300 by 19 bar. setSizeGrip(false) hides
// it, and in a frameless window it stays hidden.
TEST(StatusBarLayout, sizeGripShowsOnlyInASizeableWindow) {
    QWidget sizeable;
    auto* bar = new TmxStatusBar(&sizeable);
    const auto* grip = bar->findChild<QSizeGrip*>();
    ASSERT_NE(grip, nullptr);
    sizeable.resize(300, 100);
    bar->setGeometry(0, 81, 300, 19);
    ASSERT_TRUE(sbtest::showAndSettle(sizeable));
    EXPECT_FALSE(grip->isHidden());
    EXPECT_EQ(grip->geometry().right(), 299);
    EXPECT_EQ(grip->geometry().bottom(), 18);

    bar->setSizeGrip(false);
    EXPECT_TRUE(grip->isHidden());

    QWidget borderless(nullptr, Qt::FramelessWindowHint);
    auto* framelessBar = new TmxStatusBar(&borderless);
    ASSERT_TRUE(sbtest::showAndSettle(borderless));
    EXPECT_TRUE(framelessBar->findChild<QSizeGrip*>()->isHidden());
}

} // namespace
