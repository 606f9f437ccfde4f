// The window's edges resize it, a double click on what moves it maximises and restores it, its size and
// place come back at the next start, and a button the window system took with a move is up afterwards.
#include "WindowFixture.h"
#include "mainwindow/WindowPlace.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/WindowMover.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

namespace {

// ---- the zones and the geometry, as functions -------------------------------------------------------

struct EdgeCase {
    // A point in window coordinates and the edges that WindowMover::edgesAt should report there.
    QPoint at;
    Qt::Edges edges;
};

// The bands are four pixels wide: x from 0 to 3 is the left edge, and 796 to 799 the right edge. A
// corner takes both edges only within 16 px of it along the band, so (15, 2) is left and top while
// (16, 2) is top alone. (10, 10) lies in neither band, and points outside the window give no edge.
TEST(WindowEdges, bandsOfFourPixelsAndCornersOfSixteen) {
    const QSize window(800, 600);
    const EdgeCase cases[] = {
        {{400, 300}, {}},
        {{0, 300}, Qt::LeftEdge},
        {{3, 300}, Qt::LeftEdge},
        {{4, 300}, {}},
        {{799, 300}, Qt::RightEdge},
        {{796, 300}, Qt::RightEdge},
        {{795, 300}, {}},
        {{400, 0}, Qt::TopEdge},
        {{400, 599}, Qt::BottomEdge},
        {{400, 596}, Qt::BottomEdge},
        {{0, 0}, Qt::LeftEdge | Qt::TopEdge},
        {{15, 2}, Qt::LeftEdge | Qt::TopEdge},
        {{16, 2}, Qt::TopEdge},
        {{2, 15}, Qt::LeftEdge | Qt::TopEdge},
        {{2, 16}, Qt::LeftEdge},
        {{799, 599}, Qt::RightEdge | Qt::BottomEdge},
        {{784, 598}, Qt::RightEdge | Qt::BottomEdge},
        {{783, 598}, Qt::BottomEdge},
        {{797, 0}, Qt::RightEdge | Qt::TopEdge},
        {{1, 590}, Qt::LeftEdge | Qt::BottomEdge},
        {{10, 10}, {}},
        {{-1, 300}, {}},
        {{800, 300}, {}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x()) + "," + std::to_string(c.at.y()));
        EXPECT_EQ(WindowMover::edgesAt(window, c.at), c.edges);
    }
    // Top-left and bottom-right share the falling diagonal shape; top-right and bottom-left share
    // the rising one.
    EXPECT_EQ(WindowMover::cursorFor(Qt::LeftEdge | Qt::TopEdge), Qt::SizeFDiagCursor);
    EXPECT_EQ(WindowMover::cursorFor(Qt::RightEdge | Qt::BottomEdge), Qt::SizeFDiagCursor);
    EXPECT_EQ(WindowMover::cursorFor(Qt::RightEdge | Qt::TopEdge), Qt::SizeBDiagCursor);
    EXPECT_EQ(WindowMover::cursorFor(Qt::LeftEdge | Qt::BottomEdge), Qt::SizeBDiagCursor);
    EXPECT_EQ(WindowMover::cursorFor(Qt::LeftEdge), Qt::SizeHorCursor);
    EXPECT_EQ(WindowMover::cursorFor(Qt::BottomEdge), Qt::SizeVerCursor);
}

TEST(WindowEdges, resizingKeepsTheOppositeEdgesAndTheMinimum) {
    // The dragged edges move by delta while the opposite ones stay put. If the minimum size is
    // reached, the dragged edge stops there. For example, moving the left edge by 500 would leave
    // a width of 300, so the left edge stops at 300 and the width is 600. The y part of a
    // left-only drag is ignored.
    const QRect start(100, 100, 800, 600);
    const QSize minimum(600, 200);
    struct Case {
        Qt::Edges edges;
        QPoint delta;
        QRect expected;
    } cases[] = {
        {Qt::RightEdge | Qt::BottomEdge, {50, 30}, QRect(100, 100, 850, 630)},
        {Qt::LeftEdge | Qt::TopEdge, {-50, -30}, QRect(50, 70, 850, 630)},
        {Qt::LeftEdge, {100, 999}, QRect(200, 100, 700, 600)},
        {Qt::LeftEdge, {500, 0}, QRect(300, 100, 600, 600)},
        {Qt::RightEdge, {-500, 0}, QRect(100, 100, 600, 600)},
        {Qt::TopEdge, {0, 900}, QRect(100, 500, 800, 200)},
        {Qt::BottomEdge, {0, -900}, QRect(100, 100, 800, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delta.x()) + "," + std::to_string(c.delta.y()));
        EXPECT_EQ(WindowMover::resized(start, c.edges, c.delta, minimum), c.expected);
    }
}

