// The pointer over the bar: hot panel, per-panel mouse events and clicks, context menus, hints and
// automatic hints.
#include "StatusBarTestSupport.h"

#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A bar of three panels, 100, 150 and the rest wide, in a window of its own.
struct PointerBar {
    // Widths 100, 150 and 150 in 400 pixels give parts covering x 0 to 99, 100 to 249 and 250 to
    // 399.
    TmxStatusBar bar;
    // Log of the panel handlers' calls, in order, written by record.
    std::vector<std::string> events;

    PointerBar() {
        bar.resize(400, 19);
        for (int width : {100, 150, 150})
            bar.Panels()->Add()->setWidth(width);
    }
    TmxStatusPanel* panel(int i) { return bar.Panels()->Items(i); }
    QWindow* window() { return bar.windowHandle(); }
    // The system drops a move to where the pointer already is: pass by another point first.
    void moveTo(const QPoint& pos) {
        // The step is one pixel to the left, or to the right at x 0, so the passing point stays on
        // the bar.
        QTest::mouseMove(window(), pos + QPoint(pos.x() > 0 ? -1 : 1, 0));
        QTest::mouseMove(window(), pos);
    }
    // Hooks each of the panel's click and mouse handlers to append the panel's name, the event
    // and, for button and move events, the coordinates the panel received.
    void record(int i) {
        const std::string name = "panel" + std::to_string(i);
        TmxStatusPanel* p = panel(i);
        p->OnClick = [this, name](TmxStatusPanel*) { events.push_back(name + " click"); };
        p->OnDblClick = [this, name](TmxStatusPanel*) { events.push_back(name + " dblclick"); };
        p->OnMouseDown = [this, name](TmxStatusPanel*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            events.push_back(name + " down " + std::to_string(x) + "," + std::to_string(y));
        };
        p->OnMouseUp = [this, name](TmxStatusPanel*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            events.push_back(name + " up " + std::to_string(x) + "," + std::to_string(y));
        };
        p->OnMouseMove = [this, name](TmxStatusPanel*, Qt::MouseButtons, Qt::KeyboardModifiers, int x,
                                      int y) {
            events.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
        };
    }
};

// The boundaries are exclusive on the right: x 99 is still panel 0, x 100 is panel 1, and x 400,
// just past the bar, finds no panel. PanelLeftEdge is 0 before the pointer has visited any panel.
TEST(StatusBarPointer, panelAtAndLeftEdgeFollowTheParts) {
    PointerBar p;
    EXPECT_EQ(p.bar.PanelAt(QPoint(0, 0)), p.panel(0));
    EXPECT_EQ(p.bar.PanelAt(QPoint(99, 18)), p.panel(0));
    EXPECT_EQ(p.bar.PanelAt(QPoint(100, 5)), p.panel(1));
    EXPECT_EQ(p.bar.PanelAt(QPoint(399, 5)), p.panel(2));
    EXPECT_EQ(p.bar.PanelAt(QPoint(400, 5)), nullptr);
    EXPECT_EQ(p.bar.PanelLeftEdge(), 0);
}

// A click at x 130 lands in panel 1, whose left edge is 100, so the panel receives x 30 with y
// unchanged. Its click comes between the down and the up. The bar's mousePressed signal carries
// the button as its first argument and the point in bar coordinates as its third.
TEST(StatusBarPointer, clickGivesPanelEventsWithXFromThePanelsLeftEdge) {
    PointerBar p;
    p.record(1);
    QSignalSpy pressed(&p.bar, &TmxStatusBar::mousePressed);
    QSignalSpy clicked(&p.bar, &TmxStatusBar::clicked);
    ASSERT_TRUE(sbtest::showAndSettle(p.bar));

    // The pointer is moved there first so that panel 1 is already hot, and the moves' events are
    // cleared so that only the click's events remain.
    p.moveTo(QPoint(130, 7));
    p.events.clear();
    QTest::mouseClick(p.window(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 7));
    EXPECT_EQ(p.bar.HotPanel(), p.panel(1));
    EXPECT_EQ(p.bar.PanelLeftEdge(), 100);
    EXPECT_EQ(p.events, (std::vector<std::string>{"panel1 down 30,7", "panel1 click", "panel1 up 30,7"}));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed.at(0).at(2).toPoint(), QPoint(130, 7));
    EXPECT_EQ(clicked.count(), 1);
}

