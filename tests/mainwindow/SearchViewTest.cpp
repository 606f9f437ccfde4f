/*
 * Tests of the main window's search, each starting the window on the fixture's data and driving it
 * as a user would. The search helper types a phrase into ComboBox2 and presses Enter through the
 * window handle. The tests then read back the hit tree, the disc box ComboBox1, the red highlight
 * in the article, the article pane and the search history. Every test calls start() before
 * anything else, and the helpers below assume the form it creates.
 */
#include "WindowFixture.h"
#include "mainwindow/ContentsTreeView.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeView>

namespace {

class SearchView : public WindowFixture {
protected:
    // The phrase typed into the search box and Enter pressed, through the window.
    void search(const QString& phrase) {
        // A key click on the window handle reaches the focused widget only in an active window, so
        // the window is activated first if need be.
        if (!form->isActiveWindow())
            showActive();
        form->ComboBox2->setFocus();
        form->ComboBox2->setEditText(phrase);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    }
    // The search box's items from index 0 upward; the history tests read the front as the oldest
    // phrase and the back as the newest.
    QStringList history() const {
        QStringList result;
        for (int i = 0; i < form->ComboBox2->count(); ++i)
            result << form->ComboBox2->itemText(i);
        return result;
    }
};

TEST_F(SearchView, enterShowsHitsUnderTheirDiscsOneLevelDeeper) {
    start();
    // The phrase is trimmed before use, so the disc box shows "гонка". Hits are grouped under
    // their disc, which puts the path one level deeper than in a single disc's tree: disc, then
    // Игры, then Гонки.
    search("  гонка ");
    EXPECT_EQ(form->ComboBox1->currentText(), "гонка");
    EXPECT_TRUE(form->showingSearchResults());
    EXPECT_EQ(captions(), QStringList{"CD 10) Десятый"});
    EXPECT_EQ(captions(findNode({"CD 10) Десятый", "Игры", "Гонки"})), QStringList{"Быстрая трасса"});
    EXPECT_TRUE(form->ComboBox2->currentText().isEmpty());
    // The two phrases from the settings stay first, and "гонка" is added after "Гонка", so phrases
    // that differ only in case count as distinct.
    EXPECT_EQ(history(), (QStringList{"стратегия", "Гонка", "гонка"}));
    EXPECT_EQ(form->mxStatusBar1->Panels()->Items(1)->ProgressBar()->Position(), 0);
}

TEST_F(SearchView, hitsShowThePhraseInRedUntilADiscIsChosen) {
    start();
    search("СТРАТЕГ");
    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"});
    // The phrase was typed in upper case, yet the lower-case text is coloured: without match case
    // the comparison ignores case.
    EXPECT_EQ(redText(), "стратег|");
    form->CheckBox3->setChecked(true);
    // Ticking match case does not recolour the open article; choosing another node and coming back
    // renders it again under the new rule.
    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Танки"});
    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"});
    EXPECT_EQ(redText(), "") << "with match case the lower-case text is not the phrase";
    // Choosing a disc ends the search view. The path then starts at the section with no disc
    // level, and nothing is red even with match case off again.
    form->ComboBox1->setEditText("CD 2) Второй");
    form->ComboBox1Change();
    form->CheckBox3->setChecked(false);
    select({"Демо-версии", "Стратегии", "Звёздный путь"});
    EXPECT_EQ(redText(), "");
}

// A search, with hits or without, empties the article pane, to the eye and to a screen reader.
TEST_F(SearchView, searchLeavesThePaneEmptyToAScreenReader) {
    start();
    // One phrase has hits and one has none. Each is searched right after a search that fills the
    // pane, so the emptying is always seen from a pane with text.
    for (const QString& phrase : {QStringLiteral("гонка"), QStringLiteral("нигденет")}) {
        SCOPED_TRACE(phrase.toStdString());
        search("СТРАТЕГ");
        select({"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"});
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form->RichEdit1);
        ASSERT_NE(accessible, nullptr);
        // Without this the zero counts below would prove nothing.
        ASSERT_GT(accessible->textInterface()->characterCount(), 0);
        search(phrase);
        EXPECT_TRUE(form->RichEdit1->document()->toPlainText().isEmpty());
        EXPECT_EQ(accessible->textInterface()->characterCount(), 0);
        EXPECT_TRUE(accessible->textInterface()->text(0, 100).isEmpty());
        EXPECT_TRUE(accessible->text(QAccessible::Value).isEmpty());
    }
}

TEST_F(SearchView, titlesOnlyFindsTitlesOnEveryDiscAndColoursNothing) {
    start();
    // click() rather than setChecked(), so the handlers tied to a user's click run;
    // searchInArticles() false then means titles only.
    form->CheckBox1->click();
    EXPECT_FALSE(form->searchInArticles());
    search("ВТОРОЙ");
    EXPECT_EQ(form->ComboBox1->currentText(), "Строка не найдена") << "disc names are not titles";
    search("патч");
    // The hit lies on a disc other than the one shown, so a titles search covers every disc.
    EXPECT_EQ(captions(), (QStringList{"CD 10) Юбилейный"})) << "found on a disc that is not shown";
    form->ComboBox2->setEditText("звёздный");
    form->FindClick();
    EXPECT_EQ(captions(), QStringList{"CD 2) Второй"});
    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"});
    EXPECT_EQ(redText(), "");
}

