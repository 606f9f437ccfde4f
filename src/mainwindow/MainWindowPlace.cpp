// The window's size and place, kept in the settings file from one start to the next.
#include "mainwindow/MainWindow.h"
#include "mainwindow/SettingsKeys.h"
#include "mainwindow/WindowPlace.h"
#include "platform/ProfileFile.h"

#include <QGuiApplication>
#include <QScreen>

void TForm1::restoreWindowPlace(const ProfileFile& settings) {
    for (const char* key :
         {Settings::WindowLeft, Settings::WindowTop, Settings::WindowWidth, Settings::WindowHeight})
        if (!settings.hasKey(Settings::Window, key))
            return;
    const QRect saved(settings.readInteger(Settings::Window, Settings::WindowLeft, 0),
                      settings.readInteger(Settings::Window, Settings::WindowTop, 0),
                      settings.readInteger(Settings::Window, Settings::WindowWidth, 0),
                      settings.readInteger(Settings::Window, Settings::WindowHeight, 0));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect place = placeOnScreens(
        saved, screens, primary != nullptr ? primary->availableGeometry() : saved, minimumSize());
    // A Wayland client cannot place its window: only the size comes back there.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        resize(place.size());
    else
        setGeometry(place);
}

void TForm1::saveWindowPlace(ProfileFile& settings) const {
    const QRect place =
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? normalGeometry() : geometry();
    if (!place.isValid())
        return;
    settings.writeInteger(Settings::Window, Settings::WindowLeft, place.left());
    settings.writeInteger(Settings::Window, Settings::WindowTop, place.top());
    settings.writeInteger(Settings::Window, Settings::WindowWidth, place.width());
    settings.writeInteger(Settings::Window, Settings::WindowHeight, place.height());
}
