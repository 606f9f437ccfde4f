// The clock that keeps date and time panels current, and the key panels that follow the lock keys.
#include "StatusBarTestSupport.h"

#include <QLocale>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using sbtest::RecordingBar;

TEST(StatusBarClock, timerLivesExactlyWhileThereAreClockPanels) {
    TmxStatusBar bar;
    TmxStatusPanels& panels = *bar.Panels();
    TmxStatusPanel* text = panels.Add();
    EXPECT_EQ(panels.ClockTimer(), nullptr);

    TmxStatusPanel* date = panels.Add();
    date->setStyle(psDate);
    QPointer<QTimer> timer = panels.ClockTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->parent(), &bar);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000); // a date panel only lowers the interval to 100 s
    EXPECT_EQ(panels.ClockDate(), QDate::currentDate());

    TmxStatusPanel* time = panels.Add();
    time->setStyle(psTime);
    EXPECT_EQ(panels.ClockPanels(), (QList<TmxStatusPanel*>{date, time}));
    EXPECT_EQ(timer->interval(), 1000);

    time->setStyle(psText);
    EXPECT_EQ(panels.ClockPanels(), QList<TmxStatusPanel*>{date});
    EXPECT_EQ(timer->interval(), 100000);

    time->setStyle(psDateTime);
    EXPECT_EQ(timer->interval(), 1000);
    panels.Delete(panels.IndexOfPanel(time));
    EXPECT_EQ(timer->interval(), 100000);

    date->setStyle(psText);
    EXPECT_TRUE(panels.ClockPanels().isEmpty());
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(panels.ClockTimer(), nullptr);
    Q_UNUSED(text);
}

TEST(StatusBarClock, dateRedrawsOnlyWhenTheDateChanges) {
    RecordingBar bar;
    bar.resize(400, 19);
    QDateTime now(QDate(2024, 3, 9), QTime(23, 59, 58));
    bar.setCurrentDateTimeSource([&now] { return now; });
    TmxStatusPanels& panels = *bar.Panels();
    TmxStatusPanel* date = panels.Add();
    date->setStyle(psDate);
    date->setWidth(200);
    TmxStatusPanel* time = panels.Add();
    time->setStyle(psTime);
    ASSERT_TRUE(sbtest::showAndSettle(bar));
    bar.painted.clear();

    now = now.addSecs(1);
    panels.ClockTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.timesPainted(1) > 0; }));
    EXPECT_EQ(bar.timesPainted(0), 0);

    bar.painted.clear();
    now = now.addSecs(2); // past midnight
    panels.ClockTick();
    EXPECT_EQ(panels.ClockDate(), QDate(2024, 3, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.timesPainted(0) > 0 && bar.timesPainted(1) > 0; }));
}

TEST(StatusBarClock, panelsShowTheirFormatsOrTheSystemsLongFormats) {
    TmxStatusBar bar;
    const QDateTime now(QDate(2024, 3, 9), QTime(7, 5, 3));
    bar.setCurrentDateTimeSource([now] { return now; });
    TmxStatusPanel* panel = bar.Panels()->Add();
    panel->setStyle(psDateTime);
    panel->setDateFormat(QString());
    panel->setTimeFormat(QString());
    const QLocale locale;
    EXPECT_EQ(bar.PanelText(panel), locale.toString(now, locale.dateFormat(QLocale::LongFormat)) +
                                        QLatin1Char(' ') +
                                        locale.toString(now, locale.timeFormat(QLocale::LongFormat)));
    panel->setDateFormat(QStringLiteral("dd.MM.yyyy"));
    panel->setTimeFormat(QStringLiteral("h:mm:ss"));
    EXPECT_EQ(bar.PanelText(panel), QStringLiteral("09.03.2024 7:05:03"));
    panel->setStyle(psDate);
    EXPECT_EQ(bar.PanelText(panel), QStringLiteral("09.03.2024"));
    panel->setStyle(psTime);
    EXPECT_EQ(bar.PanelText(panel), QStringLiteral("7:05:03"));
}

TEST(StatusBarKeys, hookIsInstalledExactlyWhileThereAreKeyPanels) {
    ASSERT_TRUE(TmxKeyboardHook::KeyPanels().isEmpty());
    EXPECT_EQ(TmxKeyboardHook::KeyboardHook(), nullptr);
    {
        TmxStatusBar first;
        TmxStatusBar second;
        TmxStatusPanel* caps = first.Panels()->Add();
        caps->setStyle(psCapsLock);
        TmxStatusPanel* num = second.Panels()->Add();
        num->setStyle(psNumLock);
        EXPECT_EQ(TmxKeyboardHook::KeyPanels(), (QList<TmxStatusPanel*>{caps, num}));
        EXPECT_NE(TmxKeyboardHook::KeyboardHook(), nullptr);

        caps->setStyle(psText);
        EXPECT_EQ(TmxKeyboardHook::KeyPanels(), QList<TmxStatusPanel*>{num});
        EXPECT_NE(TmxKeyboardHook::KeyboardHook(), nullptr);
    }
    EXPECT_TRUE(TmxKeyboardHook::KeyPanels().isEmpty());
    EXPECT_EQ(TmxKeyboardHook::KeyboardHook(), nullptr);
}

TEST(StatusBarKeys, lockKeyPressedInTheWindowTogglesAndRedrawsItsPanels) {
    RecordingBar bar;
    bar.resize(300, 19);
    TmxStatusPanel* caps = bar.Panels()->Add();
    caps->setStyle(psCapsLock);
    TmxStatusPanel* insert = bar.Panels()->Add();
    insert->setStyle(psInsert);
    ASSERT_TRUE(sbtest::showAndSettle(bar));
    bar.painted.clear();

    const bool capsBefore = TmxKeyboardHook::IsToggled(psCapsLock);
    const bool insertBefore = TmxKeyboardHook::IsToggled(psInsert);
    QTest::keyClick(bar.windowHandle(), Qt::Key_CapsLock);
    EXPECT_NE(TmxKeyboardHook::IsToggled(psCapsLock), capsBefore);
    EXPECT_EQ(TmxKeyboardHook::IsToggled(psInsert), insertBefore);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.timesPainted(0) > 0; }));
    EXPECT_EQ(bar.timesPainted(1), 0);

    // An auto-repeated press is not a fresh one.
    QTest::keyPress(bar.windowHandle(), Qt::Key_CapsLock);
    const bool afterPress = TmxKeyboardHook::IsToggled(psCapsLock);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(bar.windowHandle(), &repeat);
    EXPECT_EQ(TmxKeyboardHook::IsToggled(psCapsLock), afterPress);
    QTest::keyRelease(bar.windowHandle(), Qt::Key_CapsLock);

    QTest::keyClick(bar.windowHandle(), Qt::Key_Insert);
    EXPECT_NE(TmxKeyboardHook::IsToggled(psInsert), insertBefore);
}

TEST(StatusBarKeys, keysPressedWithoutKeyPanelsAreNotWatched) {
    TmxStatusBar bar;
    bar.Panels()->Add();
    ASSERT_TRUE(sbtest::showAndSettle(bar));
    const bool before = TmxKeyboardHook::IsToggled(psNumLock);
    QTest::keyClick(bar.windowHandle(), Qt::Key_NumLock);
    EXPECT_EQ(TmxKeyboardHook::IsToggled(psNumLock), before);
}

} // namespace
