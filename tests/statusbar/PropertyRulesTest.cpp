// Initial values and setter rules of the bar, its panels and their progress indicators.
#include "StatusBarTestSupport.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QPalette>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Counts every NotifyChanged call and then passes it on to the base, so a case can tell how many
// setter calls actually reported a change.
class CountingProgressBar : public TmxProgressBar {
public:
    // Starts at 0 on each fresh bar. A case whose setters all declined therefore expects 0.
    int notified = 0;

protected:
    void NotifyChanged() override {
        ++notified;
        TmxProgressBar::NotifyChanged();
    }
};

// One table row: the name that becomes the test's suffix, the setter calls to run, and the Min,
// Max, Position, BoxCount and notification count expected afterwards.
struct ProgressCase {
    const char* name;
    // Runs on a freshly built bar that starts at Min 0, Max 100, Position 0 and BoxCount 10, so
    // each row's expectations are relative to those values.
    std::function<void(TmxProgressBar&)> act;
    int min;
    int max;
    int position;
    int boxCount;
    int notifications;
};

class ProgressRules : public ::testing::TestWithParam<ProgressCase> {};

// Each run builds its own bar, so notification counts never carry over from one row to the next.
TEST_P(ProgressRules, followsTheSetterRule) {
    const ProgressCase& c = GetParam();
    CountingProgressBar progress;
    c.act(progress);
    EXPECT_EQ(progress.Min(), c.min);
    EXPECT_EQ(progress.Max(), c.max);
    EXPECT_EQ(progress.Position(), c.position);
    EXPECT_EQ(progress.BoxCount(), c.boxCount);
    EXPECT_EQ(progress.notified, c.notifications);
}

