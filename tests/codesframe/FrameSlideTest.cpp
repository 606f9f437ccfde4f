/*
 * Tests the frame's slide animation. ShowAnimated collapses the top strips and moves the list and
 * pane up; HideAnimated grows the strips back and hides the frame. Every step is painted
 * synchronously, without giving control back to the event loop. The FrameSlide fixture loads the
 * sample and hides the frame, so each test starts from a hidden frame with the strips at full
 * height. PaintCounter watches a widget's paint events to count the steps.
 */
#include "FrameHarness.h"

#include <QCoreApplication>
#include <QFrame>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // Counts the event and returns false so the widget still receives and paints it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class FrameSlide : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        loadSample();
        // Hidden first, so ShowAnimated starts from the state the slide expects.
        frame->hide();
    }
};

TEST_F(FrameSlide, showCollapsesTopStripsAndMovesListAndPaneUp) {
    ASSERT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->Panel_top->height(), 19);
    EXPECT_EQ(frame->Panel_top_right->height(), 29);
    frame->ShowAnimated();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->Panel_top->height(), 0);
    EXPECT_EQ(frame->Panel_top_right->height(), 1);
    EXPECT_EQ(frame->Panel_find->y(), 0) << "the list panel moved up 19 pixels";
    // The strips shrink by 19 (19 to 0) and 28 (29 to 1), together 47. So the pane, at 48 before
    // the slide, ends at y = 1.
    EXPECT_EQ(frame->RichEdit1->mapTo(frame, QPoint(0, 0)).y(), 1) << "the pane moved up 47 pixels";
}

TEST_F(FrameSlide, hideGrowsStripsBackAndHidesFrame) {
    frame->ShowAnimated();
    frame->HideAnimated();
    EXPECT_FALSE(frame->isVisible());
    // A hide leaves Panel_top at 22, not at its initial 19.
    EXPECT_EQ(frame->Panel_top->height(), 22);
    EXPECT_EQ(frame->Panel_top_right->height(), 29);
    frame->ShowAnimated();
    EXPECT_EQ(frame->Panel_top->height(), 0) << "the next slide starts from 22";
    EXPECT_EQ(frame->Panel_top_right->height(), 1);
    frame->HideAnimated();
    EXPECT_EQ(frame->Panel_top->height(), 22);
}

TEST_F(FrameSlide, everyStepIsPaintedAtOnceWithoutRunningTheEventLoop) {
    // Showing once and waiting for exposure maps the window, so that later repaints are really
    // delivered as paint events.
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    frame->hide();
    PaintCounter listPanel(frame->Panel_find);
    PaintCounter headerStrip(frame->Panel_top_right);
    bool eventLoopRan = false;
    // This queued call only runs if something processes events. eventLoopRan stays false as long
    // as the slide repaints without entering the event loop.
    QMetaObject::invokeMethod(
        frame, [&eventLoopRan] { eventLoopRan = true; }, Qt::QueuedConnection);

    frame->ShowAnimated();
    EXPECT_FALSE(eventLoopRan);
    EXPECT_GE(listPanel.paints, 22);
    EXPECT_GE(headerStrip.paints, 28);

    listPanel.paints = headerStrip.paints = 0;
    frame->HideAnimated();
    EXPECT_FALSE(eventLoopRan);
    // The bounds match the hide's height changes: Panel_top goes from 0 to 22 and Panel_top_right
    // from 1 to 29, 28 steps.
    EXPECT_GE(listPanel.paints, 22);
    EXPECT_GE(headerStrip.paints, 28);
    // Processing events now runs the queued call, proving it was pending all along.
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventLoopRan);
}

} // namespace
