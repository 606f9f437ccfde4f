// Key panels on a real X server: the lock keys' state comes from the server's keyboard indicators, at
// start and after every change, with the keys pressed as a real keyboard presses them (XTest).
#include "StatusBarTestSupport.h"
#include "X11Keyboard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using sbtest::Cream;
using sbtest::Navy;

X11Keyboard* keyboard = nullptr;

struct LockCase {
    TStatusPanelStyle style;
    const char* keysym;
    const char* indicator;
};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.keysym;
}

// A navy bar with one key panel, drawing with a crisp cream font: cream while the key is on, grey
// while it is off.
struct KeyBar {
    TmxStatusBar bar;
    TmxStatusPanel* panel;

    explicit KeyBar(TStatusPanelStyle style) {
        bar.resize(120, 19);
        bar.setColor(Navy);
        bar.setFont(sbtest::crispFont());
        bar.setFontColor(Cream);
        panel = bar.Panels()->Add();
        panel->setColor(Navy);
        panel->setBevel(pbNone);
        panel->setStyle(style);
    }
    // Whether the panel shows its key on (cream text), off (grey text); empty when it shows neither.
    std::optional<bool> shown() {
        const QImage image = sbtest::render(bar);
        const QRect area = bar.PanelDrawRect(0);
        const QColor grey = QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
        const bool cream = !sbtest::inkOf(image, area, Cream).isNull();
        const bool greyed = !sbtest::inkOf(image, area, grey).isNull();
        if (cream == greyed)
            return std::nullopt;
        return cream;
    }
};

// Counts the key releases that reach a window.
class ReleaseCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease)
            ++count;
        return false;
    }
};

class LockKeys : public ::testing::TestWithParam<LockCase> {
protected:
    void SetUp() override {
        ASSERT_NE(keyboard, nullptr) << "no X display with XTest";
        ASSERT_TRUE(TmxKeyboardHook::KeyPanels().isEmpty());
        ASSERT_TRUE(keyboard->indicator(GetParam().indicator).has_value());
    }
    void TearDown() override { setLock(false); }

    // Presses the key until the server's indicator shows the wanted state.
    void setLock(bool on) {
        for (int i = 0; i < 2 && keyboard->indicator(GetParam().indicator) != on; ++i)
            keyboard->tap(GetParam().keysym);
        ASSERT_EQ(keyboard->indicator(GetParam().indicator), on);
    }
};

TEST_P(LockKeys, panelShowsTheServersStateFromTheStart) {
    const LockCase c = GetParam();
    for (const bool on : {true, false}) {
        setLock(on);
        KeyBar key(c.style); // the first key panel: nothing has been read before it
        EXPECT_EQ(TmxKeyboardHook::IsToggled(c.style), on);
        EXPECT_EQ(key.shown(), on);
    }
}

TEST_P(LockKeys, panelFollowsTheKeyPressedInItsWindow) {
    const LockCase c = GetParam();
    KeyBar key(c.style);
    key.bar.show();
    key.bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&key.bar));
    ASSERT_EQ(key.shown(), false);

    ReleaseCounter releases;
    key.bar.windowHandle()->installEventFilter(&releases);
    for (const bool on : {true, false, true, false}) {
        const int releasedBefore = releases.count;
        keyboard->tap(c.keysym);
        ASSERT_EQ(keyboard->indicator(c.indicator), on);
        // Both the press and the release have reached the window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return releases.count > releasedBefore; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return TmxKeyboardHook::IsToggled(c.style) == on; }))
            << "turned " << (on ? "on" : "off");
        EXPECT_EQ(key.shown(), on);
    }
}

TEST_P(LockKeys, panelFollowsTheKeyPressedWhileAnotherProgramHasTheFocus) {
    const LockCase c = GetParam();
    KeyBar key(c.style);
    key.bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&key.bar));
    keyboard->focusOwnWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }));

    for (const bool on : {true, false}) {
        keyboard->tap(c.keysym);
        ASSERT_EQ(keyboard->indicator(c.indicator), on);
        ASSERT_TRUE(QTest::qWaitFor([&] { return TmxKeyboardHook::IsToggled(c.style) == on; }))
            << "turned " << (on ? "on" : "off");
        EXPECT_EQ(key.shown(), on);
    }
}

INSTANTIATE_TEST_SUITE_P(StatusBar, LockKeys,
                         ::testing::Values(LockCase{psCapsLock, "Caps_Lock", "Caps Lock"},
                                           LockCase{psNumLock, "Num_Lock", "Num Lock"}));

} // namespace

// These tests are about the X11 platform: they run on it, in the X server named by DISPLAY.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    std::unique_ptr<X11Keyboard> connection = X11Keyboard::open();
    keyboard = connection.get();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
