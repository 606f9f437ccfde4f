/*
 * Drives the X server's keyboard through the test's own Xlib connection. open connects to the
 * display named by DISPLAY and gives no object unless XTest is there. tap fakes a key press and
 * release. focusOwnWindow creates a small window on first use and focuses it. indicator reads an
 * XKB indicator's state. The header stores the Display as void*, and display() casts it back for
 * each call.
 */
#include "X11Keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
Display* display(void* handle) {
    return static_cast<Display*>(handle);
}
} // namespace

std::unique_ptr<X11Keyboard> X11Keyboard::open() {
    Display* connection = XOpenDisplay(nullptr);
    if (!connection)
        return nullptr;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    // Only the yes/no answer is used; the out values are not. On failure the connection is closed
    // before returning, so no display is left open.
    if (!XTestQueryExtension(connection, &event, &error, &major, &minor)) {
        XCloseDisplay(connection);
        return nullptr;
    }
    return std::unique_ptr<X11Keyboard>(new X11Keyboard(connection));
}

X11Keyboard::~X11Keyboard() {
    XCloseDisplay(display(m_display));
}

void X11Keyboard::tap(const std::string& keysym) {
    Display* d = display(m_display);
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keysym.c_str()));
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    // XSync waits until the server has handled both events, so the key's effect is in place when
    // tap returns.
    XSync(d, False);
}

void X11Keyboard::focusOwnWindow() {
    Display* d = display(m_display);
    // m_window stays 0 until the first call; later calls reuse the same mapped window and only
    // move the focus.
    if (!m_window) {
        m_window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
        XMapRaised(d, m_window);
        XSync(d, False);
    }
    XSetInputFocus(d, m_window, RevertToParent, CurrentTime);
    XSync(d, False);
}

std::optional<bool> X11Keyboard::indicator(const std::string& name) {
    Display* d = display(m_display);
    // Passing True means the atom is looked up but never created, so a name the server has never
    // seen gives None and reads as no such indicator.
    const Atom atom = XInternAtom(d, name.c_str(), True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(d, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on == True;
}
