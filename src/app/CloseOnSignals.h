#pragma once
// TERM, HUP and INT (the desktop's logout, a closed terminal, Ctrl+C) close the main window the way the
// window manager's close does, so that its settings are written, and end the program with exit status 0.
// The signal handler only writes a byte to a pipe; the event loop reads it and does the closing.

class QWidget;

// Installs the handlers for `window`. Returns false, changing nothing, when the pipe cannot be made.
bool closeOnSignals(QWidget* window);
