/*
 * Tests of what the window does at start and at close. They cover which discs are listed and which
 * tree is shown, how the settings file is read, and what closing writes back: splitter widths, the
 * maximised flag and up to three history keys. Some tests write the settings before start(). Tests
 * that check written settings call close() before reading the file, because the assertions depend
 * on closing having written it.
 */
#include "WindowFixture.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTreeView>

namespace {

QStringList items(const QComboBox* box) {
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

using Startup = WindowFixture;

TEST_F(Startup, listsDiscsNewestFirstAndShowsTheNewestTree) {
    start();
    // Newest disc first: both CD 10 discs come before CD 2, and "Бонус" is last.
    EXPECT_EQ(items(form->ComboBox1),
              (QStringList{"CD 10) Десятый", "CD 10) Юбилейный", "CD 2) Второй", "Бонус"}));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox1->currentText(), "CD 10) Десятый");
    EXPECT_EQ(captions(), (QStringList{"От редакции", "Игры"}));
    EXPECT_EQ(captions(findNode({"Игры"})), QStringList{"Гонки"});
    EXPECT_EQ(captions(findNode({"Игры", "Гонки"})), QStringList{"Быстрая трасса"});
    EXPECT_FALSE(form->TreeView1->currentIndex().isValid());
    EXPECT_TRUE(form->RichEdit1->toPlainText().isEmpty());
    // Fatal: a broken rule ends the test run, where a warning would only be logged.
    QAbstractItemModelTester tester(form->TreeView1->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // It watches every change as well: all discs, a search, another disc.
    form->CheckBox2->setChecked(true);
    form->ComboBox2->setEditText(QStringLiteral("гонки"));
    form->FindClick();
    EXPECT_FALSE(captions().isEmpty());
    // Changing the disc through the edit text and the change handler, as choosing it would.
    form->ComboBox1->setEditText(QStringLiteral("CD 2) Второй"));
    form->ComboBox1Change();
    EXPECT_FALSE(captions().isEmpty());
}

TEST_F(Startup, readsSettingsInAnyLetterCase) {
    start();
    // The file's keys differ in letter case from the names the window asks for, yet both history
    // phrases, the width and the flags are read.
    EXPECT_EQ(items(form->ComboBox2), (QStringList{"стратегия", "Гонка"}));
    EXPECT_TRUE(form->ComboBox2->currentText().isEmpty());
    EXPECT_EQ(form->TreeView1->width(), 300);
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form->searchInArticles());
}

TEST_F(Startup, replacesOutOfRangeWidthsAndMaximisesOnAnyNonZero) {
    // 150 and 601 fall outside the accepted range and 600 is inside it, so the range ends at 600;
    // text that is not a number also gives 200. Maximized=2 still maximises.
    const std::pair<QByteArray, int> widths[] = {
        {"150", 200}, {"600", 600}, {"601", 200}, {"abc", 200}, {"200", 200}};
    for (const auto& [saved, expected] : widths) {
        writeSettings("[Boot]\r\nSplitterPos=" + saved +
                      "\r\nMaximized=2\r\n[VOZez]\r\nSplitterPos=" + saved + "\r\n");
        start();
        EXPECT_EQ(form->TreeView1->width(), expected) << saved.toStdString();
        EXPECT_EQ(form->Frame_VOZez1->Panel_find->width(), expected) << saved.toStdString();
        EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    }
}

TEST_F(Startup, closingWritesTheSettingsAndKeepsTheRest) {
    start();
    form->close();
    const QString text = settingsText();
    // Keys present in the file are rewritten in their existing case. With two phrases in history,
    // find3 is left as it was, and other sections pass through unchanged.
    EXPECT_TRUE(text.contains("splitterpos=300")) << text.toStdString();
    EXPECT_TRUE(text.contains("Maximized=0"));
    EXPECT_TRUE(text.contains("find1=стратегия"));
    EXPECT_TRUE(text.contains("Find2=Гонка"));
    EXPECT_TRUE(text.contains("find3=Гонка")) << "the old third key is kept, with its old value";
    EXPECT_FALSE(text.contains("find3=третья"));
    EXPECT_TRUE(text.contains("[Other]\r\nkeep=me"));
    EXPECT_TRUE(text.contains("[VOZez]"));
    EXPECT_TRUE(text.contains("SplitterPos=200"));
    EXPECT_TRUE(text.contains("Active=0"));
}

TEST_F(Startup, writesHistoryOfThreeAfterAnotherPhrase) {
    start();
    form->ComboBox2->addItem(QStringLiteral("третья"));
    form->close();
    // A third phrase makes Find3 be written; the test accepts either letter case for its key.
    EXPECT_TRUE(settingsText().contains("Find3=третья") || settingsText().contains("find3=третья"));
}

TEST_F(Startup, historyComesBackAsItWasSearched) {
    // Quotes, tabs, '=', ';' and brackets must survive the settings file and come back in order
    // after the two phrases already saved.
    const QStringList phrases = {"\"Дум\"", "'Quake'", "\tТетрис\t", "a=b;[c] d", "\"", "\tx"};
    start();
    for (const QString& phrase : phrases) {
        form->ComboBox2->setEditText(phrase);
        form->FindClick();
    }
    form->close();
    start();
    EXPECT_EQ(items(form->ComboBox2), QStringList({"стратегия", "Гонка"}) + phrases);
}

TEST_F(Startup, missingSettingsAndDataGiveAnEmptyWindow) {
    QFile::remove(settingsPath());
    std::filesystem::remove_all(std::filesystem::path(appPath().toStdString()) / "data");
    start();
    EXPECT_EQ(form->ComboBox1->count(), 0);
    EXPECT_EQ(form->TreeView1->model()->rowCount(), 0);
    EXPECT_EQ(form->ComboBox2->count(), 0);
    // With no codes database the switch is hidden and its greyed picture exists.
    EXPECT_TRUE(form->Image_mag2kod->isHidden());
    EXPECT_NE(form->Image_mag2kod_disabled, nullptr);
    form->close();
    EXPECT_TRUE(settingsText().contains("Active=0"));
}

TEST_F(Startup, codesDatabaseOffersTheSwitch) {
    start();
    EXPECT_FALSE(form->Image_mag2kod->isHidden());
    // With a database the greyed picture is never created.
    EXPECT_EQ(form->Image_mag2kod_disabled, nullptr);
    EXPECT_EQ(form->Frame_VOZez1->gameCount(), 3);
}

} // namespace

namespace {

TEST_F(Startup, savesMaximisedOnlyWhenNotMinimised) {
    writeSettings("[Boot]\r\nMaximized=1\r\n");
    start();
    form->close();
    EXPECT_TRUE(settingsText().contains("Maximized=1"));
    start();
    // Maximised and minimised together saves 0.
    form->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    form->close();
    EXPECT_TRUE(settingsText().contains("Maximized=0"));
}

} // namespace

namespace {

TEST_F(Startup, searchBoxHoldsTheFocusAtStart) {
    start();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->ComboBox2->hasFocus());
}

} // namespace