TEST(WindowPlace, savedPlaceIsKeptOnAScreenAndMovedOntoThePrimaryOtherwise) {
    // The expected results show what happens to a saved place. A place on any screen is kept, even
    // if part of it is off screen. A place on a screen that is gone, or above every screen, or
    // with its top strip off the top, is centred on the primary: (1920-800)/2 = 560 and
    // (1050-600)/2 = 225. A place larger than the primary becomes the primary.
    const QRect primary(0, 0, 1920, 1050);
    const QRect second(1920, 0, 1280, 1024);
    const QList<QRect> screens{primary, second};
    const QSize minimum(600, 200);
    struct Case {
        const char* name;
        QRect saved;
        QRect expected;
    } cases[] = {
        {"onThePrimary", QRect(100, 50, 900, 700), QRect(100, 50, 900, 700)},
        {"onTheSecond", QRect(2000, 100, 900, 700), QRect(2000, 100, 900, 700)},
        {"partlyOffButGraspable", QRect(-800, 10, 900, 700), QRect(-800, 10, 900, 700)},
        {"tooSmallGrowsToTheMinimum", QRect(100, 50, 300, 100), QRect(100, 50, 600, 200)},
        {"onAScreenNowGone", QRect(3500, 100, 800, 600), QRect(560, 225, 800, 600)},
        {"aboveEveryScreen", QRect(100, -500, 800, 600), QRect(560, 225, 800, 600)},
        {"titleStripOffTheTop", QRect(100, -12, 800, 600), QRect(560, 225, 800, 600)},
        {"largerThanThePrimary", QRect(-5000, 0, 4000, 3000), QRect(0, 0, 1920, 1050)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeOnScreens(c.saved, screens, primary, minimum), c.expected);
    }
}

// ---- through the window -----------------------------------------------------------------------------

class WindowEdgesThroughTheWindow : public WindowFixture {
protected:
    // Closes any popup a test left open and pops every override cursor the mover pushed, since
    // these stack. Doing this before the form is destroyed means the next test starts with no menu
    // and the normal cursor.
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
        WindowFixture::TearDown();
    }
    // The available geometry excludes the system's panels, matching where a restored window is
    // allowed to go.
    QRect primary() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(WindowEdgesThroughTheWindow, cornerDragResizesAndTheMinimumHolds) {
    start();
    showExposed();
    const QRect before = form->geometry();
    const QPoint corner(before.width() - 2, before.height() - 2);
    // The pointer enters from inside the window, away from the edge, so arriving at the corner is
    // a change of zone that sets the resize cursor.
    QTest::mouseMove(window(), QPoint(before.width() / 2, before.height() - 40));
    QTest::mouseMove(window(), corner);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the resize shape over the corner";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(window(), Qt::LeftButton, {}, corner);
    // Pulling back by (-300, -500) would shrink the window below 600×200, so the size stops at
    // that minimum.
    QTest::mouseMove(window(), corner + QPoint(-300, -500));
    EXPECT_EQ(form->size(), QSize(600, 200)) << "never smaller than the minimum";
    // The final size is the size before minus (100, 40), measured from the press point. The clamp
    // applied in between does not drift the result.
    QTest::mouseMove(window(), corner + QPoint(-100, -40));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, corner + QPoint(-100, -40));
    EXPECT_EQ(form->geometry(), QRect(before.topLeft(), before.size() - QSize(100, 40)));
    // Away from the edge the pointer has its own shape again, and the window stays as it is.
    QTest::mouseMove(window(), QPoint(300, 300));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Moving without a button held must not resize the window, even right after a resize.
    QTest::mouseMove(window(), QPoint(320, 330));
    EXPECT_EQ(form->geometry(), QRect(before.topLeft(), before.size() - QSize(100, 40)));
}

