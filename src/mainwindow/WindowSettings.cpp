/*
 * Maps WindowSettings onto the profile file. read opens the file once and gives each key's value,
 * or the struct's default when the key is absent. write sets each key it covers on the file's
 * contents and saves them in one go, reporting a failed save. The folder functions touch only
 * [Data] Folder, in its percent-encoded form.
 */
#include "mainwindow/WindowSettings.h"

#include "mainwindow/SettingsKeys.h"
#include "textfiles/ProfileFile.h"
#include "widgets/TextCodec.h"

#include <QByteArray>
#include <filesystem>

namespace {

std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

std::string findKey(int n) {
    // findKey(3) gives "Find3".
    return Settings::FindPrefix + std::to_string(n);
}

} // namespace

WindowSettings WindowSettings::read(const QString& path) {
    const ProfileFile file(localPath(path));
    WindowSettings settings;
    // The struct's own default is the fallback, so an absent key leaves it as it was.
    settings.treeWidth = file.readInteger(Settings::Boot, Settings::TreeWidth, settings.treeWidth);
    settings.maximized = file.readBool(Settings::Boot, Settings::Maximized, false);
    // A size is taken only when both its keys are there, and the place likewise, so neither half
    // of a pair comes back alone.
    if (file.hasKey(Settings::Window, Settings::WindowWidth) &&
        file.hasKey(Settings::Window, Settings::WindowHeight))
        settings.windowSize = QSize(file.readInteger(Settings::Window, Settings::WindowWidth, 0),
                                    file.readInteger(Settings::Window, Settings::WindowHeight, 0));
    if (file.hasKey(Settings::Window, Settings::WindowLeft) &&
        file.hasKey(Settings::Window, Settings::WindowTop))
        settings.windowPosition = QPoint(file.readInteger(Settings::Window, Settings::WindowLeft, 0),
                                         file.readInteger(Settings::Window, Settings::WindowTop, 0));
    // Find1 is read first, keeping the oldest first; absent keys are skipped, so Find1 and Find3
    // give two phrases.
    for (int n = 1; n <= Settings::SearchHistorySize; ++n)
        if (file.hasKey(Settings::Boot, findKey(n)))
            settings.searchHistory.append(fromCp1251(file.readString(Settings::Boot, findKey(n), "")));
    settings.codesListWidth = file.readInteger(Settings::Codes, Settings::ListWidth, settings.codesListWidth);
    settings.codesActive = file.readBool(Settings::Codes, Settings::CodesActive, false);
    settings.numberInStatusLine = file.readBool(Settings::Options, Settings::NumberInStatusLine, false);
    settings.textZoom = file.readInteger(Settings::Options, Settings::TextZoom, settings.textZoom);
    return settings;
}

bool WindowSettings::write(const QString& path, std::string* error) const {
    ProfileFile file(localPath(path));
    file.writeInteger(Settings::Boot, Settings::TreeWidth, treeWidth);
    file.writeBool(Settings::Boot, Settings::Maximized, maximized);
    // An absent place or size writes nothing, leaving those keys as they were in the file.
    if (windowPosition) {
        file.writeInteger(Settings::Window, Settings::WindowLeft, windowPosition->x());
        file.writeInteger(Settings::Window, Settings::WindowTop, windowPosition->y());
    }
    if (windowSize) {
        file.writeInteger(Settings::Window, Settings::WindowWidth, windowSize->width());
        file.writeInteger(Settings::Window, Settings::WindowHeight, windowSize->height());
    }
    // Phrase n-1 of the list goes to key Find n.
    for (int n = 1; n <= searchHistory.size(); ++n)
        file.writeString(Settings::Boot, findKey(n), toCp1251(searchHistory[n - 1]));
    file.writeInteger(Settings::Codes, Settings::ListWidth, codesListWidth);
    file.writeBool(Settings::Codes, Settings::CodesActive, codesActive);
    file.writeInteger(Settings::Options, Settings::TextZoom, textZoom);
    // The file is written only here, after every key is set.
    return file.save(error);
}

QString WindowSettings::rememberedFolder(const QString& path) {
    const ProfileFile file(localPath(path));
    // The folder is read as a long string and percent-decoded.
    return decodeFolderSetting(file.readLongString(Settings::Data, Settings::DataFolder, ""));
}

bool WindowSettings::rememberFolder(const QString& path, const QString& folder, std::string* error) {
    ProfileFile file(localPath(path));
    file.writeString(Settings::Data, Settings::DataFolder, encodeFolderSetting(folder));
    return file.save(error);
}

std::string encodeFolderSetting(const QString& folder) {
    // Only "/" is kept as it is beyond the unreserved characters: "/home/a b" becomes
    // "/home/a%20b".
    return folder.toUtf8().toPercentEncoding(QByteArrayLiteral("/")).toStdString();
}

QString decodeFolderSetting(std::string_view value) {
    // Bytes that are not part of a %XX escape pass through unchanged.
    return QString::fromUtf8(
        QByteArray::fromPercentEncoding(QByteArray(value.data(), static_cast<qsizetype>(value.size()))));
}
