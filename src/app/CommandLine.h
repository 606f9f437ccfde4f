#pragma once
// The program's command line: rodadiva [--help] [--version] [FOLDER], beside Qt's own options
// (-platform, -style and the like), which are passed over here and left to the application object.

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action {
        Run,     // open the window, on `folder` when one was given
        Help,    // print helpText() and end
        Version, // print versionText() and end
        Fail,    // print `message` on standard error and end with ExitBadArguments
    };
    Action action = Action::Run;
    QString folder;  // the data folder named on the command line, empty when none was
    QString message; // what is wrong, one line, when action is Fail
};

// The exit code of a command line that cannot be run.
inline constexpr int ExitBadArguments = 2;

// Reads the arguments, the program's own name first. Nothing is printed and nothing is checked on disk.
CommandLine parseCommandLine(const QStringList& arguments);

// What --help prints, in Russian like the window.
QString helpText();

// What --version prints: the program's name and its version.
QString versionText();
