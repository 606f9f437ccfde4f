// Back and forward through the articles read: the history itself, then through the window with
// Alt+Left / Alt+Right and the mouse's back and forward buttons.
#include "mainwindow/ArticleHistory.h"

#include "WindowFixture.h"
#include "codesframe/CodesFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <functional>

namespace {

using Entries = std::vector<ArticleHistory::Entry>;

// back and forward give something false at either end and the entry moved to otherwise. After 1,
// 2, 3, going back to 1 and forward to 2, visiting 4 replaces 3, giving 1, 2, 4 with 4 current and
// nothing forward.
TEST(ArticleHistoryList, backForwardAndANewVisitThatDropsTheForwardPart) {
    ArticleHistory history;
    EXPECT_FALSE(history.back());
    EXPECT_FALSE(history.forward());
    for (ArticleHistory::Entry e : {1, 2, 2, 3})
        history.visit(e);
    EXPECT_EQ(history.entries(), (Entries{1, 2, 3})) << "the entry at the place again adds nothing";
    EXPECT_EQ(history.back(), 2);
    EXPECT_EQ(history.back(), 1);
    EXPECT_FALSE(history.back());
    EXPECT_EQ(history.current(), 1);
    EXPECT_EQ(history.forward(), 2);
    history.visit(4);
    EXPECT_EQ(history.entries(), (Entries{1, 2, 4}));
    EXPECT_FALSE(history.forward());
    EXPECT_EQ(history.back(), 2);
    // clear leaves no current entry and nothing to go back to.
    history.clear();
    EXPECT_TRUE(history.entries().empty());
    EXPECT_FALSE(history.current());
    EXPECT_FALSE(history.back());
}

// Visiting 0 to 149 drops the oldest 50, so the history holds 50 to 149 (Capacity, 100 entries)
// with 149 current. It then takes 99 steps back to reach 50.
TEST(ArticleHistoryList, keepsTheLast100Entries) {
    ArticleHistory history;
    for (ArticleHistory::Entry e = 0; e < 150; ++e)
        history.visit(e);
    ASSERT_EQ(history.entries().size(), ArticleHistory::Capacity);
    EXPECT_EQ(history.entries().front(), 50);
    EXPECT_EQ(history.current(), 149);
    int steps = 0;
    while (history.back())
        ++steps;
    EXPECT_EQ(steps, 99);
    EXPECT_EQ(history.current(), 50);
}

// ---- through the window -------------------------------------------------------------------------------

class HistoryThroughWindow : public WindowFixture {
protected:
    // The control's centre in the form's coordinates, which is where mouse events sent to the
    // form's window land.
    QPoint at(const QWidget* control) const { return control->mapTo(form.get(), control->rect().center()); }
    // The caption of the tree's current entry.
    QString current() const { return form->TreeView1->currentIndex().data().toString(); }
    QString pane() const { return form->RichEdit1->plainText(); }
    // The entry and its article, "caption|article".
    QString shown() const { return current() + "|" + pane(); }
};

// One way of going back and forward. The point is where the mouse buttons are clicked; the key
// variant ignores it.
struct Way {
    const char* name;
    std::function<void(QWindow*, QPoint)> back;
    std::function<void(QWindow*, QPoint)> forward;
};
// Lets gtest print the parameter by its name in failure messages.
void PrintTo(const Way& w, std::ostream* os) {
    *os << w.name;
}

// Alt+Left and Alt+Right are sent as key clicks, and the mouse's Back and Forward buttons are
// clicked at the given point.
const Way ways[] = {
    {"altArrows", [](QWindow* w, QPoint) { QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier); },
     [](QWindow* w, QPoint) { QTest::keyClick(w, Qt::Key_Right, Qt::AltModifier); }},
    {"mouseButtons", [](QWindow* w, QPoint p) { QTest::mouseClick(w, Qt::BackButton, {}, p); },
     [](QWindow* w, QPoint p) { QTest::mouseClick(w, Qt::ForwardButton, {}, p); }},
};

class HistoryWays : public HistoryThroughWindow, public ::testing::WithParamInterface<Way> {
protected:
    // The mouse's buttons over the tree: a press there must not select the entry under the pointer.
    void back() { GetParam().back(window(), at(form->TreeView1->viewport())); }
    void forward() { GetParam().forward(window(), at(form->TreeView1->viewport())); }
};

