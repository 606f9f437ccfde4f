#include "statusbar/mxKeyboardHook.h"

#include "statusbar/mxStatusPanel.h"
#include "statusbar/mxXkbIndicators.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <array>
#include <memory>

namespace {

// Each key with its panel style and, for the lock keys, the indicator that shows its state.
struct LockKey {
    int key;
    TStatusPanelStyle style;
    std::optional<TmxXkbIndicators::Indicator> indicator;
};
constexpr std::array<LockKey, 4> LockKeys{{{Qt::Key_Insert, psInsert, std::nullopt},
                                           {Qt::Key_CapsLock, psCapsLock, TmxXkbIndicators::CapsLock},
                                           {Qt::Key_NumLock, psNumLock, TmxXkbIndicators::NumLock},
                                           {Qt::Key_ScrollLock, psScrollLock, TmxXkbIndicators::ScrollLock}}};

struct HookState {
    QList<TmxStatusPanel*> panels;
    QPointer<TmxKeyboardHook> hook;
    // The window system's indicators while there are key panels, where they can be read.
    std::unique_ptr<TmxXkbIndicators> indicators;
    std::array<bool, LockKeys.size()> toggled{};
    // Whether each key's state was last read from the window system (else it follows the presses).
    std::array<bool, LockKeys.size()> read{};
};

HookState& state() {
    static HookState s;
    return s;
}

int lockIndexOfKey(int key) {
    for (size_t i = 0; i < LockKeys.size(); ++i)
        if (LockKeys[i].key == key)
            return static_cast<int>(i);
    return -1;
}

int lockIndexOfStyle(TStatusPanelStyle style) {
    for (size_t i = 0; i < LockKeys.size(); ++i)
        if (LockKeys[i].style == style)
            return static_cast<int>(i);
    return -1;
}

void redrawPanelsOf(TStatusPanelStyle style) {
    const QList<TmxStatusPanel*> panels = state().panels;
    for (TmxStatusPanel* panel : panels)
        if (panel->Style() == style)
            panel->RedrawNow();
}

// Takes every lock key's state from the window system's indicators, where they can be read, and
// redraws the panels of each key whose state changed.
void syncFromWindowSystem() {
    HookState& s = state();
    if (!s.indicators)
        return;
    const TmxXkbIndicators::States states = s.indicators->read();
    for (size_t i = 0; i < LockKeys.size(); ++i) {
        s.read[i] = false;
        if (!LockKeys[i].indicator)
            continue;
        const std::optional<bool> on = states[static_cast<size_t>(*LockKeys[i].indicator)];
        if (!on)
            continue;
        s.read[i] = true;
        if (s.toggled[i] == *on)
            continue;
        s.toggled[i] = *on;
        redrawPanelsOf(LockKeys[i].style);
    }
}

} // namespace

const QList<TmxStatusPanel*>& TmxKeyboardHook::KeyPanels() {
    return state().panels;
}

TmxKeyboardHook* TmxKeyboardHook::KeyboardHook() {
    return state().hook;
}

void TmxKeyboardHook::Join(TmxStatusPanel* panel) {
    HookState& s = state();
    if (s.panels.contains(panel))
        return;
    if (!s.hook && QCoreApplication::instance()) {
        s.hook = new TmxKeyboardHook;
        QCoreApplication::instance()->installEventFilter(s.hook);
        s.indicators = TmxXkbIndicators::open(syncFromWindowSystem);
    }
    s.panels.append(panel);
    // A new panel shows the keys' state as it is now, not as it was when the first panel joined.
    syncFromWindowSystem();
}

void TmxKeyboardHook::Leave(TmxStatusPanel* panel) {
    HookState& s = state();
    if (!s.panels.removeOne(panel) || !s.panels.isEmpty())
        return;
    s.indicators.reset();
    s.read = {};
    delete s.hook;
}

bool TmxKeyboardHook::IsToggled(TStatusPanelStyle style) {
    const int index = lockIndexOfStyle(style);
    return index >= 0 && state().toggled[static_cast<size_t>(index)];
}

void TmxKeyboardHook::KeyboardHookProc(int key, bool autoRepeat) {
    const int index = lockIndexOfKey(key);
    if (index < 0 || autoRepeat)
        return;
    HookState& s = state();
    const auto i = static_cast<size_t>(index);
    if (s.read[i]) {
        syncFromWindowSystem();
        return;
    }
    s.toggled[i] = !s.toggled[i];
    redrawPanelsOf(LockKeys[i].style);
}

bool TmxKeyboardHook::eventFilter(QObject* watched, QEvent* event) {
    // A key event reaches the window first and then the widgets: look at it once, at the window.
    if (watched->isWindowType() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* keyEvent = static_cast<const QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress)
            KeyboardHookProc(keyEvent->key(), keyEvent->isAutoRepeat());
        else if (lockIndexOfKey(keyEvent->key()) >= 0)
            // A release can change a lock too (Caps Lock goes off as its key comes up): read again.
            syncFromWindowSystem();
    }
    return false;
}