// Rules the table pins down: a position outside [Min, Max] is dropped silently; a setter given the
// value already stored does nothing; a box count above fifty is refused but still notifies once;
// Min never moves the position.
INSTANTIATE_TEST_SUITE_P(
    StatusBar, ProgressRules,
    ::testing::Values(ProgressCase{"positionInsideRangeIsTaken", [](TmxProgressBar& p) { p.setPosition(40); },
                                   0, 100, 40, 10, 1},
                      ProgressCase{"positionAtMaxIsTaken", [](TmxProgressBar& p) { p.setPosition(100); }, 0,
                                   100, 100, 10, 1},
                      ProgressCase{"positionAboveMaxIsIgnored",
                                   [](TmxProgressBar& p) {
                                       // 40 lies inside 0..100 and notifies once. The later 101
                                       // exceeds Max and is dropped without notifying, so Position
                                       // stays 40 with a count of 1.
                                       p.setPosition(40);
                                       p.setPosition(101);
                                   },
                                   0, 100, 40, 10, 1},
                      ProgressCase{"positionBelowMinIsIgnored", [](TmxProgressBar& p) { p.setPosition(-1); },
                                   0, 100, 0, 10, 0},
                      ProgressCase{"samePositionDoesNothing", [](TmxProgressBar& p) { p.setPosition(0); }, 0,
                                   100, 0, 10, 0},
                      ProgressCase{"maxBelowPositionPullsPositionDown",
                                   [](TmxProgressBar& p) {
                                       // Position 80 then Max 50 pulls Position down to 50. The
                                       // pair still notifies only twice, so the clamp happens
                                       // inside the Max change without a notification of its own.
                                       p.setPosition(80);
                                       p.setMax(50);
                                   },
                                   0, 50, 50, 10, 2},
                      ProgressCase{"maxAbovePositionLeavesPosition",
                                   [](TmxProgressBar& p) {
                                       p.setPosition(30);
                                       p.setMax(50);
                                   },
                                   0, 50, 30, 10, 2},
                      ProgressCase{"maxEqualToMinIsStored", [](TmxProgressBar& p) { p.setMax(0); }, 0, 0, 0,
                                   10, 1},
                      ProgressCase{"minDoesNotMovePosition",
                                   [](TmxProgressBar& p) {
                                       // Min 20 leaves Position at 10, outside the new range. Only
                                       // the position setter checks the range.
                                       p.setPosition(10);
                                       p.setMin(20);
                                   },
                                   20, 100, 10, 10, 2},
                      ProgressCase{"positionBelowNewMinIsIgnored",
                                   [](TmxProgressBar& p) {
                                       // With Min at 20, 10 is refused, so Position keeps its
                                       // initial 0 even though 0 is itself below Min.
                                       p.setMin(20);
                                       p.setPosition(10);
                                   },
                                   20, 100, 0, 10, 1},
                      ProgressCase{"boxCountUpToFiftyIsStored", [](TmxProgressBar& p) { p.setBoxCount(50); },
                                   0, 100, 0, 50, 1},
                      ProgressCase{"boxCountAboveFiftyIsNotStoredButRedraws",
                                   [](TmxProgressBar& p) { p.setBoxCount(51); }, 0, 100, 0, 10, 1},
                      ProgressCase{"sameBoxCountDoesNothing", [](TmxProgressBar& p) { p.setBoxCount(10); }, 0,
                                   100, 0, 10, 0}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

// The colours are read from the application palette (Highlight, HighlightedText and Button) and
// are compared exactly.
TEST(StatusBarProperties, progressStartsWithSystemColoursAndTenBoxes) {
    const QPalette palette = QGuiApplication::palette();
    TmxProgressBar progress;
    EXPECT_EQ(progress.ProgressColor(), palette.color(QPalette::Highlight));
    EXPECT_EQ(progress.TextColor(), palette.color(QPalette::HighlightedText));
    EXPECT_EQ(progress.Color(), palette.color(QPalette::Button));
    EXPECT_EQ(progress.BoxCount(), 10);
    EXPECT_TRUE(progress.ShowStatus());
    EXPECT_FALSE(progress.Smooth());
    EXPECT_EQ(progress.Min(), 0);
    EXPECT_EQ(progress.Max(), 100);
    EXPECT_EQ(progress.Position(), 0);
}

// Each enumerator is compared against a fixed integer, so anything that stores these values as
// plain numbers reads back the same member. Reordering an enum fails here.
TEST(StatusBarProperties, enumerationsKeepTheirStoredNumbers) {
    const std::vector<std::pair<int, int>> values{
        {psInsert, 0},       {psCapsLock, 1},    {psDate, 2},         {psDateTime, 3},   {psEndEllipsis, 4},
        {psPathEllipsis, 5}, {psText, 6},        {psTime, 7},         {psNumLock, 8},    {psScrollLock, 9},
        {psLed, 10},         {psProgress, 11},   {psOwnerDraw, 12},   {htParentHint, 0}, {htSelfHint, 1},
        {htTextHint, 2},     {lsBusy, 0},        {lsFree, 1},         {pbNone, 0},       {pbLowered, 1},
        {pbRaised, 2},       {taLeftJustify, 0}, {taRightJustify, 1}, {taCenter, 2}};
    for (const auto& [value, stored] : values)
        EXPECT_EQ(value, stored);
}

// A panel made through Add takes its BiDiMode from the bar, and its date and time formats from the
// current locale's long formats.
TEST(StatusBarProperties, panelStartsWithItsInitialValues) {
    TmxStatusBar bar;
    TmxStatusPanel* panel = bar.Panels()->Add();
    EXPECT_EQ(panel->Alignment(), taLeftJustify);
    EXPECT_EQ(panel->Bevel(), pbLowered);
    EXPECT_EQ(panel->BiDiMode(), bar.BiDiMode());
    EXPECT_TRUE(panel->ParentBiDiMode());
    EXPECT_EQ(panel->Style(), psText);
    EXPECT_TRUE(panel->Text().isEmpty());
    EXPECT_EQ(panel->Width(), 50);
    EXPECT_TRUE(panel->Enabled());
    EXPECT_EQ(panel->Color(), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_TRUE(panel->Hint().isEmpty());
    EXPECT_EQ(panel->ImageIndex(), -1);
    EXPECT_EQ(panel->PopupMenu(), nullptr);
    EXPECT_EQ(panel->DateFormat(), QLocale().dateFormat(QLocale::LongFormat));
    EXPECT_EQ(panel->TimeFormat(), QLocale().timeFormat(QLocale::LongFormat));
    EXPECT_EQ(panel->HintType(), htSelfHint);
    EXPECT_EQ(panel->LedStatus(), lsFree);
    // ASSERT rather than EXPECT, so the Owner check below never dereferences a null progress bar.
    ASSERT_NE(panel->ProgressBar(), nullptr);
    EXPECT_EQ(panel->ProgressBar()->Owner(), panel);
    EXPECT_EQ(panel->Tag(), 0);
}

TEST(StatusBarProperties, barStartsWithItsInitialValues) {
    TmxStatusBar bar;
    // The bar's actual height and its size hint are both 19 before any font or panel is set.
    EXPECT_EQ(bar.height(), 19);
    EXPECT_EQ(bar.sizeHint().height(), 19);
    EXPECT_EQ(bar.Panels()->Count(), 0);
    EXPECT_FALSE(bar.SimplePanel());
    EXPECT_TRUE(bar.SimpleText().isEmpty());
    EXPECT_TRUE(bar.SizeGrip());
    EXPECT_TRUE(bar.UseSystemFont());
    EXPECT_FALSE(bar.ParentFont());
    EXPECT_FALSE(bar.AutoHint());
    EXPECT_EQ(bar.Images(), nullptr);
    EXPECT_EQ(bar.Color(), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(bar.HotPanel(), nullptr);
}

TEST(StatusBarProperties, versionIsReadOnly) {
    TmxStatusBar bar;
    EXPECT_EQ(bar.Version(), QStringLiteral("1.12"));
    // setVersion is accepted but has no effect on what Version returns.
    bar.setVersion(QStringLiteral("2.0"));
    EXPECT_EQ(bar.Version(), QStringLiteral("1.12"));
}

// Trace: a width of 30 is kept for a text panel. Switching to psLed raises it to 40. A later 10 is
// raised to 40 again, while 45 is kept as given.
TEST(StatusBarProperties, ledPanelIsNeverNarrowerThanForty) {
    TmxStatusBar bar;
    TmxStatusPanel* panel = bar.Panels()->Add();
    panel->setWidth(30);
    EXPECT_EQ(panel->Width(), 30);
    panel->setStyle(psLed);
    EXPECT_EQ(panel->Width(), 40);
    panel->setWidth(10);
    EXPECT_EQ(panel->Width(), 40);
    panel->setWidth(45);
    EXPECT_EQ(panel->Width(), 45);
}

// Which panel setters ask for a redraw at the next paint, and that none does so for an unchanged value.
struct PanelSetterCase {
    const char* name;
    std::function<void(TmxStatusPanel&)> change;
    bool redraws;
};

class PanelSetters : public ::testing::TestWithParam<PanelSetterCase> {};

// The first layout pass clears the mark left by Add. The change must then set the mark only if the
// row says it redraws. After a second clearing pass, repeating the same value must leave the mark
// clear.
TEST_P(PanelSetters, markThePanelOnlyOnAChange) {
    const PanelSetterCase& c = GetParam();
    TmxStatusBar bar;
    TmxStatusPanel* panel = bar.Panels()->Add();
    bar.LayoutPanels(false, true); // takes every marked panel, as a paint does
    ASSERT_FALSE(panel->NeedsRedraw());
    c.change(*panel);
    EXPECT_EQ(panel->NeedsRedraw(), c.redraws);
    // Clears the mark from the first change, so the repeat below starts from an unmarked panel.
    bar.LayoutPanels(false, true);
    c.change(*panel);
    EXPECT_FALSE(panel->NeedsRedraw());
}

// Every visible property marks the panel. The last two rows, hint type and tag, are only stored
// and never mark it.
INSTANTIATE_TEST_SUITE_P(
    StatusBar, PanelSetters,
    ::testing::Values(
        PanelSetterCase{"text", [](TmxStatusPanel& p) { p.setText(QStringLiteral("a")); }, true},
        PanelSetterCase{"alignment", [](TmxStatusPanel& p) { p.setAlignment(taCenter); }, true},
        PanelSetterCase{"bevel", [](TmxStatusPanel& p) { p.setBevel(pbRaised); }, true},
        PanelSetterCase{"width", [](TmxStatusPanel& p) { p.setWidth(70); }, true},
        PanelSetterCase{"enabled", [](TmxStatusPanel& p) { p.setEnabled(false); }, true},
        PanelSetterCase{"color", [](TmxStatusPanel& p) { p.setColor(Qt::red); }, true},
        PanelSetterCase{"hint", [](TmxStatusPanel& p) { p.setHint(QStringLiteral("h")); }, true},
        PanelSetterCase{"imageIndex", [](TmxStatusPanel& p) { p.setImageIndex(2); }, true},
        PanelSetterCase{"ledStatus", [](TmxStatusPanel& p) { p.setLedStatus(lsBusy); }, true},
        PanelSetterCase{"style", [](TmxStatusPanel& p) { p.setStyle(psEndEllipsis); }, true},
        PanelSetterCase{"font",
                        [](TmxStatusPanel& p) {
                            p.setFont(TmxFont{sbtest::crispFont(), Qt::red});
                        },
                        true},
        PanelSetterCase{"hintTypeIsStoredOnly", [](TmxStatusPanel& p) { p.setHintType(htTextHint); }, false},
        PanelSetterCase{"tagIsStoredOnly", [](TmxStatusPanel& p) { p.setTag(7); }, false}),
    [](const ::testing::TestParamInfo<PanelSetterCase>& info) { return std::string(info.param.name); });

// Assign carries every listed property across, including the popup menu pointer and the font
// colour. Tag, the progress bar's position and the OnClick handler are left untouched.
TEST(StatusBarProperties, assignCopiesTheListedPropertiesOnly) {
    TmxStatusBar bar;
    QMenu menu;
    TmxStatusPanel* source = bar.Panels()->Add();
    source->setText(QStringLiteral("copied"));
    source->setWidth(77);
    source->setAlignment(taCenter);
    source->setBevel(pbRaised);
    source->setStyle(psEndEllipsis);
    source->setColor(Qt::red);
    source->setImageIndex(3);
    source->setHint(QStringLiteral("hint"));
    source->setPopupMenu(&menu);
    source->setFont(TmxFont{sbtest::crispFont(), Qt::blue});
    source->setHintType(htTextHint);
    source->setTimeFormat(QStringLiteral("hh"));
    source->setDateFormat(QStringLiteral("yyyy"));
    source->setEnabled(false);
    source->setLedStatus(lsBusy);
    source->setTag(5);
    source->ProgressBar()->setPosition(60);
    // A non-empty handler, so the target's empty OnClick proves the handler was not copied.
    source->OnClick = [](TmxStatusPanel*) {};

    TmxStatusPanel* target = bar.Panels()->Add();
    target->Assign(*source);
    EXPECT_EQ(target->Text(), QStringLiteral("copied"));
    EXPECT_EQ(target->Width(), 77);
    EXPECT_EQ(target->Alignment(), taCenter);
    EXPECT_EQ(target->Bevel(), pbRaised);
    EXPECT_EQ(target->Style(), psEndEllipsis);
    EXPECT_EQ(target->Color(), QColor(Qt::red));
    EXPECT_EQ(target->ImageIndex(), 3);
    EXPECT_EQ(target->Hint(), QStringLiteral("hint"));
    EXPECT_EQ(target->PopupMenu(), &menu);
    EXPECT_EQ(target->Font().Color, QColor(Qt::blue));
    EXPECT_EQ(target->HintType(), htTextHint);
    EXPECT_EQ(target->TimeFormat(), QStringLiteral("hh"));
    EXPECT_EQ(target->DateFormat(), QStringLiteral("yyyy"));
    EXPECT_FALSE(target->Enabled());
    EXPECT_EQ(target->LedStatus(), lsBusy);
    // Not part of a panel's copy:
    EXPECT_EQ(target->Tag(), 0);
    EXPECT_EQ(target->ProgressBar()->Position(), 0);
    EXPECT_FALSE(target->OnClick);
}

TEST(StatusBarProperties, assigningAProgressBarCopiesThroughTheSettersInOrder) {
    TmxStatusBar bar;
    TmxStatusPanel* panel = bar.Panels()->Add();
    TmxProgressBar source;
    source.setMax(200);
    source.setPosition(150); // copied before Max, so beyond the panel's Max of 100 at that moment
    source.setProgressColor(Qt::green);
    source.setBoxCount(25);
    source.setColor(Qt::yellow);
    source.setMin(5);
    source.setSmooth(true);
    source.setShowStatus(false);
    source.setTextColor(Qt::cyan);

    panel->setProgressBar(source);
    const TmxProgressBar& copy = *panel->ProgressBar();
    // The copy goes through the setters with Position before Max. The 150 therefore met the panel
    // bar's Max of 100 and was refused, leaving 0; Max 200 and Min 5 arrive afterwards.
    EXPECT_EQ(copy.Position(), 0);
    EXPECT_EQ(copy.Max(), 200);
    EXPECT_EQ(copy.Min(), 5);
    EXPECT_EQ(copy.ProgressColor(), QColor(Qt::green));
    EXPECT_EQ(copy.BoxCount(), 25);
    EXPECT_EQ(copy.Color(), QColor(Qt::yellow));
    // Smooth, ShowStatus and TextColor are not carried over: the copy keeps its own Smooth false,
    // ShowStatus true and a text colour other than the source's cyan.
    EXPECT_FALSE(copy.Smooth());
    EXPECT_TRUE(copy.ShowStatus());
    EXPECT_NE(copy.TextColor(), QColor(Qt::cyan));
}

TEST(StatusBarProperties, destroyedMenuIsNoLongerReferred) {
    TmxStatusBar bar;
    TmxStatusPanel* panel = bar.Panels()->Add();
    auto* menu = new QMenu;
    panel->setPopupMenu(menu);
    delete menu;
    // The panel drops its reference when the menu is destroyed, so PopupMenu returns null instead
    // of a dangling pointer.
    EXPECT_EQ(panel->PopupMenu(), nullptr);
}

TEST(StatusBarProperties, collectionFindsAndCopiesItsPanels) {
    TmxStatusBar bar;
    TmxStatusPanels& panels = *bar.Panels();
    TmxStatusPanel* first = panels.Add();
    TmxStatusPanel* second = panels.Add();
    second->setText(QStringLiteral("second"));
    EXPECT_EQ(panels.Count(), 2);
    EXPECT_EQ(panels.IndexOfPanel(second), 1);
    EXPECT_EQ(panels[0], first);
    // An index past the end returns nullptr rather than failing.
    EXPECT_EQ(panels.Items(2), nullptr);
    TmxStatusPanel stranger;
    // A panel that belongs to no collection gives -1.
    EXPECT_EQ(panels.IndexOfPanel(&stranger), -1);

    TmxStatusBar other;
    // setPanels builds new panel objects carrying the copied properties, so the other bar holds
    // equal text in different panels.
    other.setPanels(panels);
    ASSERT_EQ(other.Panels()->Count(), 2);
    EXPECT_EQ(other.Panels()->Items(1)->Text(), QStringLiteral("second"));
    EXPECT_NE(other.Panels()->Items(1), second);

    // Deleting index 0 shifts the later panels down: second moves from index 1 to 0.
    panels.Delete(0);
    EXPECT_EQ(panels.Count(), 1);
    EXPECT_EQ(panels.IndexOfPanel(second), 0);
}

TEST(StatusBarProperties, accessibleNameFollowsTheStatusLine) {
    TmxStatusBar bar;
    bar.Panels()->Add();
    bar.Panels()->Add()->setText(QStringLiteral("second"));
    bar.Panels()->Items(0)->setText(QStringLiteral("Disc \\ Title \\ "));
    // With two panels, the name matches the first panel's text only; the second panel's "second"
    // does not appear in it.
    EXPECT_EQ(bar.accessibleName(), QStringLiteral("Disc \\ Title \\ "));
    bar.setSimpleText(QStringLiteral("simple"));
    // SimpleText is set first. Once SimplePanel is on, the accessible name switches to that text.
    bar.setSimplePanel(true);
    EXPECT_EQ(bar.accessibleName(), QStringLiteral("simple"));
}

} // namespace
