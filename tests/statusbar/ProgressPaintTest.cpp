// Progress panels as they are drawn: boxes, the smooth bar and the two-coloured percentage.
#include "QtPrinters.h"
#include "StatusBarTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

using sbtest::Cream;
using sbtest::Navy;

// Middle row of the boxes in a bar 19 pixels high.
constexpr int BoxRow = 9;

std::vector<std::pair<int, int>> boxesOf(const QImage& image, const QRect& panel) {
    return sbtest::runsOf(image, BoxRow, panel.left(), panel.left() + panel.width(), Cream);
}

struct BoxCase {
    int max;
    int position;
    int panelWidth;
    size_t visible;
};

class BoxCounts : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxCounts, countIsRoundedHalfToEvenWithOneMoreAtMax) {
    const BoxCase c = GetParam();
    auto bar = sbtest::twentyBoxBar(602 + c.panelWidth);
    TmxStatusPanel* panel = bar->Panels()->Items(1);
    panel->setWidth(c.panelWidth);
    panel->ProgressBar()->setMax(c.max);
    panel->ProgressBar()->setPosition(c.position);
    const QImage image = sbtest::render(*bar);
    EXPECT_EQ(boxesOf(image, bar->PanelRect(1)).size(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(StatusBar, BoxCounts,
                         ::testing::Values(BoxCase{100, 0, 190, 0},      // nothing yet
                                           BoxCase{40, 1, 190, 0},       // half a box rounds to 0
                                           BoxCase{40, 3, 190, 2},       // one and a half round to 2
                                           BoxCase{40, 5, 190, 2},       // two and a half round to 2
                                           BoxCase{3, 1, 190, 7},        // 6.67
                                           BoxCase{100, 100, 190, 19},   // 21 counted; 19 begin inside
                                           BoxCase{100, 99, 188, 20},    // step 9: twenty fit
                                           BoxCase{100, 100, 188, 21})); // at Max the one box more shows

TEST(StatusBarProgress, maxEqualToMinDrawsAnEmptyIndicator) {
    auto bar = sbtest::twentyBoxBar();
    TmxProgressBar* progress = bar->Panels()->Items(1)->ProgressBar();
    progress->setMax(0);
    progress->setShowStatus(true);
    const QImage image = sbtest::render(*bar);
    const QRect panel = bar->PanelDrawRect(1);
    EXPECT_TRUE(sbtest::inkNot(image, panel, Navy).isNull());
}

TEST(StatusBarProgress, severalPositionsWithoutAPaintShowOnlyTheLast) {
    auto bar = sbtest::twentyBoxBar();
    ASSERT_TRUE(sbtest::showAndSettle(*bar));
    bar->painted.clear();
    TmxProgressBar* progress = bar->Panels()->Items(1)->ProgressBar();
    progress->setMax(5);
    for (int position = 1; position <= 4; ++position)
        progress->setPosition(position);
    EXPECT_TRUE(bar->painted.empty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->timesPainted(1) > 0; }));
    for (const auto& painted : bar->painted) {
        if (painted.index == 1) {
            EXPECT_EQ(painted.position, 4);
        }
    }
    EXPECT_EQ(boxesOf(bar->grab().toImage(), bar->PanelRect(1)).size(), 16u);
}

TEST(StatusBarProgress, smoothBarFillsInProportionToWidthLessSix) {
    auto bar = sbtest::twentyBoxBar();
    TmxStatusPanel* panel = bar->Panels()->Items(1);
    panel->ProgressBar()->setSmooth(true);
    panel->ProgressBar()->setPosition(50);
    const QImage image = sbtest::render(*bar);
    // round(50 * (190 - 6) / 100) = 92 pixels from one pixel inside the panel, 13 high.
    EXPECT_EQ(sbtest::inkOf(image, bar->PanelDrawRect(1), Cream), QRect(603, 3, 92, 13));
}

// Ranges up to the int's limit: the smooth bar's width (of 190 - 6 = 184 pixels) and the boxes drawn
// (20 boxes at a step of 9 in a panel 188 wide, where all 21 that can be counted begin inside).
struct LargeRangeCase {
    int max;
    int position;
    int smoothWidth;
    size_t boxes;
};

void PrintTo(const LargeRangeCase& c, std::ostream* out) {
    *out << c.position << " of " << c.max;
}

class LargeRanges : public ::testing::TestWithParam<LargeRangeCase> {};

TEST_P(LargeRanges, smoothWidthAndBoxCountFollowTheFraction) {
    const LargeRangeCase c = GetParam();
    auto bar = sbtest::twentyBoxBar();
    TmxProgressBar* progress = bar->Panels()->Items(1)->ProgressBar();
    progress->setMax(c.max);
    progress->setPosition(c.position);
    ASSERT_EQ(progress->Position(), c.position);

    TmxStatusPanel* boxesPanel = bar->Panels()->Items(1);
    boxesPanel->setWidth(188);
    EXPECT_EQ(boxesOf(sbtest::render(*bar), bar->PanelRect(1)).size(), c.boxes);

    boxesPanel->setWidth(190);
    progress->setSmooth(true);
    const QRect smooth = sbtest::inkOf(sbtest::render(*bar), bar->PanelDrawRect(1), Cream);
    if (c.smoothWidth == 0) {
        EXPECT_TRUE(smooth.isNull());
    } else {
        EXPECT_EQ(smooth, QRect(bar->PanelDrawRect(1).left() + 1, 3, c.smoothWidth, 13));
    }
}

constexpr int IntMax = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    StatusBar, LargeRanges,
    ::testing::Values(LargeRangeCase{100, 50, 92, 10},                       // the ordinary case
                      LargeRangeCase{20'000'000, 11'700'000, 108, 12},       // 107.64 px, 11.7 boxes
                      LargeRangeCase{200'000'000, 100'000'000, 92, 10},      // half
                      LargeRangeCase{2'000'000'000, 1'000'000'000, 92, 10},  // half
                      LargeRangeCase{2'000'000'000, 1'500'000'000, 138, 15}, // three quarters
                      LargeRangeCase{IntMax, IntMax / 4, 46, 5},             // 45.99999997 px
                      LargeRangeCase{IntMax, IntMax / 2, 92, 10},            // just under half
                      LargeRangeCase{IntMax, IntMax - 1, 184, 20},           // just under the end
                      LargeRangeCase{IntMax, IntMax, 184, 21},               // at Max: one box more
                      LargeRangeCase{IntMax, 1, 0, 0}));                     // next to nothing

