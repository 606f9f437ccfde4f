// The window's own status bar as it is drawn: the cream status line on navy, the twenty progress boxes,
// and the cream kept when the system's fonts or theme change.
#include "WindowFixture.h"
#include "statusbar/mxStatusBar.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace {

const QColor Navy(0x03, 0x0C, 0x2D);
const QColor Cream(0xEF, 0xEB, 0xBE);

QImage render(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// Pixels inside the area that are neither the background nor a blend of it with the colour: what a
// text drawn in another colour leaves.
int pixelsOfOtherColours(const QImage& image, const QRect& area, const QColor& background,
                         const QColor& colour) {
    auto between = [](int value, int a, int b) {
        return value >= std::min(a, b) - 2 && value <= std::max(a, b) + 2;
    };
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (!between(c.red(), background.red(), colour.red()) ||
                !between(c.green(), background.green(), colour.green()) ||
                !between(c.blue(), background.blue(), colour.blue()))
                ++count;
        }
    return count;
}

// Pixels inside the area nearer to the colour than to the background.
int pixelsNearer(const QImage& image, const QRect& area, const QColor& colour, const QColor& background) {
    auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += distance(c, colour) < distance(c, background) ? 1 : 0;
        }
    return count;
}

class StatusLine : public WindowFixture {
protected:
    TmxStatusBar* bar() const { return form->mxStatusBar1; }
    void showWithText() {
        start();
        showExposed();
        select({"Игры", "Гонки", "Быстрая трасса"});
        ASSERT_FALSE(bar()->Panels()->Items(0)->Text().isEmpty());
    }
    // The status line is drawn in cream, and in no other colour, on navy.
    void expectCreamOnNavy() {
        const QImage image = render(bar());
        const QRect line = bar()->PanelDrawRect(0);
        EXPECT_EQ(bar()->FontColor(), Cream);
        EXPECT_GT(pixelsNearer(image, line, Cream, Navy), 20) << "the text is cream";
        EXPECT_EQ(pixelsOfOtherColours(image, line, Navy, Cream), 0) << "and nothing else";
    }
};

TEST_F(StatusLine, isCreamOnNavy) {
    showWithText();
    expectCreamOnNavy();
}

TEST_F(StatusLine, staysCreamAfterTheSystemFontsOrThemeChange) {
    const std::pair<const char*, std::function<void(TForm1&)>> changes[] = {
        {"application font",
         [](TForm1&) {
             QFont font(QStringLiteral("Liberation Serif"));
             font.setPixelSize(13);
             QApplication::setFont(font);
         }},
        {"theme",
         [](TForm1& f) {
             QEvent change(QEvent::ThemeChange);
             QApplication::sendEvent(f.mxStatusBar1, &change);
         }},
    };
    const QFont original = QApplication::font();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        showWithText();
        change(*form);
        QTest::qWait(10);
        expectCreamOnNavy();
        QApplication::setFont(original);
    }
}

TEST_F(StatusLine, progressPanelDrawsTwentyBoxesEightByThirteenAtAStepOfTen) {
    start();
    showExposed();
    TmxStatusPanel* progress = bar()->Panels()->Items(1);
    ASSERT_EQ(progress->Width(), 190);
    progress->ProgressBar()->setPosition(50);
    const QImage image = render(bar());
    const QRect panel = bar()->PanelRect(1);
    ASSERT_EQ(panel.right(), bar()->width() - 1) << "at the bar's right end";
    // Middle row of the boxes: ten boxes of 8 at a step of 10, one pixel inside the panel.
    std::vector<int> starts;
    for (int x = panel.left(); x <= panel.right(); ++x)
        if (image.pixelColor(x, 9) == Cream && image.pixelColor(x - 1, 9) != Cream)
            starts.push_back(x);
    ASSERT_EQ(starts.size(), 10u);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i], panel.left() + 1 + 10 * static_cast<int>(i));
        EXPECT_EQ(image.pixelColor(starts[i] + 7, 9), Cream);
        EXPECT_EQ(image.pixelColor(starts[i] + 8, 9), Navy);
    }
    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(image.pixelColor(panel.left() + 1, y), y >= 3 && y < 16 ? Cream : Navy) << "row " << y;
}

} // namespace
