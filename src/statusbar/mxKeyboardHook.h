// The lock-key state behind the key panels (INS, CAPS, NUM, SCROLL), shared by every bar.
//
// While at least one key panel exists, an application event filter watches key presses as they reach
// the program's windows. Where the window system's keyboard indicators can be read (X11, through the
// keyboard extension), Caps Lock, Num Lock and Scroll Lock show what those indicators show: read when a
// key panel joins, whenever the server reports an indicator change (whichever program had the focus),
// and on every press and release of a lock key. Elsewhere (offscreen, Wayland), and always for Insert,
// which has no indicator, each fresh press (not an auto-repeat) flips that key's state, which starts off.
#pragma once

#include "statusbar/mxStatusTypes.h"

#include <QList>
#include <QObject>

class TmxKeyboardHook : public QObject {
    Q_OBJECT

public:
    // The key panels of all bars, in the order they joined.
    static const QList<TmxStatusPanel*>& KeyPanels();
    // The installed filter; none while KeyPanels is empty.
    static TmxKeyboardHook* KeyboardHook();
    static void Join(TmxStatusPanel* panel);
    static void Leave(TmxStatusPanel* panel);

    // Whether the key behind a key style is toggled on (false for any other style).
    static bool IsToggled(TStatusPanelStyle style);
    // A key press as the filter sees it: on a fresh press of a lock key, reads its state again from the
    // window system or, where it cannot, flips it; then redraws the key's panels if the state changed.
    static void KeyboardHookProc(int key, bool autoRepeat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TmxKeyboardHook() = default;
};
