/*
 * Picks the data folder the program reads at start-up. checkFolderArgument turns what is wrong
 * with a folder named on the command line into a Russian message. chooseDataFolder looks for
 * `data` beside the program, then for `rodadiva/data` under each data location. chooseStartFolder
 * ranks the command-line folder first, the remembered folder second and that search last.
 */
#include "app/DataFolderChoice.h"

#include "textfiles/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString checkFolderArgument(const QString& folder) {
    // The name goes to std::filesystem through UTF-16, so names outside ASCII keep their
    // characters.
    switch (folderProblem(std::filesystem::path(folder.toStdU16String()))) {
    case FolderProblem::Missing:
        return QStringLiteral("rodadiva: папка «%1» не найдена").arg(folder);
    case FolderProblem::NotAFolder:
        return QStringLiteral("rodadiva: «%1» не папка").arg(folder);
    case FolderProblem::Unreadable:
        return QStringLiteral("rodadiva: папку «%1» нельзя прочитать").arg(folder);
    case FolderProblem::None:
        break;
    }
    // FolderProblem::None gives the empty string, which callers take as "the folder will do".
    return {};
}

QString chooseDataFolder(const QString& programFolder, const QStringList& dataLocations) {
    QString beside = QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("data")));
    if (QFileInfo(beside).isDir())
        return beside;
    for (const QString& location : dataLocations) {
        QString candidate = QDir::cleanPath(QDir(location).absoluteFilePath(QStringLiteral("rodadiva/data")));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    // When nothing is found the folder beside the program is returned anyway, so the result is
    // never empty.
    return beside;
}

QStringList standardDataLocations() {
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

StartFolder chooseStartFolder(const QString& argument, const QString& remembered,
                              const QString& programFolder, const QStringList& dataLocations) {
    if (!argument.isEmpty())
        return {QDir::cleanPath(QFileInfo(argument).absoluteFilePath()), {}};
    QString note;
    if (!remembered.isEmpty()) {
        if (QFileInfo(remembered).isDir())
            return {QDir::cleanPath(QFileInfo(remembered).absoluteFilePath()), {}};
        // A note is made only when a folder was remembered and is gone; an empty `remembered`
        // falls through silently.
        note = QStringLiteral("Папка с каталогами %1 не найдена.").arg(QDir::toNativeSeparators(remembered));
    }
    return {chooseDataFolder(programFolder, dataLocations), note};
}
