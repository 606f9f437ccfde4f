// The system font, the parent font, the simple mode and the right-to-left reading order.
#include "StatusBarTestSupport.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

using sbtest::Cream;
using sbtest::Navy;

// The colour Qt's palette gives QStatusBar widgets for their text, which the bar is expected to
// show while it follows the system font.
QColor systemStatusColor() {
    return QApplication::palette("QStatusBar").color(QPalette::WindowText);
}

// Restores the application's font after a test that changes the system font.
struct ApplicationFontGuard {
    // The font is captured when the guard is built and put back by its destructor, so the next
    // test starts from the same application font even when an assertion returns early.
    QFont saved = QApplication::font();
    ~ApplicationFontGuard() { QApplication::setFont(saved); }
};

// Makes the program's locale a right-to-left one for the test's duration.
struct RightToLeftLocale {
    // Default-constructed before the constructor body runs, so it holds the locale that was the
    // default before the switch.
    QLocale saved;
    RightToLeftLocale() { QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt)); }
    ~RightToLeftLocale() { QLocale::setDefault(saved); }
};

// A new bar takes both the font Qt gives QStatusBar and the colour of that class's palette, with
// nothing set on it.
TEST(StatusBarFont, barStartsWithTheSystemStatusFont) {
    TmxStatusBar bar;
    EXPECT_EQ(bar.font(), QApplication::font("QStatusBar"));
    EXPECT_EQ(bar.FontColor(), systemStatusColor());
}

// The bar's colour is changed to Cream after start, and the following panel is given the bar's
// font again so that it carries Cream. A change of the application font must then bring the bar
// back to the system colour. The following panel must match the bar's new font, while the panel
// with its own red 12-pixel font keeps it.
TEST(StatusBarFont, systemFontChangeReplacesTheColourSetAtStart) {
    ApplicationFontGuard guard;
    TmxStatusBar bar;
    TmxStatusPanel* following = bar.Panels()->Add();
    following->setFont(bar.BarFont());
    TmxStatusPanel* own = bar.Panels()->Add();
    own->setFont(TmxFont{sbtest::crispFont(), Qt::red});
    bar.setFontColor(Cream);
    following->setFont(bar.BarFont()); // carries the bar's font and colour, as designed panels do

    // 17 pixels differs from the 12-pixel font that the own panel is expected to keep, so a panel
    // wrongly following the change would be seen.
    QFont larger = QApplication::font();
    larger.setPixelSize(17);
    QApplication::setFont(larger);

    // Compared with the size Qt now gives QStatusBar rather than with 17, since that class's font
    // need not be the application font.
    EXPECT_EQ(bar.font().pixelSize(), QApplication::font("QStatusBar").pixelSize());
    EXPECT_EQ(bar.FontColor(), systemStatusColor());
    EXPECT_EQ(following->Font(), bar.BarFont());
    EXPECT_EQ(own->Font().Color, QColor(Qt::red));
    EXPECT_EQ(own->Font().Font.pixelSize(), 12);
}

// While the system font is switched off, a change of the application font leaves the Cream colour
// as it is. Switching it back on applies the current system font at once: 17 pixels and the
// palette's colour.
TEST(StatusBarFont, systemFontIsNotFollowedWhileSwitchedOff) {
    ApplicationFontGuard guard;
    TmxStatusBar bar;
    bar.setUseSystemFont(false);
    bar.setFontColor(Cream);
    QFont larger = QApplication::font();
    larger.setPixelSize(17);
    QApplication::setFont(larger);
    EXPECT_EQ(bar.FontColor(), Cream);

    bar.setUseSystemFont(true);
    EXPECT_EQ(bar.FontColor(), systemStatusColor());
    EXPECT_EQ(bar.font().pixelSize(), 17);
}

// The bar is created with the parent as its owner, so the parent's destructor deletes it. Turning
// ParentFont on turns UseSystemFont off, and the bar follows each later change of the parent's
// font (15, then 16). Turning UseSystemFont on clears ParentFont, and the parent's change to 18 no
// longer reaches the bar.
TEST(StatusBarFont, parentFontAndSystemFontExcludeEachOther) {
    QWidget parent;
    QFont parentFont = sbtest::crispFont(15);
    parent.setFont(parentFont);
    auto* bar = new TmxStatusBar(&parent);
    EXPECT_NE(bar->font().pixelSize(), 15);

    bar->setParentFont(true);
    EXPECT_FALSE(bar->UseSystemFont());
    EXPECT_EQ(bar->font().pixelSize(), 15);
    parentFont.setPixelSize(16);
    parent.setFont(parentFont);
    EXPECT_EQ(bar->font().pixelSize(), 16);

    bar->setUseSystemFont(true);
    EXPECT_FALSE(bar->ParentFont());
    EXPECT_EQ(bar->font(), QApplication::font("QStatusBar"));
    parentFont.setPixelSize(18);
    parent.setFont(parentFont);
    EXPECT_NE(bar->font().pixelSize(), 18);
}

