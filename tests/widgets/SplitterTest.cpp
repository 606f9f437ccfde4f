/*
 * Tests a Splitter placed between a fixed-width left pane and a stretching right pane in an 800 by
 * 300 window. Each drag is a left-button press, moves measured from the press point, then a
 * release. The tests expect the left pane's width to follow each move at once, with the right pane
 * right beside it. They also check that OnCanResize can refuse a width or change it, and that both
 * panes keep a 150-pixel minimum. A last test has no layout and checks that the splitter asks its
 * parent to place the panes.
 */
#include "widgets/Splitter.h"

#include <QBoxLayout>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A window laid out as: left pane | splitter | right pane, the left pane 200 wide.
class SplitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(800, 300);
        auto* layout = new QHBoxLayout(&window);
        // Zero margins and spacing leave no gaps, so the panes' x positions add up exactly, which
        // panesFollowSplitter relies on.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        left = new QWidget(&window);
        right = new QWidget(&window);
        splitter = new Splitter(left, &window);
        // This 200 is the base that every drag expectation adds dx to.
        left->setFixedWidth(200);
        layout->addWidget(left);
        layout->addWidget(splitter);
        // Stretch 1 gives the right pane whatever is left, so its right edge stays at the window's
        // 800.
        layout->addWidget(right, 1);
        window.show();
        // Until the window is exposed, the layout has not run and mapToGlobal does not give real
        // screen positions.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Presses the splitter at its middle and moves the pointer by dx, step by step, without letting the
    // event loop run, so that only the splitter itself can have moved the panes.
    void press() {
        // The press point is kept in global coordinates because the splitter moves while dragged,
        // so its local coordinates shift under the pointer.
        pressGlobal = splitter->mapToGlobal(QPoint(1, 100));
        QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(1, 100));
    }
    void moveBy(int dx) {
        // dx is the total offset from the press, not a step: moving by 10 and then by 25 ends 25
        // pixels right of the press.
        const QPoint target = pressGlobal + QPoint(dx, 0);
        QTest::mouseMove(splitter, splitter->mapFromGlobal(target));
    }
    void release(int dx) {
        QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier,
                            splitter->mapFromGlobal(pressGlobal + QPoint(dx, 0)));
    }

    bool panesFollowSplitter() const {
        // True only if the splitter starts exactly where the left pane ends and the right pane
        // starts exactly where the splitter ends.
        return splitter->x() == left->x() + left->width() && right->x() == splitter->x() + splitter->width();
    }

    QWidget window;
    QWidget* left = nullptr;
    QWidget* right = nullptr;
    Splitter* splitter = nullptr;
    QPoint pressGlobal;
};

TEST_F(SplitterTest, isThinWithHorizontalResizeCursor) {
    // 3 pixels is also the splitter width used in the sums of the later tests, such as 800 - 3 -
    // 150.
    EXPECT_EQ(splitter->width(), 3);
    EXPECT_EQ(splitter->cursor().shape(), Qt::SplitHCursor);
    EXPECT_EQ(splitter->minSize(), 150);
}

TEST_F(SplitterTest, otherPaneFollowsLiveWhileDragged) {
    press();
    // The last offset, -40, moves back past the start, so the left pane ends at 160.
    for (int dx : {10, 25, 60, -40}) {
        moveBy(dx);
        EXPECT_EQ(left->width(), 200 + dx);
        EXPECT_TRUE(panesFollowSplitter()) << "after moving by " << dx;
        EXPECT_EQ(right->x() + right->width(), 800);
    }
    release(-40);
    EXPECT_FALSE(splitter->isDragging());
    // Once released, a move of 100 must leave the width at 200 - 40 = 160.
    moveBy(100);
    EXPECT_EQ(left->width(), 160) << "a move after the release changes nothing";
}

TEST_F(SplitterTest, refusedStepKeepsLastAcceptedWidth) {
    std::vector<int> asked;
    // The callback gets the proposed width by reference and an accept flag that starts true.
    splitter->OnCanResize = [&asked](int& newSize, bool& accept) {
        EXPECT_TRUE(accept) << "accept starts true";
        asked.push_back(newSize);
        // Moves of 50, 90 and 55 propose 250, 290 and 255. 290 is refused, so 250 stays until 255
        // is accepted.
        if (newSize > 260)
            accept = false;
    };
    press();
    moveBy(50);
    EXPECT_EQ(left->width(), 250);
    moveBy(90);
    EXPECT_EQ(left->width(), 250);
    EXPECT_TRUE(panesFollowSplitter());
    moveBy(55);
    EXPECT_EQ(left->width(), 255);
    release(55);
    // Releasing at the last position asks nothing more, so only three proposals are recorded.
    EXPECT_EQ(asked, (std::vector<int>{250, 290, 255}));
}

TEST_F(SplitterTest, vetoMayChangeTheWidth) {
    // Rounds down to a multiple of ten: a move of 37 proposes 237, and the pane becomes 230.
    splitter->OnCanResize = [](int& newSize, bool&) { newSize = newSize / 10 * 10; };
    press();
    moveBy(37);
    release(37);
    EXPECT_EQ(left->width(), 230);
    EXPECT_TRUE(panesFollowSplitter());
}

TEST_F(SplitterTest, keepsMinimumSizeOnBothSides) {
    std::vector<int> asked;
    splitter->OnCanResize = [&asked](int& newSize, bool&) { asked.push_back(newSize); };
    press();
    // A move of -120 would give 80, so the width is clamped to the 150 minimum before the callback
    // sees it.
    moveBy(-120);
    EXPECT_EQ(left->width(), 150);
    // A move of 700 would give 900, so it is clamped to 800 - 3 - 150 = 647, which leaves the
    // right pane its 150.
    moveBy(700);
    EXPECT_EQ(left->width(), 800 - 3 - 150);
    release(700);
    EXPECT_EQ(asked, (std::vector<int>{150, 647}));
    EXPECT_EQ(right->width(), 150);
}

TEST_F(SplitterTest, onlyTheLeftButtonDrags) {
    // A right-button press starts no drag, so the move and the release leave 200.
    QTest::mousePress(splitter, Qt::RightButton, Qt::NoModifier, QPoint(1, 100));
    QTest::mouseMove(splitter, QPoint(40, 100));
    QTest::mouseRelease(splitter, Qt::RightButton, Qt::NoModifier, QPoint(40, 100));
    EXPECT_EQ(left->width(), 200);
}

TEST(SplitterWithoutLayout, asksTheParentToPlaceThePanesAtOnce) {
    // A parent that places its panes by hand when asked to lay them out.
    class HandPlaced : public QWidget {
    public:
        QWidget* left = new QWidget(this);
        QWidget* right = new QWidget(this);
        int requests = 0;

    protected:
        bool event(QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest) {
                ++requests;
                // Puts the right pane after the left pane plus the 3-pixel splitter, filling the
                // rest of the width.
                right->setGeometry(left->width() + 3, 0, width() - left->width() - 3, height());
            }
            return QWidget::event(event);
        }
    };
    HandPlaced parent;
    parent.resize(600, 200);
    parent.left->setGeometry(0, 0, 200, 200);
    Splitter splitter(parent.left, &parent);
    splitter.setGeometry(200, 0, 3, 200);
    // The parent places the right pane synchronously when it handles the request, so 263 = 260 + 3
    // holds without running the event loop.
    splitter.setFollowedWidth(260);
    EXPECT_EQ(parent.left->width(), 260);
    EXPECT_GE(parent.requests, 1);
    EXPECT_EQ(parent.right->x(), 263);
}

} // namespace
