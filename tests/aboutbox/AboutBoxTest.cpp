// The about box: what closes it, what its links open, how they light up, and how it looks.
#include "aboutbox/AboutBox.h"

#include "aboutbox/ClickLabel.h"
#include "widgets/Shape.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Expected colours, compared exactly with grabbed pixels and palette colours.
const QRgb Navy = qRgb(0x03, 0x0C, 0x2D);
const QRgb Slate = qRgb(0x4D, 0x69, 0x8E);
const QColor SkyBlue(0xA6, 0xCA, 0xF0);
const QColor Maroon(0x80, 0x00, 0x00);

// One URL the box asked to open, with whether the box was still visible at that moment.
struct Opened {
    QUrl url;
    bool boxWasVisible;
};

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override {
        // Maps the links' font family to fallback families, so the text has a font to measure and
        // draw with on machines that lack it.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {"Liberation Sans", "Arimo"});
        // The static opener is replaced with a recorder, so no test opens a real browser or mail
        // program; the original is kept for TearDown.
        systemOpener = TForm2::openUrl;
        TForm2::openUrl = [this](const QUrl& url) { opened.push_back({url, form->isVisible()}); };
        form = std::make_unique<TForm2>();
        form->show();
        // The box must be exposed and active before any test, because the key, focus and hover
        // tests depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // openUrl is static, and the recorder captures this, so it must be restored before the fixture
    // is gone.
    void TearDown() override { TForm2::openUrl = systemOpener; }

    QWindow* window() const { return form->windowHandle(); }

    // place is in the window's coordinates.
    void click(QPoint place, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window(), button, Qt::NoModifier, place);
    }

    // Key events are sent synchronously to the window, each with exactly the text listed,
    // including a Key_unknown with a Cyrillic letter.
    void pressKey(int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window(), &release);
    }

    // geometry() is in the parent's coordinates; the tests use it as a window point for clicks and
    // moves.
    static QPoint centreOf(const QWidget* widget) { return widget->geometry().center(); }

    static QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

    // How close the drawn widget comes to colour: the smallest distance of any of its pixels, 0 to 441.
    static double nearestTo(QWidget* widget, const QColor& colour) {
        const QImage image = widget->grab().toImage();
        double nearest = 1000;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                nearest =
                    std::min(nearest, std::hypot(qRed(pixel) - colour.red(), qGreen(pixel) - colour.green(),
                                                 qBlue(pixel) - colour.blue()));
            }
        }
        return nearest;
    }

    std::function<void(const QUrl&)> systemOpener;
    std::unique_ptr<TForm2> form;
    std::vector<Opened> opened;
};

