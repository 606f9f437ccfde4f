// The lock-key state behind the key panels (INS, CAPS, NUM, SCROLL), shared by every bar.
//
// While at least one key panel exists, an application event filter watches key presses as they reach
// the program's windows. Each fresh press (not an auto-repeat) of Insert, Caps Lock, Num Lock or
// Scroll Lock flips that key's toggle state and redraws every key panel of that key. Qt offers no
// portable way to read the lock state, so the state starts off and follows the presses the program
// sees; under X11 (xcb) the Caps Lock and Num Lock bits that the server reports with every key event
// bring it back in line with the keyboard, whatever happened while another program had the focus.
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
    // A key press as the filter sees it: flips a lock key's state on a fresh press and redraws its panels.
    static void KeyboardHookProc(int key, bool autoRepeat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TmxKeyboardHook() = default;
};
