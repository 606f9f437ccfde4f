// The window's size and place, kept in the settings file from one start to the next.
#include "mainwindow/MainWindow.h"
#include "mainwindow/SettingsKeys.h"
#include "mainwindow/WindowPlace.h"
#include "platform/ProfileFile.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

bool onWayland() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

} // namespace

void TForm1::restoreWindowPlace(const ProfileFile& settings) {
    if (!settings.hasKey(Settings::Window, Settings::WindowWidth) ||
        !settings.hasKey(Settings::Window, Settings::WindowHeight))
        return;
    const QSize size(settings.readInteger(Settings::Window, Settings::WindowWidth, 0),
                     settings.readInteger(Settings::Window, Settings::WindowHeight, 0));
    const bool placed = settings.hasKey(Settings::Window, Settings::WindowLeft) &&
                        settings.hasKey(Settings::Window, Settings::WindowTop);
    // A Wayland client cannot place its window: only the size comes back there, and without a saved place
    // the window system places it.
    if (onWayland() || !placed) {
        resize(size.expandedTo(minimumSize()));
        return;
    }
    const QRect saved(QPoint(settings.readInteger(Settings::Window, Settings::WindowLeft, 0),
                             settings.readInteger(Settings::Window, Settings::WindowTop, 0)),
                      size);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    setGeometry(placeOnScreens(saved, screens, primary != nullptr ? primary->availableGeometry() : saved,
                               minimumSize()));
}

void TForm1::saveWindowPlace(ProfileFile& settings) const {
    const QRect place =
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? normalGeometry() : geometry();
    if (!place.isValid())
        return;
    // On Wayland the window's place is not known: the one saved on another desktop stays.
    if (!onWayland()) {
        settings.writeInteger(Settings::Window, Settings::WindowLeft, place.left());
        settings.writeInteger(Settings::Window, Settings::WindowTop, place.top());
    }
    settings.writeInteger(Settings::Window, Settings::WindowWidth, place.width());
    settings.writeInteger(Settings::Window, Settings::WindowHeight, place.height());
}