TEST_F(AboutBox, escapeClosesTheBox) {
    pressKey(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(AboutBox, enterAndOtherKeysLeaveTheBoxOpen) {
    const std::vector<std::pair<int, QString>> keys = {
        {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},     {Qt::Key_Space, " "},
        {Qt::Key_A, "a"},       {Qt::Key_Backspace, "\b"}, {Qt::Key_F1, ""},
        {Qt::Key_Tab, "\t"},    {Qt::Key_unknown, "ж"},    {Qt::Key_Q, "q"},
    };
    // Each key is checked separately, so a failure names the key that closed the box.
    for (const auto& [key, text] : keys) {
        pressKey(key, text);
        EXPECT_TRUE(form->isVisible()) << "key " << key;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(AboutBox, escapeEndsTheModalLoop) {
    // The box is hidden first, so exec shows it again as a modal dialog.
    form->hide();
    bool ended = false;
    // The first timer runs inside exec's event loop: it waits for the box to appear and then
    // presses Escape.
    QTimer::singleShot(0, form.get(), [this] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        pressKey(Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    // This fallback ends the loop with 42 after 5 s, so a broken Escape fails the test instead of
    // hanging it.
    QTimer::singleShot(5000, form.get(), [this, &ended] {
        if (!ended)
            form->done(42);
    });
    const int result = form->exec();
    ended = true;
    EXPECT_NE(result, 42) << "Esc did not end the modal loop";
}

TEST_F(AboutBox, clicksOnThePictureTheVersionAndTheBackgroundClose) {
    const std::vector<std::pair<const char*, QPoint>> places = {
        {"picture", centreOf(form->Image1)},
        {"picture corner", QPoint(4, 4)},
        {"version", form->StaticText3->geometry().topLeft() + QPoint(2, 2)},
        {"background between the links", QPoint(120, 116)},
        {"background under the version", QPoint(20, 132)},
        {"background inside the frame", QPoint(1, 1)},
    };
    // Each click closes the box, so it is shown again before the next place.
    for (const auto& [what, place] : places) {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        click(place);
        EXPECT_FALSE(form->isVisible()) << "a click on the " << what << " left the box open";
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(AboutBox, clicksThatDoNotClose) {
    struct Case {
        const char* what;
        QPoint place;
        Qt::MouseButton button;
    };
    // None of these close the box: right clicks anywhere, and left clicks on the frame's left
    // column and on the bottom row.
    const std::vector<Case> cases = {
        {"right click on the background", QPoint(120, 116), Qt::RightButton},
        {"right click on the picture", QPoint(100, 50), Qt::RightButton},
        {"click on the navy frame", QPoint(0, 70), Qt::LeftButton},
        {"click on the bottom edge", QPoint(130, 142), Qt::LeftButton},
    };
    for (const Case& c : cases) {
        click(c.place, c.button);
        EXPECT_TRUE(form->isVisible()) << c.what;
    }
}

TEST_F(AboutBox, webLinkOpensTheWebSiteAndStaysOpen) {
    click(form->StaticText2->geometry().topLeft() + QPoint(5, 6));
    // The web link opens exactly one URL, and its label shows the host alone.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].url, QUrl(QStringLiteral("http://www.example.org")));
    EXPECT_EQ(opened[0].url.host(), QStringLiteral("www.example.org"));
    EXPECT_EQ(form->StaticText2->text(), QStringLiteral("www.example.org"));
    EXPECT_TRUE(form->isVisible());
}

// The mail link starts a message with the subject and then closes the box.
TEST_F(AboutBox, mailLinkStartsAMessageWithTheSubjectThenCloses) {
    click(form->StaticText1->geometry().topLeft() + QPoint(5, 6));
    ASSERT_EQ(opened.size(), 1u);
    const QUrl& url = opened[0].url;
    EXPECT_EQ(url.query(QUrl::FullyDecoded).toStdString(), "subject=\"Rodadiva ver 0.6.5.3\"");
    EXPECT_EQ(url.toEncoded().toStdString(),
              "mailto:author@example.com?subject=%22Rodadiva%20ver%200.6.5.3%22");
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path().toStdString(), "author@example.com");
    EXPECT_EQ(form->StaticText1->text().toStdString(), "author@example.com");
    // The box must still be visible when the message is started; it closes only after that.
    EXPECT_TRUE(opened[0].boxWasVisible) << "the box closed before the message was started";
    EXPECT_FALSE(form->isVisible());
}

// A link the user reached with Tab or Shift+Tab opens with Enter or Space, as its click does.
TEST_F(AboutBox, enterOrSpaceOnALinkReachedByTabOpensIt) {
    struct Case {
        const char* what;
        Qt::Key reach;
        Qt::Key activate;
        QUrl url;
        bool staysOpen;
    };
    const Case cases[] = {
        {"Tab to the web link, Space", Qt::Key_Tab, Qt::Key_Space, TForm2::webUrl(), true},
        {"Tab to the web link, Enter", Qt::Key_Tab, Qt::Key_Return, TForm2::webUrl(), true},
        {"Shift+Tab to the web link, keypad Enter", Qt::Key_Backtab, Qt::Key_Enter, TForm2::webUrl(), true},
        {"Tab round to the mail link, Enter", Qt::Key_Tab, Qt::Key_Return, TForm2::mailUrl(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        if (!form->isVisible()) {
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        }
        QWidget* target = c.url == TForm2::webUrl() ? static_cast<QWidget*>(form->StaticText2)
                                                    : static_cast<QWidget*>(form->StaticText1);
        // The reach key is pressed at least once and at most three times, until the target link
        // has the focus; the Tab round to the mail link needs more than one press.
        for (int step = 0; step == 0 || (step < 3 && QApplication::focusWidget() != target); ++step)
            QTest::keyClick(window(), c.reach);
        ASSERT_EQ(QApplication::focusWidget(), target);
        QTest::keyClick(window(), c.activate, Qt::NoModifier);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].url, c.url);
        EXPECT_EQ(form->isVisible(), c.staysOpen);
    }
}

// The box opens with the focus on a link, yet Enter and Space open nothing, because that focus was
// not reached with Tab.
TEST_F(AboutBox, theFocusTheBoxGivesWhenItOpensOpensNothingOnEnter) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(window(), Qt::Key_Return);
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(AboutBox, aLinkReachedByTabShowsADottedFrameInItsColour) {
    // How many pixels of the link's top and left edges are drawn in its colour.
    const auto framePixels = [](QWidget* link) {
        // Counts the pixels in the top row and the left column that exactly match SkyBlue.
        const QImage image = link->grab().toImage();
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, 0)) == SkyBlue;
        for (int y = 0; y < image.height(); ++y)
            count += QColor(image.pixel(0, y)) == SkyBlue;
        return count;
    };
    ASSERT_EQ(QApplication::focusWidget(), form->StaticText1);
    EXPECT_EQ(framePixels(form->StaticText1), 0) << "no frame for the focus the box gives itself";
    QTest::keyClick(window(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->StaticText2);
    // More than a quarter of the link's width in framed pixels shows the dotted frame was drawn.
    EXPECT_GT(framePixels(form->StaticText2), form->StaticText2->width() / 4);
    EXPECT_EQ(framePixels(form->StaticText1), 0) << "the frame leaves with the focus";
}

// Pressing on a link and releasing over the background opens nothing.
TEST_F(AboutBox, aPressOnALinkReleasedElsewhereOpensNothing) {
    const QPoint onLink = form->StaticText2->geometry().topLeft() + QPoint(5, 6);
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, onLink);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 116));
    EXPECT_TRUE(opened.empty());
}

TEST_F(AboutBox, hoverColoursOnlyThatLinkMaroon) {
    ClickLabel* mail = form->StaticText1;
    ClickLabel* web = form->StaticText2;
    ASSERT_EQ(textColour(mail), SkyBlue);
    ASSERT_EQ(textColour(web), SkyBlue);

    // The pointer comes in over the background, as it does crossing the box's edge, then onto the link.
    QTest::mouseMove(window(), QPoint(120, 128));
    QTest::mouseMove(window(), centreOf(mail));
    // Enter and leave arrive through the event loop, so the test waits up to 1000 ms for the
    // colour to change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return textColour(mail) == Maroon; }, 1000));
    EXPECT_EQ(textColour(web), SkyBlue);
    // The drawn pixels are checked as well as the palette: the link must come within 60 of maroon
    // and stay more than 100 away from sky blue.
    EXPECT_LT(nearestTo(mail, Maroon), 60);
    EXPECT_GT(nearestTo(mail, SkyBlue), 100);
    EXPECT_EQ(textColour(form->StaticText3), SkyBlue);

    QTest::mouseMove(window(), centreOf(web));
    ASSERT_TRUE(QTest::qWaitFor([&] { return textColour(web) == Maroon; }, 1000));
    EXPECT_EQ(textColour(mail), SkyBlue);
    EXPECT_LT(nearestTo(mail, SkyBlue), 60);
    EXPECT_GT(nearestTo(mail, Maroon), 100);

    QTest::mouseMove(window(), QPoint(120, 116));
    ASSERT_TRUE(QTest::qWaitFor([&] { return textColour(web) == SkyBlue; }, 1000));
    EXPECT_EQ(textColour(mail), SkyBlue);
}

// Calls the box's event filter directly. Every event must return false, so the labels still get
// them, while enter and leave switch only that link's colour.
TEST_F(AboutBox, hoverHooksAnswerEnterAndLeaveAndPassEveryEventOn) {
    const std::vector<std::pair<ClickLabel*, ClickLabel*>> links = {
        {form->StaticText1, form->StaticText2},
        {form->StaticText2, form->StaticText1},
    };
    for (const auto& [link, other] : links) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        EXPECT_FALSE(form->eventFilter(link, &enter));
        EXPECT_EQ(textColour(link), Maroon);
        EXPECT_EQ(textColour(other), SkyBlue);
        QEvent paint(QEvent::Paint);
        EXPECT_FALSE(form->eventFilter(link, &paint));
        EXPECT_EQ(textColour(link), Maroon);
        QEvent leave(QEvent::Leave);
        EXPECT_FALSE(form->eventFilter(link, &leave));
        EXPECT_EQ(textColour(link), SkyBlue);
    }
}

TEST_F(AboutBox, navyFrameRunsRoundTheSlateBox) {
    const QImage image = form->grab().toImage();
    // The frame is one pixel wide on all four sides; it is checked over the grab's full 259×143.
    ASSERT_EQ(image.size(), QSize(259, 143));
    for (int x = 0; x < 259; ++x) {
        ASSERT_EQ(image.pixel(x, 0), Navy) << "top edge at x " << x;
        ASSERT_EQ(image.pixel(x, 142), Navy) << "bottom edge at x " << x;
    }
    for (int y = 0; y < 143; ++y) {
        ASSERT_EQ(image.pixel(0, y), Navy) << "left edge at y " << y;
        ASSERT_EQ(image.pixel(258, y), Navy) << "right edge at y " << y;
    }
    // Points just inside the frame, at corners, at the side and below the links, must show the
    // slate background.
    for (const QPoint inside : {QPoint(1, 1), QPoint(257, 141), QPoint(2, 70), QPoint(120, 128)})
        EXPECT_EQ(image.pixel(inside), Slate) << inside.x() << "," << inside.y();
}

TEST_F(AboutBox, pictureSitsAtThreeThreeAtItsOwnSize) {
    // Only the top 100 rows of the 105-row picture are compared with what is drawn at (3, 3).
    const QImage shown = form->grab(QRect(3, 3, 253, 100)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        form->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 253, 100);
    ASSERT_EQ(form->Image1->pixmap().deviceIndependentSize().toSize(), QSize(253, 105));
    EXPECT_TRUE(shown == picture);
}

TEST_F(AboutBox, controlsKeepTheirNamesAndPlaces) {
    const std::vector<std::pair<const char*, QRect>> places = {
        {"Shape1", QRect(0, 142, 259, 1)}, {"Shape2", QRect(0, 0, 259, 1)},
        {"Shape3", QRect(0, 1, 1, 141)},   {"Shape4", QRect(258, 1, 1, 141)},
        {"Image1", QRect(3, 3, 253, 105)}, {"StaticText3", QRect(184, 125, 58, 17)},
    };
    for (const auto& [name, place] : places) {
        const QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), place) << name;
    }
    // The links keep their place and grow, if need be, to show the whole address.
    const std::vector<std::pair<const char*, QRect>> links = {
        {"StaticText1", QRect(144, 106, 104, 17)},
        {"StaticText2", QRect(16, 106, 88, 17)},
    };
    for (const auto& [name, place] : links) {
        const auto* link = form->findChild<ClickLabel*>(QString::fromLatin1(name));
        ASSERT_NE(link, nullptr) << name;
        // The links may only grow wider. Their right edge must stay at or left of x 257, the last
        // column inside the one-pixel frame at 258.
        EXPECT_EQ(link->geometry().topLeft(), place.topLeft()) << name;
        EXPECT_EQ(link->height(), place.height()) << name;
        EXPECT_GE(link->width(), place.width()) << name;
        EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(link->text())) << name << " cut short";
        EXPECT_LE(link->geometry().right(), 257) << name << " runs into the frame";
    }
    EXPECT_EQ(form->size(), QSize(259, 143));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(form->StaticText3->text(), QStringLiteral("ver  0.6.5.3"));
    EXPECT_EQ(form->StaticText3->font().pixelSize(), 5);
    for (const ClickLabel* link : {form->StaticText1, form->StaticText2}) {
        EXPECT_EQ(link->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(link->font().pixelSize(), 11);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(link->accessibleName().isEmpty());
    }
}

// The frame's centre may lie up to 1 px from the screen's centre, which allows for rounding when a
// size is odd.
TEST_F(AboutBox, opensCentredOnTheScreen) {
    const QRect screen = form->screen()->geometry();
    const QPoint offset = form->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

} // namespace