// With simple text set but simple mode off, the panel's red background is still drawn. Once simple
// mode is on, no red is left, and the Cream simple text begins within 10 pixels of the bar's left
// edge.
TEST(StatusBarSimpleMode, simpleTextReplacesThePanels) {
    TmxStatusBar bar;
    bar.resize(300, 19);
    bar.setColor(Navy);
    bar.setFont(sbtest::crispFont());
    bar.setFontColor(Cream);
    TmxStatusPanel* panel = bar.Panels()->Add();
    panel->setText(QStringLiteral("panel"));
    panel->setFont(TmxFont{sbtest::crispFont(), Cream});
    panel->setColor(Qt::red);
    bar.setSimpleText(QStringLiteral("simple"));

    QImage image = sbtest::render(bar);
    EXPECT_FALSE(sbtest::inkOf(image, bar.rect(), Qt::red).isNull());

    bar.setSimplePanel(true);
    image = sbtest::render(bar);
    EXPECT_TRUE(sbtest::inkOf(image, bar.rect(), Qt::red).isNull());
    const QRect ink = sbtest::inkOf(image, bar.rect(), Cream);
    ASSERT_FALSE(ink.isNull());
    EXPECT_LT(ink.left(), 10);
}

// A panel with no BiDiMode of its own takes the bar's mode. Setting a mode on a panel clears its
// ParentBiDiMode, and turning ParentBiDiMode back on makes it take the bar's mode again.
// bdRightToLeftReadingOnly gives right-to-left reading without right-to-left alignment.
TEST(StatusBarReadingOrder, panelsFollowTheBarsModeUnlessTheyHaveTheirOwn) {
    RightToLeftLocale rtl;
    TmxStatusBar bar;
    TmxStatusPanel* following = bar.Panels()->Add();
    TmxStatusPanel* own = bar.Panels()->Add();
    own->setBiDiMode(bdLeftToRight);
    EXPECT_FALSE(own->ParentBiDiMode());

    bar.setBiDiMode(bdRightToLeft);
    EXPECT_EQ(following->BiDiMode(), bdRightToLeft);
    EXPECT_TRUE(following->UseRightToLeftReading());
    EXPECT_TRUE(following->UseRightToLeftAlignment());
    EXPECT_EQ(own->BiDiMode(), bdLeftToRight);
    EXPECT_FALSE(own->UseRightToLeftReading());

    following->setBiDiMode(bdRightToLeftReadingOnly);
    EXPECT_TRUE(following->UseRightToLeftReading());
    EXPECT_FALSE(following->UseRightToLeftAlignment());

    own->setParentBiDiMode(true);
    EXPECT_EQ(own->BiDiMode(), bdRightToLeft);
}

// Under a left-to-right locale even bdRightToLeft gives neither right-to-left reading nor
// right-to-left alignment; the locale is put back at the end by hand.
TEST(StatusBarReadingOrder, leftToRightLocaleNeverReadsRightToLeft) {
    QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TmxStatusBar bar;
    TmxStatusPanel* panel = bar.Panels()->Add();
    panel->setBiDiMode(bdRightToLeft);
    EXPECT_FALSE(panel->UseRightToLeftReading());
    EXPECT_FALSE(panel->UseRightToLeftAlignment());
    QLocale::setDefault(saved);
}

// A single "|" in Cream on a Navy panel without a bevel shows where the text lands.
// Left-justified, it starts within 5 pixels of the area's left edge. Under bdRightToLeft, it ends
// within 5 pixels of the right edge.
TEST(StatusBarReadingOrder, rightToLeftAlignmentMirrorsTheText) {
    RightToLeftLocale rtl;
    TmxStatusBar bar;
    bar.resize(300, 19);
    bar.setColor(Navy);
    bar.setFont(sbtest::crispFont());
    bar.setFontColor(Cream);
    TmxStatusPanel* panel = bar.Panels()->Add();
    panel->setText(QStringLiteral("|"));
    panel->setColor(Navy);
    panel->setBevel(pbNone);
    // Taken once and reused after the mode change, so the test relies on the reading order leaving
    // the panel's area where it was.
    const QRect area = bar.PanelDrawRect(0);

    QRect ink = sbtest::inkOf(sbtest::render(bar), area, Cream);
    EXPECT_LT(ink.left(), area.left() + 5);

    panel->setBiDiMode(bdRightToLeft); // left-justified now means right
    ink = sbtest::inkOf(sbtest::render(bar), area, Cream);
    EXPECT_GT(ink.right(), area.right() - 5);
}

} // namespace
