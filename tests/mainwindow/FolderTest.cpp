// Another data folder from the window: Ctrl+O and the window menu's item, a folder or catalogue dropped
// on the window, and the folder remembered in the settings file in a form that any path survives.
#include "WindowFixture.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/StatusLine.h"
#include "mainwindow/WindowSettings.h"
#include "statusbar/mxStatusBar.h"
#include "textfiles/ProfileFile.h"
#include "widgets/Tag.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Window tests of changing the data folder; each chooser answer is made up by the test, and
// loading is waited out before anything is checked.
class Folder : public WindowFixture {
protected:
    QString statusLine() const { return form->statusLine().text(); }
    // Item texts in combo order, so comparisons check the order as well.
    QStringList discs() const {
        QStringList names;
        for (int i = 0; i < form->ComboBox1->count(); ++i)
            names << form->ComboBox1->itemText(i);
        return names;
    }
    // A copy of the small two-disc folder with its codes database, under a name of our own.
    QString twoDiscFolder(const QString& name = QStringLiteral("мои диски")) const {
        // dir_ is the fixture's temporary folder; the default name has Cyrillic letters and a
        // space.
        const QString folder = dir_.filePath(name);
        // The throwing overload of fs::copy, so a failed copy ends the test with an exception.
        fs::copy(fs::path(RODADIVA_FIXTURES) / "robustness/smoke/data", fs::path(folder.toStdString()),
                 fs::copy_options::recursive);
        return folder;
    }
    void waitForLoad() {
        // A timeout fails fatally, but a fatal assertion returns only from this helper; the caller
        // goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->loadingFolder(); }));
    }
    // Ctrl+O through the window, with the chooser answering `answer` and noting where it opened.
    void pressCtrlO(const QString& answer) {
        // Replaces the window's folder chooser: the lambda keeps the folder the chooser would open
        // in and returns the answer, an empty one standing for a cancel.
        form->chooseFolder = [this, answer](QWidget*, const QString& current) {
            chooserOpenedIn_ = current;
            return answer;
        };
        // Sent to window() as a key click, so Ctrl+O goes through the window's own key handling
        // rather than a direct call.
        QTest::keyClick(window(), Qt::Key_O, Qt::ControlModifier);
        waitForLoad();
    }
    QString rememberedInFile() const { return WindowSettings::rememberedFolder(settingsPath()); }
    // Filled by each pressCtrlO; empty until the chooser is asked.
    QString chooserOpenedIn_;
};

// The disc lists as ComboBox1 shows them, for the copied two-disc folder and for the fixture's own
// data folder.
const QStringList TwoDiscs{QStringLiteral("CD 8) Август 2003"), QStringLiteral("CD 7) Июль 2003")};
const QStringList FixtureDiscs{QStringLiteral("CD 10) Десятый"), QStringLiteral("CD 10) Юбилейный"),
                               QStringLiteral("CD 2) Второй"), QStringLiteral("Бонус")};

TEST_F(Folder, menuItemFollowsTheAboutItemAndCtrlOBelongsToIt) {
    start();
    const QList<QAction*> items = form->PopupMenu1->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], form->J1);
    EXPECT_EQ(items[1]->text(), QStringLiteral("Открыть папку с каталогами…"));
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

struct ChoiceCase {
    const char* name;
    std::function<QString(Folder&)> folder; // what the chooser answers
    QStringList discs;                      // the disc list afterwards
    bool codes;                             // the view switch is offered
    bool message;                           // a message box names the folder
    bool statusNamesFolder;                 // the status line names an empty folder
    // Whether the chosen folder is written to the settings file afterwards.
    bool remembered;
};

// The folder makers live here and are reached from a case through static_cast, which holds because
// every case runs on a FolderChoice.
class FolderChoice : public Folder, public ::testing::WithParamInterface<ChoiceCase> {
public:
    QString makeTwoDiscFolder() const { return twoDiscFolder(); }
    QString makeEmptyFolder() const {
        // The name carries ';' and '=', which the remembered setting must carry through.
        const QString folder = dir_.filePath(QStringLiteral("пусто; a=b"));
        QDir().mkpath(folder);
        return folder;
    }
    // Never created, so the chooser answers a path that does not exist.
    QString makeMissingFolder() const { return dir_.filePath(QStringLiteral("нет такой")); }
    QString makeFileNotFolder() const {
        const QString file = dir_.filePath(QStringLiteral("файл.txt"));
        // Opening for writing creates an empty file; the result is ignored.
        QFile f(file);
        (void)f.open(QIODevice::WriteOnly);
        return file;
    }
};