// A disabled panel still gets its mouse-down and mouse-up events, but neither a click nor a
// double-click; the final check makes sure some events did arrive.
TEST(StatusBarPointer, disabledPanelGetsButtonEventsButNoClicks) {
    PointerBar p;
    p.record(0);
    p.panel(0)->setEnabled(false);
    ASSERT_TRUE(sbtest::showAndSettle(p.bar));
    QTest::mouseClick(p.window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
    QTest::mouseDClick(p.window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
    for (const std::string& event : p.events) {
        EXPECT_EQ(event.find("click"), std::string::npos) << event;
    }
    EXPECT_FALSE(p.events.empty());
}

// x 300 lies in panel 2's part (250 to 399), so its double-click handler runs, and the bar emits
// doubleClicked once.
TEST(StatusBarPointer, doubleClickReachesTheHotPanel) {
    PointerBar p;
    p.record(2);
    QSignalSpy doubleClicked(&p.bar, &TmxStatusBar::doubleClicked);
    ASSERT_TRUE(sbtest::showAndSettle(p.bar));
    QTest::mouseDClick(p.window(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 4));
    EXPECT_NE(std::find(p.events.begin(), p.events.end(), "panel2 dblclick"), p.events.end());
    EXPECT_EQ(doubleClicked.count(), 1);
}

// Each move makes the panel under the pointer hot and hands it x measured from its own left edge:
// 260 - 250 = 10 in panel 2, and 30 - 0 = 30 back in panel 0.
TEST(StatusBarPointer, moveMakesThePanelHotAndReportsItsOwnX) {
    PointerBar p;
    p.record(0);
    p.record(2);
    ASSERT_TRUE(sbtest::showAndSettle(p.bar));
    p.moveTo(QPoint(20, 5));
    EXPECT_EQ(p.bar.HotPanel(), p.panel(0));
    p.events.clear();
    QTest::mouseMove(p.window(), QPoint(260, 6));
    EXPECT_EQ(p.bar.HotPanel(), p.panel(2));
    QTest::mouseMove(p.window(), QPoint(30, 7));
    EXPECT_EQ(p.events, (std::vector<std::string>{"panel2 move 10,6", "panel0 move 30,7"}));
}

// A right-click on a panel that has its own menu opens that menu. On panel 1, which has none, the
// bar's menu opens instead. Each menu is hidden after the check so that it cannot affect the next
// click.
TEST(StatusBarPointer, rightClickOpensThePanelsMenuElseTheBars) {
    PointerBar p;
    QMenu panelMenu;
    panelMenu.addAction(QStringLiteral("panel"));
    QMenu barMenu;
    barMenu.addAction(QStringLiteral("bar"));
    p.panel(0)->setPopupMenu(&panelMenu);
    p.bar.setPopupMenu(&barMenu);
    ASSERT_TRUE(sbtest::showAndSettle(p.bar));

    QTest::mouseClick(p.window(), Qt::RightButton, Qt::NoModifier, QPoint(20, 5));
    EXPECT_TRUE(panelMenu.isVisible());
    EXPECT_FALSE(barMenu.isVisible());
    panelMenu.hide();

    QTest::mouseClick(p.window(), Qt::RightButton, Qt::NoModifier, QPoint(150, 5));
    EXPECT_EQ(p.bar.HotPanel(), p.panel(1));
    EXPECT_TRUE(barMenu.isVisible());
    EXPECT_FALSE(panelMenu.isVisible());
    barMenu.hide();
}

// With neither the bar nor its panel holding a menu, the right-click goes on to the window, which
// reports one custom context-menu request. The point is mapped from bar to window coordinates
// because the click is sent to the window's handle.
TEST(StatusBarPointer, contextMenuWithoutAnyMenuIsLeftToTheParent) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new TmxStatusBar;
    bar->Panels()->Add()->setWidth(100);
    layout->addWidget(bar);
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy asked(&window, &QWidget::customContextMenuRequested);
    ASSERT_TRUE(sbtest::showAndSettle(window));
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      bar->mapTo(&window, QPoint(20, 5)));
    EXPECT_EQ(asked.count(), 1);
}

// The hint over a panel, by its own hint and HintType.
struct HintCase {
    // Used as the instance's test name by the generator passed to INSTANTIATE_TEST_SUITE_P.
    const char* name;
    QString panelHint;
    TmxHintType type;
    QString expected;
};

class Hints : public ::testing::TestWithParam<HintCase> {};

// The ToolTip help event is sent straight to the bar at x 150, inside panel 1, once that panel is
// hot, and the tooltip's text is compared. The tooltip is hidden afterwards so that the next case
// starts without one.
TEST_P(Hints, comeFromThePanelOrTheBar) {
    const HintCase& c = GetParam();
    PointerBar p;
    p.bar.setHint(QStringLiteral("bar hint"));
    p.panel(1)->setText(QStringLiteral("panel text"));
    p.panel(1)->setHint(c.panelHint);
    p.panel(1)->setHintType(c.type);
    ASSERT_TRUE(sbtest::showAndSettle(p.bar));
    const QPoint pos(150, 5);
    p.moveTo(pos);
    ASSERT_EQ(p.bar.HotPanel(), p.panel(1));
    QHelpEvent help(QEvent::ToolTip, pos, p.bar.mapToGlobal(pos));
    QCoreApplication::sendEvent(&p.bar, &help);
    EXPECT_EQ(QToolTip::text(), c.expected);
    QToolTip::hideText();
}