TEST_F(SearchView, noHitsOrBlankPhraseSayStringNotFound) {
    start();
    search("нет такого слова");
    EXPECT_EQ(form->ComboBox1->currentText(), "Строка не найдена");
    EXPECT_EQ(form->TreeView1->model()->rowCount(), 0);
    EXPECT_FALSE(form->showingSearchResults());
    const QStringList before = history();
    // A phrase of spaces trims to nothing and gets the same message, and it adds nothing to the
    // history.
    search("    ");
    EXPECT_EQ(form->ComboBox1->currentText(), "Строка не найдена");
    EXPECT_EQ(history(), before);
}

TEST_F(SearchView, phraseIsNormalisedBeforeItGoesIntoTheHistory) {
    // Runs of spaces collapse to one and the ends are trimmed, but tabs are kept as typed, so only
    // the space character is treated this way.
    const std::pair<QString, QString> cases[] = {
        {"  гонки  ", "гонки"},     {"быстрая    трасса", "быстрая трасса"},
        {"\tгонки\t", "\tгонки\t"}, {" ab  ", "ab"},
        {"x  €  y", "x € y"},       {"a  b", "a b"},
    };
    for (const auto& [typed, kept] : cases) {
        // A fresh start for each case, so the back of the history is this case's phrase.
        start();
        search(typed);
        EXPECT_EQ(history().back(), kept) << typed.toStdString();
        EXPECT_TRUE(form->ComboBox2->currentText().isEmpty());
    }
}

TEST_F(SearchView, historyKeepsTenDistinctPhrasesOldestOut) {
    start();
    // "Гонка" is already in the history, so it is not added twice and the count stays at two.
    search("Гонка");
    EXPECT_EQ(history(), (QStringList{"стратегия", "Гонка"}));
    // Nine new phrases make eleven distinct ones; with ten kept, "стратегия" drops out, leaving
    // "Гонка" in front and "слово 8" at the back.
    for (int i = 0; i < 9; ++i)
        search(QStringLiteral("слово %1").arg(i));
    EXPECT_EQ(history().size(), 10);
    EXPECT_EQ(history().front(), "Гонка");
    EXPECT_EQ(history().back(), "слово 8");
}

TEST_F(SearchView, searchUnticksAllDiscsFirst) {
    start();
    form->CheckBox2->setChecked(true);
    // A search made with all discs ticked unticks them and enables the disc box again before it
    // shows the hits.
    search("архиватор");
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_TRUE(form->ComboBox1->isEnabled());
    EXPECT_EQ(captions(), QStringList{"CD 2) Второй"});
    EXPECT_TRUE(form->showingSearchResults());
}

TEST_F(SearchView, allDiscsAfterSearchKeepsThePhraseAndComesBackToTheDisc) {
    start();
    search("архиватор");
    form->CheckBox2->setChecked(true);
    EXPECT_EQ(form->ComboBox1->currentText(), "архиватор");
    EXPECT_TRUE(form->showingSearchResults());
    form->CheckBox2->setChecked(false);
    EXPECT_EQ(form->ComboBox1->currentText(), "CD 10) Десятый");
    EXPECT_FALSE(form->showingSearchResults());
}

TEST_F(SearchView, searchButtonDoesWhatEnterDoes) {
    start();
    showActive();
    form->ComboBox2->setEditText("архиватор");
    const QPoint at = form->Image_find->pos();
    const QPoint inButton = form->Image_find->mapTo(form.get(), QPoint(5, 5));
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, inButton);
    // The pressed look moves the picture by one pixel right and down; the release puts it back and
    // runs the search.
    EXPECT_EQ(form->Image_find->pos(), at + QPoint(1, 1));
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, inButton);
    EXPECT_EQ(form->Image_find->pos(), at);
    EXPECT_EQ(captions(), QStringList{"CD 2) Второй"});
    EXPECT_EQ(form->ComboBox1->currentText(), "архиватор");
}

TEST_F(SearchView, hiddenCommandShowsTheNodeCount) {
    start();
    // This phrase does not search. It puts the node count in StaticText1 and stays in the box, and
    // the tree keeps its start-up contents.
    search("UowkLckz.Lzxme.Szkxu");
    EXPECT_TRUE(form->StaticText1->isVisibleTo(form.get()));
    EXPECT_EQ(form->StaticText1->text(), "4"); // От редакции, Игры, Гонки, Быстрая трасса
    EXPECT_EQ(form->ComboBox2->currentText(), "UowkLckz.Lzxme.Szkxu");
    EXPECT_EQ(captions(), (QStringList{"От редакции", "Игры"}));
}

} // namespace
