// The real program's command line, as a table: what it prints, its exit code, and whether a window
// opens. The cases that must end before any window run without a display, so that trying to open one
// would fail them; the others run in the X server the test was started in (xvfb-run).
#include "QtPrinters.h"
#include "version/Version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// One row of the command-line table. exitCode and opensWindow also decide which checks and which
// environment the test uses.
struct Case {
    const char* name;
    QStringList arguments; // "{missing}", "{file}", "{empty}" and "{discs}" stand for folders of the test
    int exitCode;
    bool opensWindow;
    QString stdoutHolds;
    QString stderrHolds; // for a window: what start-up reports (the rodadiva.startup log)
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ProgramCommandLine : public ::testing::TestWithParam<Case> {
protected:
    // Builds the fixture folders: an empty folder, a config home, an empty regular file, and a
    // copy of the smoke data as "discs". "missing" is never created, so that case really names a
    // folder that does not exist.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("empty"))));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("config"))));
        QFile file(path(QStringLiteral("file")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        std::filesystem::copy(std::filesystem::path(RODADIVA_FIXTURES) / "robustness/smoke/data",
                              path(QStringLiteral("discs")).toStdString());
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Replaces each placeholder with its folder under the temporary directory, for example
    // "{empty}" becomes dir_/empty. This applies to both the arguments and the expected output.
    QString expand(QString text) const {
        for (const char* name : {"missing", "file", "empty", "discs"})
            text.replace(QStringLiteral("{%1}").arg(QLatin1String(name)), path(QLatin1String(name)));
        return text;
    }
    // Forces the xcb platform and points the config home into the temporary directory, so
    // rodadiva.ini can only appear there. The logging rule turns on the rodadiva.startup category,
    // whose lines are what stderrHolds checks for window cases.
    QProcessEnvironment environment(bool display) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        // No data beside the test program's copy of the sample: keep the user's and the system's out.
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("nowhere")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), path(QStringLiteral("nowhere")));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("rodadiva.startup=true"));
        // Without a display xcb cannot connect, so any case that tries to open a window when it
        // should not fails there.
        if (!display) {
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        return env;
    }
    QTemporaryDir dir_;
};

TEST_P(ProgramCommandLine, printsExitsAndOpensAsItShould) {
    const Case& c = GetParam();
    QStringList arguments;
    for (const QString& argument : c.arguments)
        arguments << expand(argument);

    QProcess program;
    program.setProcessEnvironment(environment(c.opensWindow));
    program.start(QStringLiteral(RODADIVA_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForStarted(10000));
    // A helper closes the "Rodadiva" window. Without it a window case would never end and
    // waitForFinished would time out.
    if (c.opensWindow) {
        const int closed = QProcess::execute(QStringLiteral(RODADIVA_CLOSE_WINDOW),
                                             {QStringLiteral("Rodadiva"), QStringLiteral("60")});
        EXPECT_EQ(closed, 0) << "the window did not map or could not be closed";
    }
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.exitCode) << err.toStdString();
    if (c.stdoutHolds.isEmpty())
        EXPECT_EQ(out, QString());
    else
        EXPECT_TRUE(out.contains(expand(c.stdoutHolds))) << out.toStdString();
    // Usage errors exit with 2 and must print exactly one newline-terminated line.
    if (c.exitCode == 2) {
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << "one line: " << err.toStdString();
        EXPECT_TRUE(err.endsWith(QLatin1Char('\n')));
    }
    // QString::contains of an empty string is true, so cases without a stderr expectation pass
    // this check.
    EXPECT_TRUE(err.contains(expand(c.stderrHolds))) << err.toStdString();
    // The window's closing is what writes rodadiva.ini, so the file exists exactly for the cases
    // that open a window.
    EXPECT_EQ(QFile::exists(path(QStringLiteral("config/rodadiva.ini"))), c.opensWindow)
        << "the settings are written when, and only when, a window was closed";
}

const QString Version = QString::fromLatin1(Version::Text);

// Test names come from Case::name through the last lambda.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramCommandLine,
    ::testing::Values(
        Case{"version", {"--version"}, 0, false, "Rodadiva " + Version + "\n", {}},
        Case{"help", {"--help"}, 0, false, "Использование: rodadiva [ПАПКА]", {}},
        Case{"unknownOption", {"--colour"}, 2, false, {}, "rodadiva: неизвестный параметр --colour"},
        Case{"missingFolder", {"{missing}"}, 2, false, {}, "rodadiva: папка «{missing}» не найдена\n"},
        Case{"fileAsFolder", {"{file}"}, 2, false, {}, "rodadiva: «{file}» не папка\n"},
        Case{"emptyFolder",
             {"{empty}"},
             0,
             true,
             {},
             "status line: Нет каталогов дисков (*.gdf) в папке {empty}\n"},
        Case{"folderWithCatalogues",
             {"{discs}"},
             0,
             true,
             {},
             "data folder: {discs}\nrodadiva.startup: discs: 2 shown: CD 8) Август 2003\nrodadiva.startup: "
             "status line: \n"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