// The selects below leave the history at a, b, c with c current; the heading is left out.
TEST_P(HistoryWays, backTwiceForwardOnceThenANewChoiceDropsTheForwardPart) {
    start();
    showActive();
    const QStringList a{"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"};
    const QStringList b{"CD 2) Второй", "Демо-версии", "Стратегии", "Танки"};
    const QStringList c{"CD 2) Второй", "Утилиты"};
    const QStringList d{"CD 10) Десятый", "От редакции"};
    search("а"); // results mode: the phrase is red in every article shown
    select(a);
    const QString redA = redText();
    ASSERT_FALSE(redA.isEmpty());
    select({"CD 2) Второй", "Демо-версии"}); // a heading: no article, not in the history
    select(b);
    select(c);
    const QString shownA =
        "Звёздный путь|Пошаговая стратегия о покорении галактики.\nВторая строка с курсивом.";
    // Going back from c to b shows b's article with the search phrase in red.
    back();
    EXPECT_EQ(shown(), "Танки|Аркада.");
    EXPECT_EQ(redText(), "А|а|а|");
    back();
    EXPECT_EQ(shown(), shownA);
    // Going back selects only the entry shown, as a click would.
    EXPECT_EQ(form->TreeView1->selectionModel()->selectedIndexes(),
              QModelIndexList{form->TreeView1->currentIndex()});
    EXPECT_EQ(redText(), redA) << "as a click shows it, the phrase red";
    back(); // nothing further back
    EXPECT_EQ(shown(), shownA);
    forward();
    EXPECT_EQ(shown(), "Танки|Аркада.");

    // Choosing d while at b drops c, leaving a, b, d with d current.
    select(d);
    forward(); // the entry after Танки was dropped
    EXPECT_EQ(shown(), "От редакции|Здравствуйте, дорогие читатели!");
    back();
    EXPECT_EQ(shown(), "Танки|Аркада.");
    back();
    EXPECT_EQ(shown(), shownA);
}

// Each test's name ends in the way's name, altArrows or mouseButtons.
INSTANTIATE_TEST_SUITE_P(KeysAndMouse, HistoryWays, ::testing::ValuesIn(ways),
                         [](const auto& info) { return std::string(info.param.name); });

// With the history at a, b, c, d, a double click of Back goes back two entries, from d to b
// (Танки).
TEST_F(HistoryThroughWindow, aDoubleClickOfTheBackButtonGoesBackTwoEntries) {
    start();
    showActive();
    search("а");
    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"});
    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Танки"});
    select({"CD 2) Второй", "Утилиты"});
    select({"CD 10) Десятый", "От редакции"});
    QTest::mouseDClick(window(), Qt::BackButton, {}, at(form->RichEdit1));
    EXPECT_EQ(current(), "Танки");
}

// One way to replace the tree shown; each must empty the history.
struct NewTree {
    const char* name;
    std::function<void(HistoryThroughWindow&, TForm1&)> show;
};
void PrintTo(const NewTree& t, std::ostream* os) {
    *os << t.name;
}

class HistoryNewTree : public HistoryThroughWindow, public ::testing::WithParamInterface<NewTree> {};

// Two articles are visited first so that the emptying can be seen. Alt+Left afterwards must leave
// both the entry and the article unchanged.
TEST_P(HistoryNewTree, startsANewHistory) {
    start();
    showActive();
    select({"Игры", "Гонки", "Быстрая трасса"});
    select({"От редакции"});
    ASSERT_EQ(form->articleHistory().entries().size(), 2u);
    GetParam().show(*this, *form);
    EXPECT_TRUE(form->articleHistory().entries().empty());
    const QString before = shown();
    QTest::keyClick(window(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(shown(), before) << "nothing to go back to";
}

// anotherDisc picks item 2 of the disc list and runs the handler the combo box would. allDiscs
// only ticks the box. aSearch starts a search as the find button does.
const NewTree newTrees[] = {
    {"anotherDisc",
     [](HistoryThroughWindow&, TForm1& f) {
         f.ComboBox1->setEditText(f.ComboBox1->itemText(2));
         f.ComboBox1Change();
     }},
    {"allDiscs", [](HistoryThroughWindow&, TForm1& f) { f.CheckBox2->setChecked(true); }},
    {"aSearch",
     [](HistoryThroughWindow&, TForm1& f) {
         f.ComboBox2->setEditText("а");
         f.FindClick();
     }},
};

INSTANTIATE_TEST_SUITE_P(Trees, HistoryNewTree, ::testing::ValuesIn(newTrees),
                         [](const auto& info) { return std::string(info.param.name); });

// While the codes view is shown, Alt+Left and the Back button leave the history alone, and its
// current entry stays the tree's current node.
TEST_F(HistoryThroughWindow, nothingInTheCodesView) {
    start();
    showActive();
    select({"Игры", "Гонки", "Быстрая трасса"});
    select({"От редакции"});
    form->Image_mag2kodClick();
    QTest::keyClick(window(), Qt::Key_Left, Qt::AltModifier);
    QTest::mouseClick(window(), Qt::BackButton, {}, at(form->Frame_VOZez1));
    EXPECT_EQ(form->articleHistory().current(), form->treeModel()->nodeOf(form->TreeView1->currentIndex()));
    form->Image_mag2kodClick();
    EXPECT_EQ(current(), "От редакции");
    QTest::keyClick(window(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(current(), "Быстрая трасса") << "back in the catalogue, the history is where it was";
}

} // namespace
