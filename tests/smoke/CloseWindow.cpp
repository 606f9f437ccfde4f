// close_window <title> <seconds>: waits until a window with that title is mapped, then asks it to close
// the way a window manager does: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. Exits 0 when
// the message was sent, 1 when no such window was mapped in time or it does not take part in the
// protocol.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// The bytes of a window's text property (_NET_WM_NAME or WM_NAME), whatever its type.
std::string textProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr) {
        if (format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return text;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// The first mapped window under `parent` whose title is `title`, or None.
Window findMapped(Display* display, Window parent, const std::string& title) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Window root = None;
    Window ancestor = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &ancestor, &children, &count) == 0)
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        const Window child = children[i];
        const bool named = textProperty(display, child, netName) == title ||
                           textProperty(display, child, XA_WM_NAME) == title;
        if (named && isViewable(display, child))
            found = child;
        else
            found = findMapped(display, child, title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

bool takesDeleteWindow(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    bool takes = false;
    if (XGetWMProtocols(display, window, &protocols, &count) != 0) {
        for (int i = 0; i < count; ++i)
            takes = takes || protocols[i] == deleteWindow;
        XFree(protocols);
    }
    return takes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: close_window <title> <seconds>\n");
        return 2;
    }
    const std::string title = argv[1];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "close_window: cannot open the display\n");
        return 1;
    }
    Window window = None;
    while ((window = findMapped(display, DefaultRootWindow(display), title)) == None &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (window == None) {
        std::fprintf(stderr, "close_window: no window \"%s\" was mapped in time\n", title.c_str());
        XCloseDisplay(display);
        return 1;
    }

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!takesDeleteWindow(display, window, deleteWindow)) {
        std::fprintf(stderr, "close_window: the window does not take WM_DELETE_WINDOW\n");
        XCloseDisplay(display);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    std::printf("close_window: sent WM_DELETE_WINDOW to window 0x%lx\n", window);
    return 0;
}
