// Every picture the generator draws: its file name, its 1x size and the function that draws it.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

enum class Destination { Assets, StatusBar };

struct Picture {
    QString name;
    QSize size;
    Destination destination;
    std::function<QImage(int scale)> draw;
};

std::vector<Picture> windowButtonPictures();
std::vector<Picture> logoPictures();
std::vector<Picture> findButtonPictures();
std::vector<Picture> viewSwitchPictures();
std::vector<Picture> iconPictures();
std::vector<Picture> aboutPictures();
std::vector<Picture> ledPictures();

std::vector<Picture> allPictures();

// The program's icon for the desktop's icon theme, one square size each.
struct DesktopIcon {
    int pixels;
    std::function<QImage(int pixels)> draw;
};

// The file name of the desktop icon, the application's id.
inline const QString DesktopIconName = QStringLiteral("io.github.rodadiva.Rodadiva");

std::vector<DesktopIcon> desktopIcons();
