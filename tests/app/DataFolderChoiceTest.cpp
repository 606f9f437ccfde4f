/*
 * Tests how the data folder is picked and how a folder given on the command line is vetted, all
 * inside a temporary tree standing for the program's folder and the data locations.
 * chooseDataFolder gets the program's folder and an ordered list of locations. The tables show
 * that it takes data beside the program first, then rodadiva/data under each location in order,
 * and otherwise falls back to the folder beside the program. chooseStartFolder puts the argument
 * and a remembered folder ahead of that search, and adds a note when the remembered one is gone.
 * standardDataLocations is read from the XDG variables.
 */
#include "app/DataFolderChoice.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A temporary tree: the program's folder "bin", and the data locations "home", "share1" and "share2".
class DataFolderChoiceTest : public ::testing::Test {
protected:
    // Every path lies under dir_, so a temporary directory that could not be made stops the test
    // before anything is created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& relative) const { return dir_.filePath(relative); }
    void makeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))); }
    // The locations are passed as home, share1, share2, so the tables can check that the user
    // location comes first and that the system ones keep their order.
    QString choose() const {
        return chooseDataFolder(
            path(QStringLiteral("bin")),
            {path(QStringLiteral("home")), path(QStringLiteral("share1")), path(QStringLiteral("share2"))});
    }
    QTemporaryDir dir_;
};

struct Choice {
    const char* name;
    std::vector<QString> folders; // made before choosing
    QString chosen;               // relative to the tree
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.name;
}

class DataFolderChoices : public DataFolderChoiceTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(DataFolderChoices, takesTheFirstThatExists) {
    for (const QString& folder : GetParam().folders)
        makeFolder(folder);
    // The expected path goes through cleanPath to match the clean absolute form the choice
    // returns.
    EXPECT_EQ(choose(), QDir::cleanPath(path(GetParam().chosen)));
}

