// Text, key, image and LED panels as they are drawn.
#include "StatusBarTestSupport.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using sbtest::Cream;
using sbtest::Navy;
using sbtest::TextBar;

// Disabled text is compared exactly against this palette colour, so the bar must draw it in
// exactly this colour.
QColor grayText() {
    return QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

TEST(StatusBarText, ampersandIsDrawnAsItself) {
    TextBar plain(psText, QStringLiteral("x"));
    TextBar withAmpersand(psText, QStringLiteral("&x"));
    const QRect inkPlain = sbtest::inkOf(plain.image(), plain.area(), Cream);
    const QRect inkAmpersand = sbtest::inkOf(withAmpersand.image(), withAmpersand.area(), Cream);
    ASSERT_FALSE(inkPlain.isNull());
    const int ampersandAdvance = QFontMetrics(sbtest::crispFont()).horizontalAdvance(QLatin1Char('&'));
    // The & is drawn as a character, not as a mnemonic marker. The ink therefore widens by roughly
    // one advance, within 2 pixels of slack, while its left edge stays within 2 pixels.
    EXPECT_GE(inkAmpersand.width() - inkPlain.width(), ampersandAdvance - 2);
    EXPECT_LE(std::abs(inkAmpersand.left() - inkPlain.left()), 2);
}

TEST(StatusBarText, textStartsTwoPixelsInAndIsCentredVertically) {
    TextBar text(psText, QStringLiteral("|"));
    const QRect ink = sbtest::inkOf(text.image(), text.area(), Cream);
    const QRect area = text.area();
    // The text's first ink falls 1 to 3 pixels inside the panel area.
    EXPECT_GE(ink.left(), area.left() + 1);
    EXPECT_LE(ink.left(), area.left() + 3);
    const int above = ink.top() - area.top();
    const int below = area.bottom() - ink.bottom();
    // The gaps above and below the ink may differ by at most 3 pixels.
    EXPECT_LE(std::abs(above - below), 3);
}

TEST(StatusBarText, rightAlignedTextEndsAtTheRightEdge) {
    TextBar text(psText, QStringLiteral("|"));
    text.panel->setAlignment(taRightJustify);
    const QRect ink = sbtest::inkOf(text.image(), text.area(), Cream);
    // The ink ends within 4 pixels of the area's right edge.
    EXPECT_GE(ink.right(), text.area().right() - 4);
}

TEST(StatusBarText, disabledTextIsEmbossed) {
    TextBar text(psText, QStringLiteral("Embossed"));
    text.panel->setEnabled(false);
    const QImage image = text.image();
    const QRect grey = sbtest::inkOf(image, text.area(), grayText());
    const QRect white = sbtest::inkOf(image, text.area(), Qt::white);
    ASSERT_FALSE(grey.isNull());
    ASSERT_FALSE(white.isNull());
    // The white copy lies one pixel down and right of the grey text.
    EXPECT_EQ(white.right(), grey.right() + 1);
    EXPECT_EQ(white.bottom(), grey.bottom() + 1);
    // No cream pixels at all: a disabled panel draws only the grey and white copies, never the
    // font colour.
    EXPECT_TRUE(sbtest::inkOf(image, text.area(), Cream).isNull());
}

TEST(StatusBarText, enabledTextIsDrawnOnceInTheFontColour) {
    TextBar text(psText, QStringLiteral("Plain"));
    const QImage image = text.image();
    EXPECT_FALSE(sbtest::inkOf(image, text.area(), Cream).isNull());
    EXPECT_TRUE(sbtest::inkOf(image, text.area(), Qt::white).isNull());
}

TEST(StatusBarText, panelFontIsUsedOnlyWithoutTheSystemFont) {
    TextBar text(psText, QStringLiteral("Own font"));
    text.panel->setFont(TmxFont{sbtest::crispFont(), QColor(Qt::green)});
    // The panel's green font is ignored while the bar uses the system font, which is its initial
    // setting. Turning that off makes the green appear.
    EXPECT_TRUE(sbtest::inkOf(text.image(), text.area(), Qt::green).isNull());
    text.bar.setUseSystemFont(false);
    text.bar.setFont(sbtest::crispFont());
    EXPECT_FALSE(sbtest::inkOf(text.image(), text.area(), Qt::green).isNull());
}

TEST(StatusBarText, endEllipsisKeepsTheBeginningWithinThePanel) {
    const QString longText =
        QStringLiteral("A very long status line that cannot fit into a narrow panel at all");
    TextBar plain(psText, longText);
    TextBar ellipsis(psEndEllipsis, longText);
    for (TextBar* bar : {&plain, &ellipsis}) {
        // Both bars shrink to 120 pixels, so the long text overflows either way and only the
        // clipping style differs.
        bar->bar.resize(120, 19);
        bar->panel->setWidth(120);
    }
    const QImage plainImage = plain.image();
    const QImage ellipsisImage = ellipsis.image();
    // Same beginning, different end.
    EXPECT_EQ(plainImage.copy(0, 0, 30, 19), ellipsisImage.copy(0, 0, 30, 19));
    EXPECT_NE(plainImage.copy(80, 0, 40, 19), ellipsisImage.copy(80, 0, 40, 19));
}

TEST(StatusBarText, keyPanelIsGreyWhileItsKeyIsOffAndNeverEmbossed) {
    TextBar text(psScrollLock);
    text.panel->setEnabled(false);
    // The real key state is read, so either outcome passes as long as the drawing matches it: grey
    // while off, cream while on, and never white even though the panel is disabled.
    const bool on = TmxKeyboardHook::IsToggled(psScrollLock);
    const QImage image = text.image();
    EXPECT_EQ(sbtest::inkOf(image, text.area(), grayText()).isNull(), on);
    EXPECT_EQ(sbtest::inkOf(image, text.area(), Cream).isNull(), !on);
    EXPECT_TRUE(sbtest::inkOf(image, text.area(), Qt::white).isNull());
    // The key panel's text comes from its style, not from its Text property.
    EXPECT_EQ(text.bar.PanelText(text.panel), QStringLiteral("SCROLL"));
}

TEST(StatusBarText, imageIsDrawnBeforeLeftAlignedText) {
    TextBar text(psText, QStringLiteral("|"));
    TmxImageList images(12, 12);
    QPixmap red(12, 12);
    red.fill(Qt::red);
    images.Add(red);
    text.bar.setImages(&images);
    text.panel->setImageIndex(0);
    const QImage image = text.image();
    const QRect area = text.area();
    // One pixel in from the panel's side, then one more: at R.Left + 1, centred vertically.
    const QRect picture = sbtest::inkOf(image, area, Qt::red);
    // The picture is 12 by 12 and starts 2 pixels in. Vertically it starts (height - 12) / 2 down;
    // for a 19-pixel area that is 3.
    EXPECT_EQ(picture, QRect(area.left() + 2, area.top() + (area.height() - 12) / 2, 12, 12));
    const QRect ink = sbtest::inkOf(image, area, Cream);
    EXPECT_GT(ink.left(), picture.right());

    text.panel->setImageIndex(1); // no such image: no picture, no room kept
    EXPECT_TRUE(sbtest::inkOf(text.image(), area, Qt::red).isNull());
}

TEST(StatusBarText, imageListChangesRepaintAndARemovedListIsForgotten) {
    TextBar text(psText, QStringLiteral("x"));
    // Allocated with new so it can be deleted while the bar still refers to it.
    auto* images = new TmxImageList(12, 12);
    text.bar.setImages(images);
    text.panel->setImageIndex(0);
    QPixmap red(12, 12);
    red.fill(Qt::red);
    // The image is added after the panel already points at index 0. It still appears, so drawing
    // reads the list's current contents.
    images->Add(red);
    EXPECT_FALSE(sbtest::inkOf(text.image(), text.area(), Qt::red).isNull());
    delete images;
    // Deleting the list clears the bar's pointer, and the next render draws no picture.
    EXPECT_EQ(text.bar.Images(), nullptr);
    EXPECT_TRUE(sbtest::inkOf(text.image(), text.area(), Qt::red).isNull());
}

TEST(StatusBarLed, lampsShowTheStatusOnTheBarsBackground) {
    TmxStatusBar bar;
    bar.resize(60, 19);
    bar.setColor(Navy);
    TmxStatusPanel* led = bar.Panels()->Add();
    led->setStyle(psLed);
    led->setBevel(pbNone);
    const QRect area = bar.PanelDrawRect(0);
    // The LED picture is 32 by 16, centred in the panel area. The samples below read it from that
    // origin.
    const int x = area.left() + (area.width() - 32) / 2;
    const int y = area.top() + (area.height() - 16) / 2;
    // A pixel counts as lit when its strong channel exceeds each other channel by at least 60.
    const auto lit = [](const QColor& c, int strong) {
        const int channels[] = {c.red(), c.green(), c.blue()};
        for (int i = 0; i < 3; ++i)
            if (i != strong && channels[strong] < channels[i] + 60)
                return false;
        return true;
    };

    QImage image = sbtest::render(bar);
    // The left lamp is sampled at (8, 8) inside the picture and the right lamp at (23, 8).
    EXPECT_TRUE(lit(image.pixelColor(x + 8, y + 8), 1)) << "left lamp lit green";
    EXPECT_FALSE(lit(image.pixelColor(x + 23, y + 8), 0)) << "right lamp dark";
    // The picture's light grey background is see-through: the bar shows in the corners.
    EXPECT_EQ(image.pixelColor(x, y + 14), Navy);
    EXPECT_EQ(image.pixelColor(x + 31, y), Navy);

    // Busy swaps the lamps: the right one lights red and the left one goes dark.
    led->setLedStatus(lsBusy);
    image = sbtest::render(bar);
    EXPECT_TRUE(lit(image.pixelColor(x + 23, y + 8), 0)) << "right lamp lit red";
    EXPECT_FALSE(lit(image.pixelColor(x + 8, y + 8), 1)) << "left lamp dark";
}

TEST(StatusBarOwnerDraw, ownerDrawsIntoThePanelsRectangle) {
    TmxStatusBar bar;
    bar.resize(200, 19);
    bar.Panels()->Add()->setWidth(80);
    TmxStatusPanel* owned = bar.Panels()->Add();
    owned->setStyle(psOwnerDraw);
    QRect given;
    TmxStatusPanel* drawn = nullptr;
    // The handler gets the bar, the panel and the panel's drawing rectangle, and paints through
    // the bar's Canvas.
    bar.OnDrawPanel = [&](TmxStatusBar* statusBar, TmxStatusPanel* panel, const QRect& rect) {
        given = rect;
        drawn = panel;
        statusBar->Canvas()->fillRect(rect, Qt::magenta);
    };
    const QImage image = sbtest::render(bar);
    EXPECT_EQ(drawn, owned);
    EXPECT_EQ(given, bar.PanelDrawRect(1));
    // The magenta covers exactly the given rectangle, so the handler's drawing reached the image
    // and stayed inside its panel.
    EXPECT_EQ(sbtest::inkOf(image, bar.rect(), Qt::magenta), given);
    // Outside the paint, Canvas is null.
    EXPECT_EQ(bar.Canvas(), nullptr);
}

} // namespace
