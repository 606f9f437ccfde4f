#pragma once
// Where the catalogues and the codes database are read from.

#include <QString>
#include <QStringList>

// Checks a data folder named on the command line. Returns what is wrong with it as one line in Russian
// naming it (it does not exist, is not a folder, or cannot be read), or an empty string when it will do.
QString checkFolderArgument(const QString& folder);

// The data folder when none was named: `data` in the program's folder when that exists (a portable
// copy), else the first `rodadiva/data` that exists under the data locations, in their order; when there
// is none, `data` in the program's folder all the same (it lists no disc). The result is absolute and
// clean, without a trailing "/".
QString chooseDataFolder(const QString& programFolder, const QStringList& dataLocations);

// The user's data folder, then the system's ($XDG_DATA_HOME, then each of $XDG_DATA_DIRS).
QStringList standardDataLocations();

// The data folder at start-up, and a line for the status line about how it was chosen.
struct StartFolder {
    QString folder;
    QString note; // empty, or why the remembered folder was passed over
};

// In this order: the folder named on the command line (`argument`, already checked); else the folder
// remembered from the window (`remembered`) when it is still a folder, and when it is gone a note that
// says so; else chooseDataFolder.
StartFolder chooseStartFolder(const QString& argument, const QString& remembered,
                              const QString& programFolder, const QStringList& dataLocations);