// In noneFallsBackBeside, bin/data is never made yet it is still the answer, so the choice may
// name a missing folder. laterSystemFolder shows that share1/rodadiva without data inside it is
// skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, DataFolderChoices,
    ::testing::Values(Choice{"besideTheProgramFirst",
                             {"bin/data", "home/rodadiva/data", "share1/rodadiva/data"},
                             "bin/data"},
                      Choice{"userDataBeforeSystem",
                             {"bin", "home/rodadiva/data", "share1/rodadiva/data"},
                             "home/rodadiva/data"},
                      Choice{"systemInTheirOrder",
                             {"bin", "share1/rodadiva/data", "share2/rodadiva/data"},
                             "share1/rodadiva/data"},
                      Choice{"laterSystemFolder",
                             {"bin", "share1/rodadiva", "share2/rodadiva/data"},
                             "share2/rodadiva/data"},
                      Choice{"noneFallsBackBeside", {"bin", "home/rodadiva"}, "bin/data"}),
    [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

// Only a folder counts: a plain file at bin/data is passed over for the next location.
TEST_F(DataFolderChoiceTest, aFileNamedDataIsNotAFolder) {
    makeFolder(QStringLiteral("bin"));
    makeFolder(QStringLiteral("share1/rodadiva/data"));
    QFile file(path(QStringLiteral("bin/data")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(choose(), path(QStringLiteral("share1/rodadiva/data")));
}

TEST_F(DataFolderChoiceTest, theChoiceIsAbsoluteAndClean) {
    makeFolder(QStringLiteral("bin/data"));
    // The program's folder has a .. step and a trailing slash, and no locations are given. The
    // result must still be the plain absolute bin/data.
    const QString chosen = chooseDataFolder(path(QStringLiteral("bin/../bin/")), {});
    EXPECT_EQ(chosen, path(QStringLiteral("bin/data")));
    EXPECT_TRUE(QDir::isAbsolutePath(chosen));
}

TEST_F(DataFolderChoiceTest, checksTheFolderNamedOnTheCommandLine) {
    makeFolder(QStringLiteral("discs"));
    QFile file(path(QStringLiteral("file.gdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(checkFolderArgument(path(QStringLiteral("discs"))), QString());
    const QString missing = checkFolderArgument(path(QStringLiteral("missing")));
    EXPECT_EQ(missing,
              QStringLiteral("rodadiva: папка «%1» не найдена").arg(path(QStringLiteral("missing"))));
    const QString notFolder = checkFolderArgument(path(QStringLiteral("file.gdf")));
    EXPECT_EQ(notFolder, QStringLiteral("rodadiva: «%1» не папка").arg(path(QStringLiteral("file.gdf"))));
}

TEST_F(DataFolderChoiceTest, anUnreadableFolderIsRefused) {
    // Folder permissions do not stop the superuser, so an unreadable folder cannot be produced
    // there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder";
    makeFolder(QStringLiteral("locked"));
    // With only the owner's write bit left, the folder exists but cannot be listed or entered.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("locked")), QFile::WriteOwner));
    const QString problem = checkFolderArgument(path(QStringLiteral("locked")));
    // Full owner permissions are restored so the temporary tree can be deleted afterwards.
    QFile::setPermissions(path(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(problem,
              QStringLiteral("rodadiva: папку «%1» нельзя прочитать").arg(path(QStringLiteral("locked"))));
}

// The locations come from the desktop's variables, the user's folder first.
TEST(StandardDataLocations, userFolderThenEachSystemFolder) {
    // Both variables are saved here and written back after the call, so later tests see the
    // environment they had.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    // In test mode QStandardPaths ignores the XDG variables and returns its own test locations. It
    // is switched off only around this call.
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_DATA_HOME", "/tmp/rodadiva-home/share");
    qputenv("XDG_DATA_DIRS", "/tmp/rodadiva-a/share:/tmp/rodadiva-b/share");
    const QStringList locations = standardDataLocations();
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_DATA_HOME", oldHome);
    qputenv("XDG_DATA_DIRS", oldDirs);
    // The expected list is the home variable's value, followed by each colon-separated entry of
    // the system variable in order.
    EXPECT_EQ(locations, (QStringList{QStringLiteral("/tmp/rodadiva-home/share"),
                                      QStringLiteral("/tmp/rodadiva-a/share"),
                                      QStringLiteral("/tmp/rodadiva-b/share")}));
}

// ---- the order at start-up: the argument, the remembered folder, then the usual search ----------------

struct StartCase {
    const char* name;
    QString argument;   // relative to the tree, empty for none
    QString remembered; // relative to the tree, empty for none
    // Folders made before choosing, relative to the tree.
    std::vector<QString> folders;
    QString chosen;
    // When true, the note must name the remembered path as not found; otherwise the note must be
    // empty.
    bool noteAboutRemembered;
};

class StartFolderOrder : public DataFolderChoiceTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartFolderOrder, argumentThenRememberedThenBesideTheProgramThenXdg) {
    const StartCase& c = GetParam();
    for (const QString& folder : c.folders)
        makeFolder(folder);
    // An empty relative path stays empty rather than turning into the tree's root, so "none"
    // reaches chooseStartFolder as an empty string.
    const auto full = [&](const QString& relative) {
        return relative.isEmpty() ? QString() : path(relative);
    };
    const StartFolder start = chooseStartFolder(
        full(c.argument), full(c.remembered), path(QStringLiteral("bin")),
        {path(QStringLiteral("home")), path(QStringLiteral("share1")), path(QStringLiteral("share2"))});
    EXPECT_EQ(start.folder, QDir::cleanPath(path(c.chosen)));
    if (c.noteAboutRemembered)
        EXPECT_EQ(start.note, QStringLiteral("Папка с каталогами %1 не найдена.").arg(path(c.remembered)));
    else
        EXPECT_EQ(start.note, QString());
}

// Remembered names with Cyrillic, spaces and CJK characters must pass through unchanged. A
// remembered folder that is gone still yields the next folder of the usual search, together with
// the note.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartFolderOrder,
    ::testing::Values(
        StartCase{"argumentBeatsRemembered", "arg", "мои", {"arg", "мои", "bin/data"}, "arg", false},
        StartCase{
            "rememberedBeatsBesideTheProgram", {}, "мои 漢字", {"мои 漢字", "bin/data"}, "мои 漢字", false},
        StartCase{"goneRememberedFallsToBesideTheProgram",
                  {},
                  "нет",
                  {"bin/data", "home/rodadiva/data"},
                  "bin/data",
                  true},
        StartCase{
            "goneRememberedFallsToXdg", {}, "нет", {"share1/rodadiva/data"}, "share1/rodadiva/data", true},
        StartCase{"nothingRemembered", {}, {}, {"home/rodadiva/data"}, "home/rodadiva/data", false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

} // namespace
