/*
 * Checks the main window's drawn chrome from outside: where controls sit as the window resizes,
 * the minimum size, the hover and pressed pictures of the image buttons, the status panels, the
 * splitter's limits, dragging by decorations, the about box and the accessible names. The Chrome
 * helpers send mouse events through the form's QWindow at screen or form points, so Qt routes each
 * one to whatever widget lies there. pointTo starts from the Shape1 strip, so each button sees the
 * pointer arrive from outside it.
 */
#include "WindowFixture.h"
#include "aboutbox/AboutBox.h"
#include "codesframe/CodesFrame.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/Splitter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class Chrome : public WindowFixture {
protected:
    // The mouse through the window, at a point on the screen: the window hands the event to whatever
    // lies there (or to the control that holds the mouse), as the window system's events go.
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint global) {
        QWindow* window = form->windowHandle();
        // QTest's window functions want window coordinates; the form owns the QWindow, so
        // form-local points serve as window points.
        const QPoint point = form->mapFromGlobal(global);
        // Any other type is sent as a plain move and the button is ignored, so a drag is a press
        // followed by moves.
        if (type == QEvent::MouseButtonPress)
            QTest::mousePress(window, button, Qt::NoModifier, point);
        else if (type == QEvent::MouseButtonRelease)
            QTest::mouseRelease(window, button, Qt::NoModifier, point);
        else
            QTest::mouseMove(window, point);
    }
    // The point is in the target's own coordinates, (5, 5) by default, and goes through the screen
    // so the window decides who receives it.
    void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at = {5, 5}) {
        mouse(type, button, target->mapToGlobal(at));
    }
    // The pointer comes over the title strip, then over the control, and rests there: the second move
    // over it reaches whatever lies there once the control has answered the first.
    void pointTo(QWidget* target) {
        // (300, 8) on Shape1 lies on the title strip: Shape1 spans the window's width and is 17
        // pixels high, and the window is at least 600 wide.
        QTest::mouseMove(form->windowHandle(), form->Shape1->mapTo(form.get(), QPoint(300, 8)));
        const QPoint centre = target->mapTo(form.get(), target->rect().center());
        QTest::mouseMove(form->windowHandle(), centre);
        QTest::mouseMove(form->windowHandle(), centre + QPoint(1, 0));
    }
    TmxStatusPanel* panel(int i) const { return form->mxStatusBar1->Panels()->Items(i); }
};

TEST_F(Chrome, controlsFollowTheWindowsSize) {
    start();
    form->show();
    for (const QSize size : {QSize(1000, 700), QSize(600, 200), QSize(792, 566)}) {
        form->resize(size);
        // At 1000x700, for example, the close picture sits at x 948, ComboBox2 is 448 wide and
        // Panel1 is 577 high.
        const int w = size.width(), h = size.height();
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        EXPECT_EQ(form->Image_exit_1->geometry(), QRect(w - 52, 5, 40, 40)) << "right-anchored";
        EXPECT_EQ(form->Image_find->pos(), QPoint(w - 342, 74));
        EXPECT_EQ(form->CheckBox3->pos(), QPoint(w - 178, 80));
        EXPECT_EQ(form->ComboBox2->geometry(), QRect(205, 75, w - 552, 23)) << "stretching";
        EXPECT_EQ(form->ComboBox1->geometry(), QRect(8, 75, 194, 23)) << "top-left";
        // Both fill down to the 19-pixel status bar: 104 + (h - 123) and 56 + (h - 75) are each h
        // - 19.
        EXPECT_EQ(form->Panel1->geometry(), QRect(0, 104, w, h - 123)) << "all sides";
        EXPECT_EQ(form->Frame_VOZez1->geometry(), QRect(0, 56, w, h - 75));
        EXPECT_EQ(form->mxStatusBar1->geometry(), QRect(0, h - 19, w, 19));
        EXPECT_EQ(form->Shape1->geometry(), QRect(0, 0, w, 17));
        EXPECT_EQ(form->Shape5->geometry(), QRect(w - 2, 17, 2, h - 36));
        // Panel1's layout is otherwise settled later by the event loop; activating it makes the
        // child geometries below match the new size.
        form->Panel1->layout()->activate();
        EXPECT_EQ(form->TreeView1->geometry(), QRect(2, 0, 300, h - 123)) << "the tree keeps its width";
        // The pane starts 3 pixels after the tree's end at 302 and ends at w - 2, level with
        // Shape5.
        EXPECT_EQ(form->RichEdit1->geometry(), QRect(305, 0, w - 307, h - 123)) << "the pane takes the rest";
    }
}