// htSelfHint shows the panel's own hint, htTextHint its text and htParentHint the bar's hint. A
// panel with an empty hint shows the bar's hint under both htSelfHint and htTextHint.
INSTANTIATE_TEST_SUITE_P(
    StatusBar, Hints,
    ::testing::Values(
        HintCase{"ownHintForSelfHint", QStringLiteral("own"), htSelfHint, QStringLiteral("own")},
        HintCase{"panelTextForTextHint", QStringLiteral("own"), htTextHint, QStringLiteral("panel text")},
        HintCase{"barHintForParentHint", QStringLiteral("own"), htParentHint, QStringLiteral("bar hint")},
        HintCase{"barHintWithoutOwnHint", QString(), htSelfHint, QStringLiteral("bar hint")},
        HintCase{"barHintWithoutOwnHintEvenForTextHint", QString(), htTextHint, QStringLiteral("bar hint")}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// A shown hint survives a move within the same panel (10 to 12) but goes away after a move into
// panel 1. Its hiding is polled rather than checked at once.
TEST(StatusBarPointer, movingToAnotherPanelCancelsTheShownHint) {
    PointerBar p;
    p.panel(0)->setHint(QStringLiteral("first"));
    ASSERT_TRUE(sbtest::showAndSettle(p.bar));
    p.moveTo(QPoint(10, 5));
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 5), p.bar.mapToGlobal(QPoint(10, 5)));
    QCoreApplication::sendEvent(&p.bar, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    QTest::mouseMove(p.window(), QPoint(12, 5));
    EXPECT_TRUE(QToolTip::isVisible());
    QTest::mouseMove(p.window(), QPoint(150, 5));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// A window with the bar and a button whose status tip the bar may show.
struct HintWindow {
    // The layout built in the constructor makes the window the parent of the bar and the button,
    // so both are deleted with it.
    QWidget window;
    TmxStatusBar* bar = new TmxStatusBar;
    QPushButton* button = new QPushButton(QStringLiteral("button"));

    HintWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(bar);
        bar->Panels()->Add()->setText(QStringLiteral("status"));
    }
    // The tip is sent to the button, not to the bar, so the bar has to pick up a tip raised by
    // another widget of its window.
    void tip(const QString& text) {
        QStatusTipEvent event(text);
        QCoreApplication::sendEvent(button, &event);
    }
};

// With AutoHint off, a tip leaves the first panel's text alone. With it on, the tip becomes that
// text, or in simple mode the simple text, while the panel keeps its old text. A tip from a widget
// in another window does not reach the bar.
TEST(StatusBarAutoHint, statusTipsGoToTheStatusLineWhileAutoHintIsOn) {
    HintWindow w;
    w.tip(QStringLiteral("ignored"));
    EXPECT_EQ(w.bar->Panels()->Items(0)->Text(), QStringLiteral("status"));

    w.bar->setAutoHint(true);
    w.tip(QStringLiteral("Copies the title"));
    EXPECT_EQ(w.bar->Panels()->Items(0)->Text(), QStringLiteral("Copies the title"));

    w.bar->setSimplePanel(true);
    w.tip(QStringLiteral("in simple mode"));
    EXPECT_EQ(w.bar->SimpleText(), QStringLiteral("in simple mode"));
    EXPECT_EQ(w.bar->Panels()->Items(0)->Text(), QStringLiteral("Copies the title"));

    QWidget elsewhere;
    QStatusTipEvent other(QStringLiteral("another window"));
    QCoreApplication::sendEvent(&elsewhere, &other);
    EXPECT_EQ(w.bar->SimpleText(), QStringLiteral("in simple mode"));
}

// An OnHint handler receives the tip instead of any panel. With the handler set, ExecuteHintAction
// returns false.
TEST(StatusBarAutoHint, onHintReplacesTheAutomaticDisplay) {
    HintWindow w;
    w.bar->setAutoHint(true);
    QStringList raised;
    w.bar->OnHint = [&raised](TmxStatusBar*, const QString& hint) { raised << hint; };
    w.tip(QStringLiteral("to the handler"));
    EXPECT_EQ(raised, QStringList{QStringLiteral("to the handler")});
    EXPECT_EQ(w.bar->Panels()->Items(0)->Text(), QStringLiteral("status"));
    EXPECT_FALSE(w.bar->ExecuteHintAction(QStringLiteral("again")));
}

// A bar without panels puts the tip into its simple text and reports true. Once AutoHint is off,
// ExecuteHintAction returns false.
TEST(StatusBarAutoHint, barWithoutPanelsShowsTheTipAsSimpleText) {
    TmxStatusBar bar;
    bar.setAutoHint(true);
    EXPECT_TRUE(bar.ExecuteHintAction(QStringLiteral("tip")));
    EXPECT_EQ(bar.SimpleText(), QStringLiteral("tip"));
    bar.setAutoHint(false);
    EXPECT_FALSE(bar.ExecuteHintAction(QStringLiteral("other")));
}

} // namespace
