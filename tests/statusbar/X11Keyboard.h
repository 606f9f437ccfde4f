// The X server's keyboard as a user works it: keys pressed through the XTest extension and the lock
// indicators read back through Xlib's own keyboard-extension calls, on a connection of the test's own.
// Kept apart from Qt: Xlib's headers define names (KeyPress, None, Bool) that Qt's use.
#pragma once

#include <memory>
#include <optional>
#include <string>

class X11Keyboard {
public:
    // A connection to the display in DISPLAY; none without one or without XTest.
    static std::unique_ptr<X11Keyboard> open();
    ~X11Keyboard();
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    // Presses and releases the key of a keysym ("Caps_Lock"), as a real keyboard does.
    void tap(const std::string& keysym);
    // Maps a window of this connection (another program, as far as the server is concerned) and gives
    // it the keyboard focus.
    void focusOwnWindow();
    // Whether the named indicator ("Caps Lock") is lit; empty when the keymap has no such indicator.
    std::optional<bool> indicator(const std::string& name);

private:
    explicit X11Keyboard(void* display) : m_display(display) {}
    void* m_display;
    unsigned long m_window = 0;
};
