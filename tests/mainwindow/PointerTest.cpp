// The mouse as the window system delivers it: every event goes to the window at a point, and the window
// passes it to whatever lies there. The picture buttons get the release of every press whatever the
// button, the window's menu opens when the right button is released, and only the window's decorations
// move it.
#include "WindowFixture.h"
#include "codesframe/CodesFrame.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/Splitter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

class WindowPointer : public WindowFixture {
protected:
    // A point of the control in the window's coordinates (its centre unless given).
    QPoint at(const QWidget* control, std::optional<QPoint> local = std::nullopt) const {
        return control->mapTo(form.get(), local.value_or(control->rect().center()));
    }
    // Presses the button at the point, moves the pointer by the distance and releases it there. The
    // pointer's place on the screen is what counts: a window that moves meanwhile sees the release
    // nearer its own corner.
    void drag(Qt::MouseButton button, QPoint point, QPoint distance) {
        const QPoint target = form->mapToGlobal(point) + distance;
        QTest::mousePress(window(), button, {}, point);
        QTest::mouseMove(window(), form->mapFromGlobal(target));
        QTest::mouseRelease(window(), button, {}, form->mapFromGlobal(target));
    }
    void closePopups() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    void TearDown() override {
        closePopups();
        WindowFixture::TearDown();
    }
};

const char* buttonName(Qt::MouseButton button) {
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

// ---- the picture buttons get every release ----------------------------------------------------------

struct PictureCase {
    const char* name;
    // The picture under the pointer once it has come to rest over the button.
    std::function<QWidget*(TForm1&)> picture;
    // What a press and release of this button leaves.
    std::function<void(TForm1&, Qt::MouseButton, QPoint pictureBefore)> check;
};

const PictureCase Pictures[] = {
    {"close", [](TForm1& f) { return f.Image_exit_2; },
     [](TForm1& f, Qt::MouseButton button, QPoint) {
         EXPECT_TRUE(f.Image_exit_3->isHidden()) << "the pressed picture is gone";
         if (button == Qt::LeftButton) {
             EXPECT_FALSE(f.isVisible()) << "a left click closes";
         } else {
             EXPECT_TRUE(f.isVisible());
             EXPECT_FALSE(f.Image_exit_1->isHidden());
         }
     }},
    {"maximise", [](TForm1& f) { return f.Image_max_4; },
     [](TForm1& f, Qt::MouseButton, QPoint) { EXPECT_TRUE(f.windowState() & Qt::WindowMaximized); }},
    {"minimise", [](TForm1& f) { return f.Image_Min_2; },
     [](TForm1& f, Qt::MouseButton, QPoint) {
         EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);
         EXPECT_FALSE(f.Image_Min_1->isHidden());
         EXPECT_TRUE(f.Image_Min_2->isHidden());
     }},
    {"switch", [](TForm1& f) { return f.Image_mag2kod; },
     [](TForm1& f, Qt::MouseButton button, QPoint before) {
         EXPECT_EQ(f.Image_mag2kod->pos(), before) << "back in place";
         EXPECT_EQ(f.codesViewShown(), button == Qt::LeftButton) << "only a left click switches";
     }},
    {"search", [](TForm1& f) { return f.Image_find; },
     [](TForm1& f, Qt::MouseButton button, QPoint before) {
         EXPECT_EQ(f.Image_find->pos(), before) << "back in place";
         EXPECT_EQ(f.ComboBox1->currentText() == "Строка не найдена", button == Qt::LeftButton)
             << "only a left click searches";
     }},
};

TEST_F(WindowPointer, everyPictureButtonGetsTheReleaseOfEveryButton) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        for (const PictureCase& c : Pictures) {
            SCOPED_TRACE(std::string(buttonName(button)) + " button on " + c.name);
            start();
            showExposed();
            QWidget* picture = c.picture(*form);
            // The normal picture lies over the hover one until the pointer comes.
            const QPoint point = at(picture->isHidden() ? form->childAt(at(picture)) : picture);
            // The pointer comes over the title strip to the button.
            QTest::mouseMove(window(), at(form->Shape1, QPoint(300, 8)));
            QTest::mouseMove(window(), point);
            ASSERT_FALSE(picture->isHidden()) << "the pointer rests over the button";
            ASSERT_EQ(form->childAt(point), picture);
            const QPoint before = picture->pos();

            QTest::mousePress(window(), button, {}, point);
            EXPECT_FALSE(form->PopupMenu1->isVisible()) << "no menu while the button is held";
            QTest::mouseRelease(window(), button, {}, point);
            c.check(*form, button, before);
            if (button == Qt::RightButton && form->isVisible() &&
                !(form->windowState() & Qt::WindowMinimized)) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return form->PopupMenu1->isVisible(); }))
                    << "the window's menu opens on the release";
            }
            closePopups();
        }
    }
}

TEST_F(WindowPointer, windowMenuOpensOnTheReleaseOverItsPlace) {
    start();
    showExposed();
    const QPoint point = at(form->Shape1, QPoint(300, 8));
    QTest::mousePress(window(), Qt::RightButton, {}, point);
    EXPECT_FALSE(form->PopupMenu1->isVisible());
    QTest::mouseRelease(window(), Qt::RightButton, {}, point);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PopupMenu1->isVisible(); }));
    EXPECT_EQ(form->PopupMenu1->pos(), form->mapToGlobal(point));
    closePopups();

    // A left click opens nothing.
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
    QTest::qWait(20);
    EXPECT_FALSE(form->PopupMenu1->isVisible());
}