TEST_F(Chrome, neverSmallerThanTheMinimum) {
    start();
    form->resize(300, 100);
    // Both dimensions are clamped, to the smallest size the first test lays out.
    EXPECT_EQ(form->size(), QSize(600, 200));
}

TEST_F(Chrome, hoverSwapsTheButtonPictures) {
    start();
    showExposed();
    // Each pair holds a button's normal picture and the lit one that replaces it under the
    // pointer.
    const std::tuple<QWidget*, QWidget*> buttons[] = {{form->Image_Min_1, form->Image_Min_2},
                                                      {form->Image_max_3, form->Image_max_4},
                                                      {form->Image_exit_1, form->Image_exit_2}};
    for (const auto& [normal, hover] : buttons) {
        SCOPED_TRACE(normal->objectName().toStdString());
        pointTo(normal);
        EXPECT_TRUE(normal->isHidden());
        EXPECT_FALSE(hover->isHidden());
        QTest::mouseMove(form->windowHandle(), form->Shape1->mapTo(form.get(), QPoint(300, 8)));
        EXPECT_FALSE(normal->isHidden());
        EXPECT_TRUE(hover->isHidden());
    }
}

// The pointer comes to the close button and goes straight on to the maximise button, no move in between:
// Qt tells the picture the pointer first entered that it left, and the close button still goes out.
TEST_F(Chrome, buttonLeftAtOnceGoesOut) {
    start();
    showExposed();
    const auto centre = [this](QWidget* picture) {
        return picture->mapTo(form.get(), picture->rect().center());
    };
    QTest::mouseMove(form->windowHandle(), form->Shape1->mapTo(form.get(), QPoint(300, 8)));
    QTest::mouseMove(form->windowHandle(), centre(form->Image_exit_1));
    // Fatal, because the move below tests leaving only if the close button was lit.
    ASSERT_TRUE(form->Image_exit_1->isHidden()) << "lit under the pointer";
    QTest::mouseMove(form->windowHandle(), centre(form->Image_max_3));
    EXPECT_FALSE(form->Image_exit_1->isHidden());
    EXPECT_TRUE(form->Image_exit_2->isHidden());
    EXPECT_TRUE(form->Image_max_3->isHidden()) << "the maximise button is lit now";
}