TEST_P(FolderChoice, ctrlOReadsTheChosenFolderAsAtStartUp) {
    const ChoiceCase& c = GetParam();
    start();
    showExposed();
    // Results mode and the all-discs tree are on, and an article is shown.
    form->CheckBox2->setChecked(true);
    setTag(form->ComboBox1, 1);
    const QString folder = c.folder(*this);
    pressCtrlO(folder);
    // cleanPath on both sides, so separators and a trailing slash do not count.
    EXPECT_EQ(QDir::cleanPath(chooserOpenedIn_), QDir::cleanPath(appPath() + QStringLiteral("data")))
        << "the chooser opens in the folder in use";

    // The message box is looked up among the form's children by its object name.
    auto* box = form->findChild<QMessageBox*>(QStringLiteral("FolderMessage"));
    EXPECT_EQ(box != nullptr, c.message);
    if (box != nullptr) {
        EXPECT_TRUE(box->text().contains(QDir::toNativeSeparators(folder))) << box->text().toStdString();
        box->close();
    }
    EXPECT_EQ(discs(), c.discs);
    // The greyed picture exists exactly when the switch is not offered.
    EXPECT_EQ(form->Image_mag2kod_disabled == nullptr, c.codes) << "the view switch offered or greyed";
    EXPECT_EQ(form->Image_mag2kod->isVisibleTo(form.get()), c.codes);
    // A refused folder leaves everything else as it was, so the remaining checks do not apply.
    if (c.message) {
        EXPECT_TRUE(form->CheckBox2->isChecked()) << "the catalogues in use stay as they were";
        return;
    }
    EXPECT_FALSE(form->CheckBox2->isChecked()) << "the all-discs tree ends";
    EXPECT_FALSE(form->showingSearchResults()) << "results mode ends";
    // -1 when the new folder has no discs, else the first disc.
    EXPECT_EQ(form->ComboBox1->currentIndex(), c.discs.isEmpty() ? -1 : 0);
    EXPECT_EQ(
        statusLine(),
        c.statusNamesFolder
            ? QStringLiteral("Нет каталогов дисков (*.gdf) в папке %1").arg(QDir::toNativeSeparators(folder))
            : QString());
    EXPECT_EQ(form->dataFolder(), QDir::cleanPath(folder));
    // An empty folder is still remembered; a missing folder or a file is not.
    EXPECT_EQ(rememberedInFile(), c.remembered ? QDir::cleanPath(folder) : QString());
    EXPECT_TRUE(settingsText().contains(QStringLiteral("[Data]"))) << "a section of its own";
}

