// The window reads the folder it is given, and an empty one says so on the status line.
#include "QtPrinters.h"
#include "app/DataFolderChoice.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds the main window on a temporary tree. The tree holds an empty app folder as the program's
// folder and a settings file path inside the tree, so no real settings or data are touched.
class DataFolderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("app"))));
    }
    // The checks run right after construction, so each test lays out its files before calling
    // start. Environment gets the program folder with a trailing slash, the settings file and the
    // data folder.
    void start(const QString& dataFolder) {
        form_ = std::make_unique<TForm1>(TForm1::Environment{dir_.filePath(QStringLiteral("app/")),
                                                             dir_.filePath(QStringLiteral("rodadiva.ini")),
                                                             dataFolder});
    }
    QString statusLine() const { return form_->statusLine().text(); }
    // The disc names the window lists, in the combo box's order.
    QStringList discs() const {
        QStringList names;
        for (int i = 0; i < form_->ComboBox1->count(); ++i)
            names << form_->ComboBox1->itemText(i);
        return names;
    }

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(DataFolderWindowTest, readsCataloguesAndCodesFromTheFolderGiven) {
    // The folder name holds a space, so such paths must reach the loader intact.
    const QString folder = dir_.filePath(QStringLiteral("my discs"));
    std::filesystem::copy(std::filesystem::path(RODADIVA_FIXTURES) / "robustness/smoke/data",
                          folder.toStdString());
    start(folder);
    // The later month is listed first, and the first disc is the one selected.
    EXPECT_EQ(discs(), (QStringList{QStringLiteral("CD 8) Август 2003"), QStringLiteral("CD 7) Июль 2003")}));
    EXPECT_EQ(form_->ComboBox1->currentIndex(), 0);
    // A null disabled-codes image shows that the codes database in the given folder was loaded;
    // the empty-folder test expects the opposite.
    EXPECT_EQ(form_->Image_mag2kod_disabled, nullptr) << "the codes database in that folder was loaded";
    EXPECT_EQ(statusLine(), QString()) << "start-up leaves the status line empty when there are discs";
}

TEST_F(DataFolderWindowTest, anEmptyFolderIsNamedOnTheStatusLine) {
    const QString folder = dir_.filePath(QStringLiteral("пусто"));
    ASSERT_TRUE(QDir().mkpath(folder));
    start(folder);
    EXPECT_EQ(form_->ComboBox1->count(), 0);
    EXPECT_EQ(statusLine(), QStringLiteral("Нет каталогов дисков (*.gdf) в папке %1").arg(folder));
    EXPECT_NE(form_->Image_mag2kod_disabled, nullptr) << "no codes database there";
}

TEST_F(DataFolderWindowTest, withoutAFolderTheDataBesideTheProgramIsRead) {
    std::filesystem::copy(std::filesystem::path(RODADIVA_FIXTURES) / "robustness/smoke/data",
                          dir_.filePath(QStringLiteral("app/data")).toStdString());
    // With an empty data folder, the window reads app/data beside the program folder.
    start(QString());
    EXPECT_EQ(discs().size(), 2);
    EXPECT_EQ(statusLine(), QString());
}

TEST_F(DataFolderWindowTest, noDataBesideTheProgramIsNamedToo) {
    start(QString());
    // The message names the folder beside the program even though it was never made.
    EXPECT_EQ(statusLine(), QStringLiteral("Нет каталогов дисков (*.gdf) в папке %1")
                                .arg(dir_.filePath(QStringLiteral("app/data"))));
}

// A remembered folder that is gone: the start-up reads the next folder and its status line says so.
TEST_F(DataFolderWindowTest, goneRememberedFolderIsNamedOnTheStatusLineAtThatStart) {
    std::filesystem::copy(std::filesystem::path(RODADIVA_FIXTURES) / "robustness/smoke/data",
                          dir_.filePath(QStringLiteral("app/data")).toStdString());
    const QString gone = dir_.filePath(QStringLiteral("флешка/диски"));
    // The start folder is chosen as at start-up, with no argument and no locations, so the gone
    // remembered folder falls to app/data. Its note, passed as the fourth Environment field, must
    // reach the status line.
    const StartFolder start = chooseStartFolder({}, gone, dir_.filePath(QStringLiteral("app")), {});
    form_ = std::make_unique<TForm1>(TForm1::Environment{dir_.filePath(QStringLiteral("app/")),
                                                         dir_.filePath(QStringLiteral("rodadiva.ini")),
                                                         start.folder, start.note});
    EXPECT_EQ(discs().size(), 2) << "the data beside the program";
    EXPECT_EQ(statusLine(), QStringLiteral("Папка с каталогами %1 не найдена.").arg(gone));
}

} // namespace