// ---- what moves the window ---------------------------------------------------------------------------

struct PlaceCase {
    const char* name;
    // A point of the place in the window's coordinates.
    std::function<QPoint(TForm1&)> point;
    bool moves;
};

QPoint inside(const QWidget* control, QPoint local) {
    return control->mapTo(control->window(), local);
}

// A point of the window's own background, where no control lies.
QPoint background(TForm1& f) {
    for (int y = 20; y < 104; y += 2)
        for (int x = 10; x < f.width() - 10; x += 5)
            if (f.childAt(x, y) == nullptr)
                return {x, y};
    return {};
}

const PlaceCase Places[] = {
    {"background", background, true},
    {"Shape1",
     [](TForm1& f) {
         return inside(f.Shape1, {300, 8});
     },
     true},
    {"Image1", [](TForm1& f) { return inside(f.Image1, f.Image1->rect().center()); }, true},
    {"Shape2",
     [](TForm1& f) {
         return inside(f.Shape2, {1, 200});
     },
     true},
    {"Shape5",
     [](TForm1& f) {
         return inside(f.Shape5, {1, 200});
     },
     true},
    {"Image_mag2kod_disabled",
     [](TForm1& f) {
         return inside(f.Image_mag2kod_disabled, {20, 20});
     },
     true},
    {"GroupBox1",
     [](TForm1& f) {
         return inside(f.GroupBox1, {f.GroupBox1->width() - 4, f.GroupBox1->height() - 3});
     },
     true},
    {"mxStatusBar1",
     [](TForm1& f) {
         return inside(f.mxStatusBar1, {300, 9});
     },
     true},
    {"Shape4",
     [](TForm1& f) {
         return inside(f.Shape4, {1, 100});
     },
     true},
    {"Shape3",
     [](TForm1& f) {
         return inside(f.Shape3, {1, 100});
     },
     true},
    {"CheckBox3 right of its caption",
     [](TForm1& f) {
         return inside(f.CheckBox3, {f.CheckBox3->width() - 3, 7});
     },
     false},
    {"CheckBox2 right of its caption",
     [](TForm1& f) {
         return inside(f.CheckBox2, {f.CheckBox2->width() - 3, 8});
     },
     false},
    {"Splitter1",
     [](TForm1& f) {
         return inside(f.Splitter1, {1, 100});
     },
     false},
    {"StaticText1",
     [](TForm1& f) {
         f.StaticText1->setText(QStringLiteral("12345"));
         f.StaticText1->adjustSize();
         f.StaticText1->show();
         return inside(f.StaticText1, f.StaticText1->rect().center());
     },
     false},
    {"Image_find",
     [](TForm1& f) {
         return inside(f.Image_find, {20, 12});
     },
     false},
};

TEST_F(WindowPointer, onlyTheDecorationsMoveTheWindow) {
    removeCodesDatabase(); // the greyed switch stays
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (const PlaceCase& place : Places) {
            // The splitter's own drag is the left button's.
            if (std::string_view(place.name) == "Splitter1" && button == Qt::LeftButton)
                continue;
            SCOPED_TRACE(std::string(buttonName(button)) + " button on " + place.name);
            start();
            showExposed();
            const QPoint point = place.point(*form);
            ASSERT_FALSE(point.isNull());
            const QPoint before = form->pos();
            const QRect geometryBefore = form->geometry();
            const Qt::Edges edges = WindowMover::edgesAt(form->size(), point);
            drag(button, point, QPoint(30, 20));
            closePopups();
            if (button == Qt::LeftButton && edges) {
                // The window's outer edge resizes it with the left button.
                EXPECT_EQ(form->geometry(),
                          WindowMover::resized(geometryBefore, edges, QPoint(30, 20), form->minimumSize()));
                continue;
            }
            EXPECT_EQ(form->pos(), place.moves ? before + QPoint(30, 20) : before);
            if (place.name == std::string_view("Splitter1")) {
                EXPECT_EQ(form->TreeView1->width(), 300) << "the splitter did not move either";
            }
        }
    }
}

TEST_F(WindowPointer, moveEndsWhenNoButtonIsHeldAnyMore) {
    start();
    showExposed();
    ASSERT_TRUE(form->mxStatusBar1->hasMouseTracking()) << "the bar sees the pointer pass";
    const QPoint point = inside(form->mxStatusBar1, {300, 9});
    const QPoint before = form->pos();
    const QPoint pointer = form->mapToGlobal(point);
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
    QTest::mouseMove(window(), form->mapFromGlobal(pointer + QPoint(10, -5)));
    ASSERT_EQ(form->pos(), before + QPoint(10, -5));
    // A menu takes the release, as menus do.
    form->PopupMenu_TreeView->popup(pointer + QPoint(100, -300));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->PopupMenu_TreeView));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, form->mapFromGlobal(pointer + QPoint(10, -5)));
    closePopups();
    const QPoint after = form->pos();
    for (const QPoint step : {QPoint(40, -5), QPoint(60, -5)}) {
        ASSERT_EQ(form->childAt(form->mapFromGlobal(pointer + step)), form->mxStatusBar1);
        QTest::mouseMove(window(), form->mapFromGlobal(pointer + step));
    }
    EXPECT_EQ(form->pos(), after) << "the window no longer follows the pointer over the status bar";
}

} // namespace