TEST_F(WindowEdgesThroughTheWindow, leftEdgeDragKeepsTheRightEdge) {
    start();
    showExposed();
    const QRect before = form->geometry();
    // x = 1 lies in the four-pixel left band. The global press point is kept because the window
    // moves during the drag; mapping from it keeps the pointer at one fixed place on the screen.
    const QPoint edge(1, before.height() / 2);
    const QPoint globalPress = form->mapToGlobal(edge);
    QTest::mousePress(window(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(window(), form->mapFromGlobal(globalPress + QPoint(40, 0)));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, form->mapFromGlobal(globalPress + QPoint(40, 0)));
    EXPECT_EQ(form->geometry(), before.adjusted(40, 0, 0, 0));
}

TEST_F(WindowEdgesThroughTheWindow, doubleClickOnWhatMovesTheWindowMaximisesAndRestores) {
    start();
    showExposed();
    const QRect normal = form->geometry();
    // A point inside Shape1, the part of the window these tests use to move it.
    const QPoint strip = form->Shape1->mapTo(form.get(), QPoint(300, 8));
    QTest::mouseDClick(window(), Qt::LeftButton, {}, strip);
    // Maximising goes through the window system, which may apply the change later, so the test
    // waits for the state instead of checking it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(form->windowState() & Qt::WindowMaximized); }));
    // The point is mapped again because Shape1 has moved with the maximised window.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, form->Shape1->mapTo(form.get(), QPoint(300, 8)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(form->windowState() & Qt::WindowMaximized); }));
    EXPECT_EQ(form->geometry(), normal);
    // A double click on a control does nothing of the kind.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, form->TreeView1->mapTo(form.get(), QPoint(100, 200)));
    // A short wait gives a late state change from the window system time to show before the check.
    QTest::qWait(20);
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
}

TEST_F(WindowEdgesThroughTheWindow, sizeAndPlaceComeBackAndAnOffScreenPlaceIsMovedOn) {
    start();
    showExposed();
    form->setGeometry(QRect(primary().topLeft() + QPoint(20, 30), QSize(700, 450)));
    form->close();
    EXPECT_TRUE(settingsText().contains(QStringLiteral("[Window]")));
    // The old form is destroyed before the next start, so the new form reads the file as the close
    // left it.
    form.reset();
    start();
    EXPECT_EQ(form->geometry(), QRect(primary().topLeft() + QPoint(20, 30), QSize(700, 450)));
    form->close();
    form.reset();

    // A place on a screen that is gone.
    QString text = settingsText();
    // The pattern accepts a negative Left too, and 90000 lies beyond every screen.
    text.replace(QRegularExpression(QStringLiteral("Left=-?\\d+")), QStringLiteral("Left=90000"));
    // The edited text goes back in cp1251, the encoding settingsText decoded it from.
    writeSettings(toCp(text));
    start();
    EXPECT_TRUE(primary().contains(form->geometry())) << "moved onto the primary screen";
    EXPECT_EQ(form->size(), QSize(700, 450));
    form.reset();

    // Too small a size grows to the minimum.
    text.replace(QRegularExpression(QStringLiteral("Width=\\d+")), QStringLiteral("Width=100"));
    // text still holds Left=90000 from the step before. Resetting Left to 10 puts the window back
    // on screen, so only the too-small width is tested.
    text.replace(QRegularExpression(QStringLiteral("Left=\\d+")), QStringLiteral("Left=10"));
    writeSettings(toCp(text));
    start();
    EXPECT_EQ(form->size(), QSize(600, 450));
}

TEST_F(WindowEdgesThroughTheWindow, maximisedWindowKeepsItsNormalPlace) {
    start();
    showExposed();
    const QRect normal(primary().topLeft() + QPoint(40, 50), QSize(650, 400));
    form->setGeometry(normal);
    // Waiting for the geometry to change makes sure the maximised state has taken effect before
    // the close saves it.
    form->setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->geometry() != normal; }));
    form->close();
    form.reset();
    start();
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    form->setWindowState(Qt::WindowNoState);
    // After restoring, the window must come back to the normal place it had before maximising, not
    // to the maximised rectangle.
    EXPECT_EQ(form->normalGeometry(), normal);
}

