/*
 * Checks parseCommandLine against a table of argument lists, comparing the chosen action, the
 * folder and a fragment that the one-line message must contain. It also checks that the help text
 * starts with the usage line, names each option and ends with a newline, and that the version text
 * is built from Version::Text, which must be dotted numbers.
 */
#include "app/CommandLine.h"

#include "QtPrinters.h"
#include "version/Version.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One row of the table. gtest names the generated test after it, so each name must be unique and a
// valid test name.
struct Case {
    const char* name;
    QStringList arguments; // after the program's name
    CommandLine::Action action;
    QString folder;
    QString messageHolds; // empty: no message
};

// Makes gtest print only the case's name when a case fails.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, readsTheArguments) {
    const Case& c = GetParam();
    // The cases list only the words after the program name, so the program name is prepended here.
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("rodadiva")} + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.folder, c.folder);
    // An empty messageHolds demands an empty message. Otherwise the message must contain the
    // fragment and stay on one line, so twoFolders only checks that «/b» is named.
    if (c.messageHolds.isEmpty()) {
        EXPECT_TRUE(line.message.isEmpty()) << line.message.toStdString();
    } else {
        EXPECT_TRUE(line.message.contains(c.messageHolds)) << line.message.toStdString();
        EXPECT_FALSE(line.message.contains(QLatin1Char('\n'))) << "one line";
    }
}

using A = CommandLine::Action;
// The rows fix these rules. Help wins over a folder, and an unknown option fails even beside a
// folder or a Qt option. A value joined to a flag fails, as do two folders or an empty name. Qt's
// own options and their values are never taken for the folder. After --, every word is a folder,
// even -platform.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineCases,
    ::testing::Values(
        Case{"nothing", {}, A::Run, {}, {}}, Case{"folder", {"/home/me/discs"}, A::Run, "/home/me/discs", {}},
        Case{"relativeFolder", {"discs"}, A::Run, "discs", {}},
        Case{"folderAfterDoubleDash", {"--", "--odd name"}, A::Run, "--odd name", {}},
        Case{"cyrillicFolder", {"/home/me/Диски"}, A::Run, "/home/me/Диски", {}},
        Case{"help", {"--help"}, A::Help, {}, {}}, Case{"shortHelp", {"-h"}, A::Help, {}, {}},
        Case{"helpWinsOverFolder", {"/x", "--help"}, A::Help, {}, {}},
        Case{"version", {"--version"}, A::Version, {}, {}}, Case{"shortVersion", {"-v"}, A::Version, {}, {}},
        Case{"unknownLongOption", {"--frob"}, A::Fail, {}, "неизвестный параметр --frob"},
        Case{"unknownShortOption", {"-x"}, A::Fail, {}, "неизвестный параметр -x"},
        Case{"unknownBesideFolder", {"/x", "--frob"}, A::Fail, {}, "--frob"},
        Case{"valueOnAFlag", {"--version=2"}, A::Fail, {}, "не принимают значений"},
        Case{"twoFolders", {"/a", "/b"}, A::Fail, {}, "«/b»"},
        Case{"emptyFolderName", {""}, A::Fail, {}, "пустое имя папки"},
        Case{"qtOptionsBesideFolder",
             {"-platform", "offscreen", "/x", "--style", "fusion", "-reverse"},
             A::Run,
             "/x",
             {}},
        Case{"qtOptionsWithJoinedValues", {"-style=fusion", "/x", "-qmljsdebugger=port:1"}, A::Run, "/x", {}},
        Case{"qtOptionValueIsNotAFolder", {"-qwindowgeometry", "640x480+0+0"}, A::Run, {}, {}},
        Case{"qtOptionNameAfterDoubleDashIsAFolder", {"--", "-platform"}, A::Run, "-platform", {}},
        Case{"unknownBesideQtOption", {"-platform", "xcb", "--frob"}, A::Fail, {}, "--frob"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLine, helpIsInRussianAndNamesEveryOption) {
    const QString help = helpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Использование: rodadiva [ПАПКА]\n")));
    for (const char* option :
         {"-h, --help", "-v, --version", "ПАПКА", "XDG_DATA_HOME", "XDG_DATA_DIRS",
          "Открыть папку\nс каталогами…", "Ctrl+O", "*.gdf или vozez.dat", "запоминается", "rodadiva.ini"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
    EXPECT_TRUE(help.endsWith(QLatin1Char('\n')));
}

TEST(CommandLine, versionComesFromTheProject) {
    EXPECT_EQ(versionText(), QStringLiteral("Rodadiva %1\n").arg(QLatin1String(Version::Text)));
    // The pattern accepts two or more dot-separated numbers such as 1.4 or 2.0.13, but not a bare
    // 3.
    EXPECT_TRUE(
        QString::fromLatin1(Version::Text).contains(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$"))));
}

} // namespace
