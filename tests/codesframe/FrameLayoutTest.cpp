/*
 * Checks the frame's widget tree, geometry, fonts and pixels against the design, and then its
 * mouse behaviour. The splitter keeps the list panel between 200 and 600 pixels wide. Pressing and
 * dragging the edge shapes or the list panel moves the main window. Presses on other parts stay
 * inside the frame. The expected numbers rely on the 792 x 491 frame that FrameWindow sets up and
 * on the font substitutions that the fixture installs.
 */
#include "FrameHarness.h"
#include "widgets/Splitter.h"

#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

namespace {

// The picture test compares these colours exactly, so any change of shade in the frame breaks it.
const QColor Slate(0x4D, 0x69, 0x8E);
const QColor Navy(0x03, 0x0C, 0x2D);
const QColor Cream(0xEF, 0xEB, 0xBE);

using FrameLayout = FrameTest;

TEST_F(FrameLayout, everyControlCarriesItsName) {
    // findChild looks these up by name, so each widget must carry its object name as well as a
    // member pointer.
    const char* names[] = {"Panel_top",  "Shape4",     "Shape5",          "Shape1",   "Shape2",
                           "Panel_find", "Shape3",     "Edit1",           "Shape6",   "ListBox1",
                           "Splitter1",  "Panel_text", "Panel_top_right", "RichEdit1"};
    for (const char* name : names)
        EXPECT_NE(frame->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(frame->findChild<QMenu*>(QStringLiteral("PopupMenu_FRM_ListBox")),
              frame->PopupMenu_FRM_ListBox);
    EXPECT_EQ(frame->findChild<QMenu*>(QStringLiteral("PopupMenu_FRM_RichEdit")),
              frame->PopupMenu_FRM_RichEdit);
    EXPECT_EQ(frame->findChild<QWidget*>(QStringLiteral("ListBox1")), frame->ListBox1);
}

TEST_F(FrameLayout, controlsStandWhereTheDesignPutsThem) {
    loadSample();
    QListWidget* list = frame->ListBox1;
    // Coordinates are relative to each widget's parent. Panel_find sits below the 19-pixel top
    // strip at x 2, and the 3-pixel splitter follows it at 202. Panel_text starts at 205 and,
    // being 585 wide, ends where Shape2 begins at 790. Edit1, the list and RichEdit1 are placed
    // inside their panels.
    EXPECT_EQ(frame->Panel_top->geometry(), QRect(0, 0, 792, 19));
    EXPECT_EQ(frame->Panel_find->geometry(), QRect(2, 19, 200, 472));
    EXPECT_EQ(frame->Splitter1->geometry(), QRect(202, 19, 3, 472));
    EXPECT_EQ(frame->Panel_text->geometry(), QRect(205, 19, 585, 472));
    EXPECT_EQ(frame->Shape2->geometry(), QRect(790, 19, 2, 472));
    EXPECT_EQ(frame->Edit1->geometry(), QRect(3, 2, 196, 16));
    EXPECT_EQ(list->geometry(), QRect(3, 29, 197, 443));
    EXPECT_EQ(frame->RichEdit1->geometry(), QRect(0, 29, 585, 443));
    EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 13);
    EXPECT_EQ(frame->RichEdit1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(frame->RichEdit1->isReadOnly());
}

TEST_F(FrameLayout, fontsAsDesigned) {
    // Three checks are made per widget: the family set on the widget, its pixel size, and the
    // family QFontInfo reports after substitution.
    const auto expectFont = [](QWidget* widget, const char* family, int pixels, const char* resolved) {
        EXPECT_EQ(widget->font().family(), QString::fromLatin1(family)) << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pixelSize(), pixels) << widget->objectName().toStdString();
        EXPECT_EQ(QFontInfo(widget->font()).family(), QString::fromLatin1(resolved))
            << widget->objectName().toStdString();
    };
    expectFont(frame->Edit1, "Arial", 13, "Liberation Sans");
    expectFont(frame->ListBox1, "MS Sans Serif", 11, "Liberation Sans");
    expectFont(frame->RichEdit1, "Times New Roman", 13, "Liberation Serif");
}

TEST_F(FrameLayout, picture) {
    loadSample();
    const QImage image = frame->grab().toImage();
    // grab returns a picture at the device pixel ratio, so the expected size is scaled by it. at()
    // rounds the scaled logical coordinates before reading a pixel.
    ASSERT_EQ(image.size(), QSize(792, 491) * image.devicePixelRatio());
    const auto at = [&image](int x, int y) {
        const qreal ratio = image.devicePixelRatio();
        return QColor(image.pixel(qRound(x * ratio), qRound(y * ratio)));
    };
    struct Spot {
        const char* what;
        int x, y;
        QColor colour;
    };
    // Each spot is one logical pixel inside a part. A y written as 19 + n lies n pixels into the
    // area below the top strip.
    const Spot spots[] = {
        {"Shape4, left edge of the top strip", 1, 10, Navy},
        {"Panel_top", 400, 10, Slate},
        {"Shape5, right edge of the top strip", 790, 10, Navy},
        {"Shape1, left edge", 0, 300, Navy},
        {"Shape2, right edge", 791, 300, Navy},
        {"Shape3, outline of the filter box", 4, 19, Qt::black},
        {"Shape3, inside below the filter box", 100, 19 + 20, Qt::white},
        {"gap between filter box and list", 100, 19 + 26, Slate},
        {"Shape6, margin strip left of the list", 3, 19 + 300, Cream},
        {"ListBox1 below its lines", 100, 19 + 300, Cream},
        {"Splitter1", 203, 300, Slate},
        {"Panel_top_right", 400, 19 + 15, Slate},
        {"RichEdit1", 600, 19 + 300, Cream},
    };
    for (const Spot& spot : spots)
        EXPECT_EQ(at(spot.x, spot.y), spot.colour) << spot.what;
}

TEST_F(FrameLayout, listWidthStaysBetween200And600) {
    struct Width {
        int proposed;
        bool accepted;
    };
    // Splitter1CanResize only sets accept and leaves the size alone. The limits 200 and 600 are
    // accepted, while 199 and 601 are refused.
    for (const Width w :
         {Width{199, false}, Width{200, true}, Width{450, true}, Width{600, true}, Width{601, false}}) {
        int size = w.proposed;
        bool accept = true;
        frame->Splitter1CanResize(size, accept);
        EXPECT_EQ(accept, w.accepted) << w.proposed;
        EXPECT_EQ(size, w.proposed);
    }

    // Every dragTo offset is measured from this press point, not from the previous move.
    const QPoint start = frame->Splitter1->mapToGlobal(QPoint(1, 100));
    const auto dragTo = [this, start](int dx) {
        QTest::mouseMove(frame->Splitter1, frame->Splitter1->mapFromGlobal(start + QPoint(dx, 0)));
    };
    QTest::mousePress(frame->Splitter1, Qt::LeftButton, Qt::NoModifier, QPoint(1, 100));
    // The panel starts 200 wide, so +150 gives 350, and the pane moves to 2 + 350 + 3.
    dragTo(150);
    EXPECT_EQ(frame->Panel_find->width(), 350);
    EXPECT_EQ(frame->Panel_text->x(), 2 + 350 + 3) << "the pane follows the splitter";
    // An offset of +450 would make the panel 650 wide, which is past 600, so it stays 350. +390
    // gives 590, which is accepted. −10 would give 190, which is refused.
    dragTo(450);
    EXPECT_EQ(frame->Panel_find->width(), 350) << "wider than 600 is refused";
    dragTo(390);
    EXPECT_EQ(frame->Panel_find->width(), 590);
    dragTo(-10);
    EXPECT_EQ(frame->Panel_find->width(), 590) << "narrower than 200 is refused";
    dragTo(0);
    QTest::mouseRelease(frame->Splitter1, Qt::LeftButton, Qt::NoModifier,
                        frame->Splitter1->mapFromGlobal(start));
    // Releasing at the start returns the panel to 200 wide. The list keeps its left offset of 3
    // inside the panel, so it ends up 197 wide.
    EXPECT_EQ(frame->Panel_find->width(), 200);
    EXPECT_EQ(frame->ListBox1->width(), 197) << "the list stretches with its panel";
}

TEST_F(FrameLayout, pressOnEdgesOrListPanelMovesMainWindow) {
    for (QWidget* handle : {static_cast<QWidget*>(frame->Shape1), static_cast<QWidget*>(frame->Shape2),
                            static_cast<QWidget*>(frame->Panel_find)}) {
        // Each handle is measured from the window's current position, because the previous
        // handle's drag has already moved the window.
        const QPoint windowAt = window.pos();
        const QPoint pressLocal(1, 200);
        const QPoint pressGlobal = handle->mapToGlobal(pressLocal);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, pressLocal);
        QTest::mouseMove(handle, handle->mapFromGlobal(pressGlobal + QPoint(30, 20)));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier,
                            handle->mapFromGlobal(pressGlobal + QPoint(30, 20)));
        EXPECT_EQ(window.pos(), windowAt + QPoint(30, 20)) << handle->objectName().toStdString();
        // A move after the release must leave the window where it is.
        QTest::mouseMove(handle, handle->mapFromGlobal(pressGlobal + QPoint(60, 60)));
        EXPECT_EQ(window.pos(), windowAt + QPoint(30, 20)) << "the move ends with the release";
    }
}

TEST_F(FrameLayout, pressOnOtherPartsLeavesMainWindowAndStaysInFrame) {
    // Counts the presses that reach the window. Every press below has to be consumed inside the
    // frame, so the count stays 0 and the window does not move.
    class PressCounter : public QObject {
    public:
        int presses = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            presses += event->type() == QEvent::MouseButtonPress;
            return false;
        }
    } counter;
    window.installEventFilter(&counter);
    const QPoint windowAt = window.pos();
    for (QWidget* part : {static_cast<QWidget*>(frame->Panel_top), static_cast<QWidget*>(frame->Shape3),
                          static_cast<QWidget*>(frame->Panel_top_right)}) {
        QTest::mousePress(part, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QTest::mouseMove(part, QPoint(40, 10));
        QTest::mouseRelease(part, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    }
    EXPECT_EQ(window.pos(), windowAt);
    EXPECT_EQ(counter.presses, 0);
}

} // namespace
