/*
 * Converts the data folder chosen in the window to and from its percent-encoded form and reads or
 * writes it under the data-folder key of the settings file's Data section. Each read or write
 * opens the file at the given path afresh, so nothing is kept between calls.
 */
#include "mainwindow/FolderSetting.h"

#include "mainwindow/SettingsKeys.h"
#include "platform/ProfileFile.h"

#include <QByteArray>
#include <filesystem>

std::string encodeFolderSetting(const QString& folder) {
    // toPercentEncoding leaves the unreserved characters and the '/' given as an exception as they
    // are, so "C:/Дата x" keeps its slashes while each UTF-8 byte of the Cyrillic letters and the
    // space become %XX.
    return folder.toUtf8().toPercentEncoding(QByteArrayLiteral("/")).toStdString();
}

QString decodeFolderSetting(std::string_view value) {
    return QString::fromUtf8(
        QByteArray::fromPercentEncoding(QByteArray(value.data(), static_cast<qsizetype>(value.size()))));
}

QString readRememberedFolder(const QString& settingsPath) {
    const ProfileFile settings(std::filesystem::path(settingsPath.toStdU16String()));
    // When there is no stored value, the empty default decodes to an empty QString, which callers
    // take as no remembered folder.
    return decodeFolderSetting(settings.readLongString(Settings::Data, Settings::DataFolder, ""));
}

bool writeRememberedFolder(const QString& settingsPath, const QString& folder, std::string* error) {
    ProfileFile settings(std::filesystem::path(settingsPath.toStdU16String()));
    settings.writeString(Settings::Data, Settings::DataFolder, encodeFolderSetting(folder));
    return settings.save(error);
}
