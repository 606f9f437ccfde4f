#pragma once
// The window's settings file, every key of it in one place (the sections and keys are in SettingsKeys.h):
// what the window reads at start-up and writes when it closes, and the data folder chosen in the window.
// Keys the window does not know stay in the file as they were.

#include "widgets/PaneWidth.h"
#include "widgets/TextZoom.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

struct WindowSettings {
    int treeWidth = PaneWidth::AtStart;      // [Boot] SplitterPos
    bool maximized = false;                  // [Boot] Maximized
    std::optional<QSize> windowSize;         // [Window] Width, Height: the size when not maximised
    std::optional<QPoint> windowPosition;    // [Window] Left, Top: its place (not known on Wayland)
    QStringList searchHistory;               // [Boot] Find1 (oldest) .. Find10
    int codesListWidth = PaneWidth::AtStart; // [VOZez] SplitterPos
    bool codesActive = false;                // [VOZez] Active: the codes view was shown at the close
    bool numberInStatusLine = false;         // [Options] IsNumberInStatusLine
    int textZoom = TextZoom::Normal;         // [Options] TextZoom, in per cent

    // The settings in the file at this path; a key that is missing or unreadable gives its default.
    static WindowSettings read(const QString& path);
    // Writes every key above into the file at this path (a size or place not given is left as it was); false
    // (and why, in *error) when it could not be saved.
    bool write(const QString& path, std::string* error) const;

    // The data folder remembered in the file at this path ([Data] Folder); empty when there is none.
    static QString rememberedFolder(const QString& path);
    // Remembers the data folder in the file at this path; false (and why, in *error) when it could not be
    // saved.
    static bool rememberFolder(const QString& path, const QString& folder, std::string* error);
};

// The data folder as the settings file keeps it: UTF-8 with every byte outside [A-Za-z0-9-._~/]
// percent-encoded, so that the file stays ASCII there and any path reads back exactly.
std::string encodeFolderSetting(const QString& folder);
QString decodeFolderSetting(std::string_view value);
