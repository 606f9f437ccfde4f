// The window's size and place, kept in the settings file from one start to the next.
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowPlace.h"
#include "mainwindow/WindowSettings.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

bool onWayland() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

} // namespace

void TForm1::restoreWindowPlace(const WindowSettings& settings) {
    if (!settings.windowSize)
        return;
    // A Wayland client cannot place its window: only the size comes back there, and without a saved place
    // the window system places it.
    if (onWayland() || !settings.windowPosition) {
        resize(settings.windowSize->expandedTo(minimumSize()));
        return;
    }
    const QRect saved(*settings.windowPosition, *settings.windowSize);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    setGeometry(placeOnScreens(saved, screens, primary != nullptr ? primary->availableGeometry() : saved,
                               minimumSize()));
}

void TForm1::saveWindowPlace(WindowSettings& settings) const {
    const QRect place =
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? normalGeometry() : geometry();
    if (!place.isValid())
        return;
    // On Wayland the window's place is not known: the one saved on another desktop stays.
    if (!onWayland())
        settings.windowPosition = place.topLeft();
    settings.windowSize = place.size();
}