TEST(StatusBarProgress, percentageChangesColourWhereTheFilledPartEnds) {
    TmxStatusBar bar;
    bar.resize(260, 19);
    bar.setUseSystemFont(false);
    bar.Panels()->Add()->setWidth(60);
    TmxStatusPanel* panel = bar.Panels()->Add();
    panel->setStyle(psProgress);
    panel->setWidth(200);
    panel->setBevel(pbNone);
    panel->setAlignment(taCenter);
    panel->setFont(TmxFont{sbtest::crispFont(13), QColor(Qt::yellow)});
    TmxProgressBar* progress = panel->ProgressBar();
    progress->setSmooth(true);
    progress->setColor(Navy);
    progress->setProgressColor(QColor(Qt::blue));
    progress->setTextColor(QColor(Qt::white));
    progress->setPosition(50);

    const QImage image = sbtest::render(bar);
    const QRect area = bar.PanelDrawRect(1);
    const int filledRight = 60 + 1 + 97; // round(50 * 194 / 100) = 97, exclusive edge
    const QRect onFilled = sbtest::inkOf(image, area, Qt::white);
    const QRect onRest = sbtest::inkOf(image, area, Qt::yellow);
    ASSERT_FALSE(onFilled.isNull());
    ASSERT_FALSE(onRest.isNull());
    EXPECT_LT(onFilled.right(), filledRight);
    EXPECT_GT(onRest.left(), filledRight);
    // The text is the rounded percentage, centred: it straddles the end of the filled part.
    EXPECT_GT(onFilled.right(), filledRight - 20);
    EXPECT_LT(onRest.left(), filledRight + 20);
}

TEST(StatusBarProgress, boxesPastThePanelsRightEdgeAreCutOff) {
    TmxStatusBar bar;
    bar.resize(400, 19);
    bar.setColor(Navy);
    TmxStatusPanel* panel = bar.Panels()->Add();
    panel->setStyle(psProgress);
    panel->setWidth(100);
    panel->setBevel(pbNone);
    panel->ProgressBar()->setBoxCount(5);
    panel->ProgressBar()->setColor(Navy);
    panel->ProgressBar()->setProgressColor(Cream);
    panel->ProgressBar()->setShowStatus(false);
    panel->ProgressBar()->setPosition(100); // six boxes counted at a step of 20: the sixth begins at 101
    TmxStatusPanel* next = bar.Panels()->Add();
    next->setColor(Navy);

    const QImage image = sbtest::render(bar);
    EXPECT_EQ(sbtest::runsOf(image, BoxRow, 0, 100, Cream).size(), 5u);
    EXPECT_TRUE(sbtest::inkOf(image, QRect(100, 0, 300, 19), Cream).isNull());
}

} // namespace
