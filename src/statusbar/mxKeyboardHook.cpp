#include "statusbar/mxKeyboardHook.h"

#include "statusbar/mxStatusPanel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <array>

namespace {

// X11 modifier bits of the lock keys: LockMask, and Mod2Mask where Num Lock sits on usual keymaps.
constexpr quint32 X11CapsLockBit = 0x02;
constexpr quint32 X11NumLockBit = 0x10;

struct LockKey {
    int key;
    TStatusPanelStyle style;
};
constexpr std::array<LockKey, 4> LockKeys{{{Qt::Key_Insert, psInsert},
                                           {Qt::Key_CapsLock, psCapsLock},
                                           {Qt::Key_NumLock, psNumLock},
                                           {Qt::Key_ScrollLock, psScrollLock}}};

struct HookState {
    QList<TmxStatusPanel*> panels;
    QPointer<TmxKeyboardHook> hook;
    std::array<bool, LockKeys.size()> toggled{};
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

// Under xcb every key event from the server (one with a scan code) carries the server's modifier state
// from before the event.
void syncFromWindowSystem(const QKeyEvent* event) {
    if (event->nativeScanCode() == 0 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const quint32 native = event->nativeModifiers();
    const auto sync = [](TStatusPanelStyle style, bool on) {
        bool& toggled = state().toggled[static_cast<size_t>(lockIndexOfStyle(style))];
        if (toggled == on)
            return;
        toggled = on;
        redrawPanelsOf(style);
    };
    sync(psCapsLock, (native & X11CapsLockBit) != 0);
    sync(psNumLock, (native & X11NumLockBit) != 0);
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
    }
    s.panels.append(panel);
}

void TmxKeyboardHook::Leave(TmxStatusPanel* panel) {
    HookState& s = state();
    if (!s.panels.removeOne(panel) || !s.panels.isEmpty())
        return;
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
    bool& toggled = state().toggled[static_cast<size_t>(index)];
    toggled = !toggled;
    redrawPanelsOf(LockKeys[static_cast<size_t>(index)].style);
}

bool TmxKeyboardHook::eventFilter(QObject* watched, QEvent* event) {
    // A key event reaches the window first and then the widgets: look at it once, at the window.
    if (watched->isWindowType() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* keyEvent = static_cast<const QKeyEvent*>(event);
        syncFromWindowSystem(keyEvent);
        if (event->type() == QEvent::KeyPress)
            KeyboardHookProc(keyEvent->key(), keyEvent->isAutoRepeat());
    }
    return false;
}