// The window system takes the move past the drag distance; the press's release never comes back (X11),
// yet the hover pictures follow the pointer and the next click is an ordinary click.
TEST_F(WindowEdgesThroughTheWindow, nothingWaitsForAButtonTheWindowSystemTook) {
    // Each button gets its own form, built here and destroyed at the end of the pass.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button == Qt::LeftButton ? "left" : "right");
        start();
        showExposed();
        int systemMoves = 0;
        // Stands in for handing the move to the window system. It counts only moves, where no edge
        // is given, and returns true as if the system took the drag, so no real move happens.
        form->windowMover().startSystem = [&](QWindow*, Qt::Edges edges) {
            systemMoves += edges ? 0 : 1;
            return true;
        };
        const QPoint strip = form->Shape1->mapTo(form.get(), QPoint(300, 8));
        QTest::mouseMove(window(), strip + QPoint(0, 30));
        QTest::mousePress(window(), button, {}, strip);
        // Half the drag distance must not start a move; the distance plus 2 must start one.
        const int distance = QGuiApplication::styleHints()->startDragDistance();
        QTest::mouseMove(window(), strip + QPoint(distance / 2, 0));
        EXPECT_EQ(systemMoves, 0) << "not before the drag distance";
        QTest::mouseMove(window(), strip + QPoint(distance + 2, 0));
        EXPECT_EQ(systemMoves, 1) << "handed to the window system past it";
        // QTest still holds the button, as X11 does when the release went to the window manager.
        const QPoint close = form->Image_exit_1->mapTo(form.get(), QPoint(20, 20));
        QTest::mouseMove(window(), close);
        QTest::mouseMove(window(), close + QPoint(2, 2));
        // Two moves over the close button make the hover picture Image_exit_2 show, even though
        // QTest still considers a button held.
        EXPECT_FALSE(form->Image_exit_2->isHidden()) << "the hover picture follows the pointer";
        QTest::mouseMove(window(), QPoint(300, 300));
        EXPECT_TRUE(form->Image_exit_2->isHidden());
        EXPECT_FALSE(form->PopupMenu1->isVisible()) << "a drag opens no menu";
        const QPoint before = form->pos();
        QTest::mouseMove(window(), QPoint(330, 320));
        EXPECT_EQ(form->pos(), before) << "the window does not follow the pointer";
        // The next click on the maximise button is an ordinary click.
        const QPoint max = form->Image_max_3->mapTo(form.get(), QPoint(20, 20));
        QTest::mouseMove(window(), max);
        // The maximise button reacts to an ordinary click although the earlier press was never
        // released.
        QTest::mouseClick(window(), Qt::LeftButton, {}, max);
        EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
        // The button pressed again is given back.
        QTest::mouseClick(window(), button, {}, QPoint(300, 300));
        // Pressing and releasing the same button again clears the button the window system was
        // holding. This is static state, so it must be clear before the next pass or the next
        // test.
        EXPECT_EQ(WindowMover::heldByWindowSystem(), Qt::NoButton);
        form.reset();
    }
}

TEST_F(WindowEdgesThroughTheWindow, rightClickOpensTheMenuEvenWhereTheWindowSystemMoves) {
    start();
    showExposed();
    int systemMoves = 0;
    // Counts every call and always claims the move. The expectation of zero calls relies on (2, 1)
    // being inside the drag distance.
    form->windowMover().startSystem = [&](QWindow*, Qt::Edges) { return ++systemMoves > 0; };
    const QPoint strip = form->Shape1->mapTo(form.get(), QPoint(300, 8));
    QTest::mouseMove(window(), strip + QPoint(0, 30));
    QTest::mousePress(window(), Qt::RightButton, {}, strip);
    QTest::mouseMove(window(), strip + QPoint(2, 1));
    QTest::mouseRelease(window(), Qt::RightButton, {}, strip + QPoint(2, 1));
    // The menu opens on release, after the small move.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PopupMenu1->isVisible(); }));
    EXPECT_EQ(systemMoves, 0);
}

} // namespace
