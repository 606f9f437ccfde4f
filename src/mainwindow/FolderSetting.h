#pragma once
// The data folder chosen in the window, as the settings file keeps it: UTF-8 with every byte outside
// [A-Za-z0-9-._~/] percent-encoded, so that the file stays ASCII there and any path reads back exactly.

#include <QString>
#include <string>
#include <string_view>

std::string encodeFolderSetting(const QString& folder);
QString decodeFolderSetting(std::string_view value);

// The folder remembered in the settings file at this path; empty when there is none.
QString readRememberedFolder(const QString& settingsPath);
// Remembers the folder in the settings file at this path; false (and why, in *error) when it could not
// be saved.
bool writeRememberedFolder(const QString& settingsPath, const QString& folder, std::string* error);