// Worked through for emptyFolder: no discs, no codes switch, no message, the status line names the
// folder and the folder is remembered.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderChoice,
    ::testing::Values(ChoiceCase{"folderWithDiscsAndCodes",
                                 [](Folder& f) { return static_cast<FolderChoice&>(f).makeTwoDiscFolder(); },
                                 TwoDiscs, true, false, false, true},
                      ChoiceCase{"emptyFolder",
                                 [](Folder& f) { return static_cast<FolderChoice&>(f).makeEmptyFolder(); },
                                 {},
                                 false,
                                 false,
                                 true,
                                 true},
                      ChoiceCase{"missingFolder",
                                 [](Folder& f) { return static_cast<FolderChoice&>(f).makeMissingFolder(); },
                                 FixtureDiscs, true, true, false, false},
                      ChoiceCase{"fileNotFolder",
                                 [](Folder& f) { return static_cast<FolderChoice&>(f).makeFileNotFolder(); },
                                 FixtureDiscs, true, true, false, false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// An empty answer is a cancel: the fixture's discs stay and nothing is remembered.
TEST_F(Folder, cancelledChooserChangesNothing) {
    start();
    showExposed();
    pressCtrlO(QString());
    EXPECT_EQ(discs(), FixtureDiscs);
    EXPECT_EQ(rememberedInFile(), QString());
}

TEST_F(Folder, unreadableFolderIsReportedAndTheCataloguesStay) {
    const QString folder = twoDiscFolder(QStringLiteral("закрыто"));
    // Empty permissions take all rights away, the owner's included.
    QFile::setPermissions(folder, QFileDevice::Permissions());
    // A user who can still read it cannot bring up the message; rights are given back first so the
    // temporary folder can be removed.
    if (QFileInfo(folder).isReadable()) {
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user reads any folder (root)";
    }
    start();
    showExposed();
    pressCtrlO(folder);
    auto* box = form->findChild<QMessageBox*>(QStringLiteral("FolderMessage"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(),
              QStringLiteral("Папку «%1» нельзя прочитать.").arg(QDir::toNativeSeparators(folder)));
    EXPECT_EQ(discs(), FixtureDiscs);
    // Owner rights back, so the temporary folder can be deleted.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Folder, codesViewGivesWayToTheCatalogueWhenTheNewFolderHasNoCodes) {
    start();
    showExposed();
    form->Image_mag2kodClick();
    ASSERT_TRUE(form->codesViewShown());
    const QString empty = dir_.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    pressCtrlO(empty); // Ctrl+O reaches the window in the codes view too
    EXPECT_FALSE(form->codesViewShown());
    // With no codes database, the greyed switch picture replaces the working one.
    EXPECT_NE(form->Image_mag2kod_disabled, nullptr);
    EXPECT_TRUE(form->Image_mag2kod_disabled->isVisibleTo(form.get()));
    EXPECT_EQ(statusLine(),
              QStringLiteral("Нет каталогов дисков (*.gdf) в папке %1").arg(QDir::toNativeSeparators(empty)));

    // And a folder with codes offers the switch again.
    pressCtrlO(twoDiscFolder());
    // Offering the switch again leaves the greyed picture's pointer null.
    EXPECT_EQ(form->Image_mag2kod_disabled, nullptr);
    EXPECT_TRUE(form->Image_mag2kod->isVisibleTo(form.get()));
    EXPECT_EQ(discs(), TwoDiscs);
}

TEST_F(Folder, newestDiscsTreeIsShownAndTheArticlePaneEmptied) {
    start();
    showExposed();
    select({QStringLiteral("Игры"), QStringLiteral("Гонки"), QStringLiteral("Быстрая трасса")});
    // Waits until the article is shown, so the tree and pane hold the old folder's state before
    // Ctrl+O.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->RichEdit1->toPlainText().isEmpty(); }));
    const QStringList before = captions();
    pressCtrlO(twoDiscFolder());
    EXPECT_EQ(form->RichEdit1->toPlainText(), QString());
    EXPECT_FALSE(captions().isEmpty());
    EXPECT_NE(captions(), before) << "the tree is the new folder's newest disc";
}

// ---- drops ---------------------------------------------------------------------------------------------

struct DropCase {
    const char* name;
    const char* relative; // dropped, relative to the two-disc folder ("" for the folder itself)
    bool opens;
};

class FolderDrop : public Folder, public ::testing::WithParamInterface<DropCase> {};

TEST_P(FolderDrop, aDropOnTheWindowOpensTheFolderMeant) {
    const DropCase& c = GetParam();
    const QString folder = twoDiscFolder();
    // An empty relative name gives the folder itself.
    const QString dropped = QDir(folder).filePath(QString::fromUtf8(c.relative));
    // Only this case creates its file: an empty file that is neither a catalogue nor a codes
    // database.
    if (QString::fromUtf8(c.relative) == QStringLiteral("notes.txt")) {
        QFile f(dropped);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    start();
    showExposed();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    const QPoint at = form->RichEdit1->mapTo(form.get(), form->RichEdit1->rect().center());
    // The enter is accepted only for what opens: the folder, a .gdf catalogue or the codes
    // database file.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &enter);
    EXPECT_EQ(enter.isAccepted(), c.opens);
    // The drop is sent even after a refused enter, checking that it changes nothing then.
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::LinkAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &drop);
    waitForLoad();
    EXPECT_EQ(discs(), c.opens ? TwoDiscs : FixtureDiscs);
    EXPECT_EQ(rememberedInFile(), c.opens ? QDir::cleanPath(folder) : QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderDrop,
                         ::testing::Values(DropCase{"folder", "", true},
                                           DropCase{"catalogue", "CD 7) Июль 2003.gdf", true},
                                           DropCase{"codesDatabase", "vozez.dat", true},
                                           DropCase{"otherFile", "notes.txt", false}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the remembered folder -----------------------------------------------------------------------------

TEST(FolderSetting, anyPathComesBackExactlyThroughTheSettingsFile) {
    // No window here: WindowSettings works on the settings file directly.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.filePath(QStringLiteral("rodadiva.ini"));
    // Paths with the settings syntax's own characters, percent signs, brackets, a tab, quotes, a
    // backslash, Greek and an emoji beyond the basic plane.
    const QString paths[] = {
        QStringLiteral("/home/user/Latin Кириллица 漢字 かな/a=b;c d"),
        QStringLiteral("/tmp/%41 100% [x]\t#\\\"'"),
        QStringLiteral("/media/Ελληνικά/ẞ/😀"),
        // Longer encoded than a classic settings value (2047 bytes): each of these letters takes nine.
        QStringLiteral("/mnt/") + QString(300, QChar(0x6F22)),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        std::string error;
        ASSERT_TRUE(WindowSettings::rememberFolder(settings, path, &error)) << error;
        EXPECT_EQ(WindowSettings::rememberedFolder(settings), path);
        // The stored form is checked byte by byte; the path of 300 such letters, at nine bytes
        // each, stores at least 2700 bytes.
        const std::string stored = encodeFolderSetting(path);
        // Allowed are '!' through '~' except '=', ';' and '['; bytes of 128 and up fail too, below
        // ' ' if char is signed and at 127 or above if not.
        EXPECT_TRUE(
            std::all_of(stored.begin(), stored.end(),
                        [](char c) { return c > ' ' && c < 127 && c != '=' && c != ';' && c != '['; }))
            << "stored as plain ASCII: " << stored;
    }
    // The other keys of the file stay.
    ProfileFile file(fs::path(settings.toStdString()));
    // An unrelated key written beside the remembered folder.
    file.writeString("Boot", "Find1", "x");
    ASSERT_TRUE(file.save());
    // A null error pointer is accepted.
    ASSERT_TRUE(WindowSettings::rememberFolder(settings, paths[0], nullptr));
    EXPECT_EQ(ProfileFile(fs::path(settings.toStdString())).readString("Boot", "Find1", ""), "x");
}

} // namespace
