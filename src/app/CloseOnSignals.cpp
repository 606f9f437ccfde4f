/*
 * Uses a self-pipe to close windows on a signal. The handler only writes a byte to the pipe. A
 * notifier on the read end then calls closeEverything from the event loop.
 */
#include "app/CloseOnSignals.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakePipe[2] = {-1, -1};

extern "C" void wakeEventLoop(int) {
    // errno is saved and restored because write may change it inside the interrupted code.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}

void closeEverything(QWidget* window) {
    char bytes[64];
    // Draining the pipe stops the notifier from firing again; several signals that arrive together
    // are handled by one closing pass.
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
    // A menu or a dialog open over the window goes first, as at logout.
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible())
            other->close();
    if (window != nullptr)
        window->close();
    QCoreApplication::exit(0);
}

} // namespace

bool closeOnSignals(QWidget* window) {
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, window);
    // The QPointer turns into null if the window is gone, and closeEverything then closes only the
    // other windows.
    QObject::connect(notifier, &QSocketNotifier::activated, window,
                     [target = QPointer<QWidget>(window)] { closeEverything(target); });
    struct sigaction action {};
    action.sa_handler = wakeEventLoop;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
    return true;
}