TEST_F(Chrome, closeButtonShowsItsPressedLookAndClosesOnALeftClickOnly) {
    start();
    showExposed();
    pointTo(form->Image_exit_1);
    // Aimed at Image_exit_2, the lit picture now under the pointer; even a right press shows the
    // pressed picture.
    mouse(form->Image_exit_2, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_FALSE(form->Image_exit_3->isHidden());
    EXPECT_TRUE(form->Image_exit_2->isHidden());
    mouse(form->Image_exit_3, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_TRUE(form->Image_exit_3->isHidden());
    EXPECT_FALSE(form->Image_exit_1->isHidden());
    EXPECT_TRUE(form->isVisible()) << "a right click does not close";
    // It opens the window's menu instead, once the button is up; the menu is closed again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->PopupMenu1->isVisible(); }));
    // Otherwise the popup would still be open when the left click comes.
    form->PopupMenu1->close();

    pointTo(form->Image_exit_1);
    mouse(form->Image_exit_2, QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(form->Image_exit_3, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // settingsText() reads the settings file written on close.
    EXPECT_TRUE(settingsText().contains("[VOZez]")) << "closing wrote the settings";
}

TEST_F(Chrome, statusPanelsKeepTheProgressAtTheRightEnd) {
    start();
    showExposed();
    form->resize(1000, 700);
    EXPECT_EQ(panel(1)->Width(), 190);
    EXPECT_EQ(panel(0)->Width(), 810);
    // The maximise button clicked through the window; its two pictures lie in one place.
    const auto clickMaximise = [this] {
        // geometry() gives the picture's place in its parent, which is passed here as a window
        // point.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          form->Image_max_3->geometry().center());
    };
    clickMaximise();
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(panel(1)->Width(), 190);
    // Maximised, the bar's width depends on the screen, so panel 0 is checked as that width less
    // 190.
    EXPECT_EQ(panel(0)->Width(), form->mxStatusBar1->width() - 190);
    clickMaximise();
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
    // Restored, only the sum is checked, as the restored size is up to the window system.
    EXPECT_EQ(panel(0)->Width() + panel(1)->Width(), form->mxStatusBar1->width());
}

TEST_F(Chrome, splitterStopsAtTheLastAcceptedWidth) {
    start();
    // Splitter1CanResize accepts widths 200 through 600 inclusive: 199, 601 and 150 come back
    // refused.
    const std::pair<int, bool> steps[] = {{199, false}, {200, true}, {600, true}, {601, false}, {150, false}};
    for (auto [size, accepted] : steps) {
        int newSize = size;
        // Starts true, so a false result is the handler's refusal.
        bool accept = true;
        form->Splitter1CanResize(newSize, accept);
        EXPECT_EQ(accept, accepted) << size;
    }
    showExposed();
    // Positions are given on the screen: the splitter moves with every accepted step.
    const QPoint press = form->Splitter1->mapToGlobal(QPoint(1, 10));
    auto at = [&](int dx) { return press + QPoint(dx, 0); };
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at(0));
    // The tree starts 300 wide, so +250 asks for 550, +400 for 700, -150 for 150 and -60 for 240;
    // each step is measured from the press.
    mouse(QEvent::MouseMove, Qt::LeftButton, at(250));
    EXPECT_EQ(form->TreeView1->width(), 550);
    mouse(QEvent::MouseMove, Qt::LeftButton, at(400));
    EXPECT_EQ(form->TreeView1->width(), 550) << "700 was refused";
    mouse(QEvent::MouseMove, Qt::LeftButton, at(-150));
    EXPECT_EQ(form->TreeView1->width(), 550) << "150 was refused";
    mouse(QEvent::MouseMove, Qt::LeftButton, at(-60));
    EXPECT_EQ(form->TreeView1->width(), 240);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at(-60));
}

TEST_F(Chrome, decorationsMoveTheWindow) {
    start();
    showExposed();
    for (QWidget* decoration :
         {static_cast<QWidget*>(form->Shape1), static_cast<QWidget*>(form->mxStatusBar1),
          static_cast<QWidget*>(form->Image_mag2kod_disabled)}) {
        // Image_mag2kod_disabled can be null, and is skipped then.
        if (decoration == nullptr)
            continue;
        const QPoint before = form->pos();
        // Positions on the screen: the window moves under the pointer. The middle of the decoration,
        // away from the window's edges, which resize it.
        const QPoint press = decoration->mapToGlobal(decoration->rect().center());
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, press);
        mouse(QEvent::MouseMove, Qt::LeftButton, press + QPoint(30, 20));
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, press + QPoint(30, 20));
        EXPECT_EQ(form->pos(), before + QPoint(30, 20)) << decoration->objectName().toStdString();
    }
}

TEST_F(Chrome, windowMenuOpensTheAboutBoxModally) {
    start();
    TForm2 about(form.get());
    form->setAboutBox(&about);
    bool wasModal = false;
    // A zero timer runs once an event loop turns, here the modal loop inside J1Click; closing the
    // box lets J1Click return.
    QTimer::singleShot(0, [&] {
        wasModal = about.isVisible() && about.isModal();
        about.close();
    });
    form->J1Click();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(Chrome, imageButtonsAndStatusBarHaveRussianNames) {
    start();
    select({"Игры"});
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->Image_exit_1, form->Image_max_3, form->Image_Min_1, form->Image_find, form->Image_mag2kod})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    // The C++ literal holds a single backslash after 'Игры ' and ends with a space.
    EXPECT_EQ(form->mxStatusBar1->accessibleName(), "Игры \\ ");
}

} // namespace
