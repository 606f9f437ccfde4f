// The window's keys, sent through its QWindow as a keyboard sends them: a table of what each must do,
// and the text panes worked from the keyboard alone.
#include "WindowFixture.h"
#include "aboutbox/AboutBox.h"
#include "codesframe/CodesFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <fstream>
#include <functional>

namespace {

// The lines of the long article that hold the phrase.
constexpr int HitLines[] = {5, 150, 290};

// Fixture for keyboard tests; the using lines make the fixture's members public, so the table's
// lambdas can reach them through a WindowKeys&.
class WindowKeys : public WindowFixture {
public:
    using WindowFixture::form;
    using WindowFixture::select;
    using WindowFixture::settingsText;

    // Writes a catalogue into the fixture's data folder after the base set-up and before any
    // start(), so the window reads it.
    void SetUp() override {
        WindowFixture::SetUp();
        // An article of 300 numbered lines with "пароль" on three of them, far apart.
        QString article;
        for (int line = 1; line <= 300; ++line) {
            const bool hit = std::find(std::begin(HitLines), std::end(HitLines), line) != std::end(HitLines);
            article += QStringLiteral("Строка %1%2\r\n").arg(line).arg(hit ? " пароль здесь" : "");
        }
        // Binary mode keeps the \r\n pairs; the temporary stream is closed at the end of the
        // statement.
        std::ofstream(dir_.filePath(QStringLiteral("data/CD 3) Длинный.gdf")).toStdString(), std::ios::binary)
            << toCp(QStringLiteral("<1>Длинная статья\r\n<c>\r\n") + article + QStringLiteral("</c>\r\n"))
                   .toStdString();
    }

    void TearDown() override {
        // Closes popups one by one, reading the active popup again after each close, so menus
        // opened by a case do not outlive it.
        for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
             popup = QApplication::activePopupWidget())
            popup->close();
        WindowFixture::TearDown();
    }

    void open() {
        start();
        // Key events go to the focus widget of the active window, so the form is shown active.
        showActive();
    }

    void key(QKeyCombination combination) {
        // Split into its parts: Qt::CTRL | Qt::Key_F, for example, gives Key_F with the Control
        // modifier.
        QTest::keyClick(form->windowHandle(), combination.key(), combination.keyboardModifiers());
    }

    void focus(QWidget* control) {
        control->setFocus(Qt::OtherFocusReason);
        // Focus can arrive later than setFocus returns, so this waits for it and fails fatally on
        // a timeout.
        ASSERT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }));
    }
    // Switches to the codes view, then focuses one of its controls.
    template <class Control> void focusInCodes(Control* TFrame_VOZez::*control) {
        form->Image_mag2kodClick();
        focus(form->Frame_VOZez1->*control);
    }

    // Searches the articles for the phrase and opens the long article from the hits.
    void openLongArticleWithHits() {
        // Searching first is what gives the article its hits for F3 to step through.
        search(QStringLiteral("пароль"));
        select({"CD 3) Длинный", "Длинная статья"});
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->RichEdit1->isWhole(); }));
    }
    // The same article with its first hit selected by F3.
    void openAtTheFirstHit() {
        openLongArticleWithHits();
        key(Qt::Key_F3);
        // Fatal here, so a case's before step reports it and keyDoesWhatItMust stops.
        ASSERT_EQ(selectedLine(), HitLines[0]);
    }

    QString selected() const { return form->RichEdit1->textCursor().selectedText(); }
    // The line of the pane's selection, counted from 1.
    int selectedLine() const { return form->RichEdit1->textCursor().block().blockNumber() + 1; }
    bool selectionInView() const {
        // In view means the caret rectangle's centre lies inside the viewport.
        return form->RichEdit1->viewport()->rect().contains(form->RichEdit1->cursorRect().center());
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
    bool focusIn(const QWidget* control) const {
        // A descendant counts too, so focus resting on the combo box's line edit passes.
        return focused() != nullptr && (focused() == control || control->isAncestorOf(focused()));
    }
    QMenu* shownMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

struct KeyCase {
    const char* name;
    QKeyCombination key;
    std::function<void(WindowKeys&)> before;
    std::function<void(WindowKeys&)> after; // checks what the key did
};

// gtest prints a parameter through PrintTo; this shows the case name instead of raw bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << keyCase.name;
}

class KeyTable : public WindowKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, keyDoesWhatItMust) {
    open();
    GetParam().before(*this);
    // A fatal failure in the before step means the state was not set up, so the key is not sent.
    if (HasFatalFailure())
        return;
    key(GetParam().key);
    GetParam().after(*this);
}

// Each case sets up state, sends its single key, then checks. F6 goes round the search box, the
// tree and the article pane, and from a control outside that round to the search box; in the codes
// view the round is filter box, game list, codes pane, and Shift+F6 goes it backwards.
const KeyCase keyCases[] = {
    {"CtrlF_focusesTheSearchBoxWithItsTextSelected", Qt::CTRL | Qt::Key_F,
     [](WindowKeys& t) {
         t.form->ComboBox2->setEditText(QStringLiteral("гонка"));
         t.focus(t.form->TreeView1);
     },
     [](WindowKeys& t) {
         EXPECT_TRUE(t.focusIn(t.form->ComboBox2));
         // The whole text is selected, so typing replaces it.
         EXPECT_EQ(t.form->ComboBox2->lineEdit()->selectedText(), QStringLiteral("гонка"));
     }},
    {"F6_searchBoxToTree", Qt::Key_F6, [](WindowKeys& t) { t.focus(t.form->ComboBox2); },
     [](WindowKeys& t) { EXPECT_EQ(t.focused(), t.form->TreeView1); }},
    {"F6_treeToArticlePane", Qt::Key_F6, [](WindowKeys& t) { t.focus(t.form->TreeView1); },
     [](WindowKeys& t) { EXPECT_EQ(t.focused(), t.form->RichEdit1); }},
    {"F6_articlePaneRoundToSearchBox", Qt::Key_F6, [](WindowKeys& t) { t.focus(t.form->RichEdit1); },
     [](WindowKeys& t) { EXPECT_TRUE(t.focusIn(t.form->ComboBox2)); }},
    {"F6_fromACheckBoxToSearchBox", Qt::Key_F6, [](WindowKeys& t) { t.focus(t.form->CheckBox1); },
     [](WindowKeys& t) { EXPECT_TRUE(t.focusIn(t.form->ComboBox2)); }},
    {"ShiftF6_searchBoxBackToArticlePane", Qt::SHIFT | Qt::Key_F6,
     [](WindowKeys& t) { t.focus(t.form->ComboBox2); },
     [](WindowKeys& t) { EXPECT_EQ(t.focused(), t.form->RichEdit1); }},
    {"ShiftF6_articlePaneBackToTree", Qt::SHIFT | Qt::Key_F6,
     [](WindowKeys& t) { t.focus(t.form->RichEdit1); },
     [](WindowKeys& t) { EXPECT_EQ(t.focused(), t.form->TreeView1); }},
    {"F6_codesFilterBoxToGameList", Qt::Key_F6, [](WindowKeys& t) { t.focusInCodes(&TFrame_VOZez::Edit1); },
     [](WindowKeys& t) { EXPECT_EQ(t.focused(), t.form->Frame_VOZez1->ListBox1); }},
    {"F6_codesGameListToCodesPane", Qt::Key_F6,
     [](WindowKeys& t) { t.focusInCodes(&TFrame_VOZez::ListBox1); },
     [](WindowKeys& t) { EXPECT_EQ(t.focused(), t.form->Frame_VOZez1->RichEdit1); }},
    {"ShiftF6_codesFilterBoxBackToCodesPane", Qt::SHIFT | Qt::Key_F6,
     [](WindowKeys& t) { t.focusInCodes(&TFrame_VOZez::Edit1); },
     [](WindowKeys& t) { EXPECT_EQ(t.focused(), t.form->Frame_VOZez1->RichEdit1); }},
    {"F3_selectsTheFirstHitFromTheTop", Qt::Key_F3, [](WindowKeys& t) { t.openLongArticleWithHits(); },
     [](WindowKeys& t) {
         EXPECT_EQ(t.selected(), QStringLiteral("пароль"));
         EXPECT_EQ(t.selectedLine(), HitLines[0]);
     }},
    {"F3_goesFromTheLastHitRoundToTheFirst", Qt::Key_F3,
     [](WindowKeys& t) {
         t.openLongArticleWithHits();
         for (int i = 0; i < 3; ++i)
             t.key(Qt::Key_F3);
         ASSERT_EQ(t.selectedLine(), HitLines[2]);
     },
     [](WindowKeys& t) {
         EXPECT_EQ(t.selectedLine(), HitLines[0]);
         EXPECT_TRUE(t.selectionInView());
     }},
    {"F3_selectsTheNextHitAndScrollsItIntoView", Qt::Key_F3, [](WindowKeys& t) { t.openAtTheFirstHit(); },
     [](WindowKeys& t) {
         EXPECT_EQ(t.selected(), QStringLiteral("пароль"));
         EXPECT_EQ(t.selectedLine(), HitLines[1]);
         EXPECT_TRUE(t.selectionInView());
     }},
    {"ShiftF3_goesFromTheFirstHitRoundToTheLast", Qt::SHIFT | Qt::Key_F3,
     [](WindowKeys& t) { t.openAtTheFirstHit(); },
     [](WindowKeys& t) {
         EXPECT_EQ(t.selected(), QStringLiteral("пароль"));
         EXPECT_EQ(t.selectedLine(), HitLines[2]);
         EXPECT_TRUE(t.selectionInView());
     }},
    {"F3_withoutRedHitsSelectsNothing", Qt::Key_F3,
     [](WindowKeys& t) {
         // No search, so the article has no hits for F3.
         t.select({"Игры", "Гонки", "Быстрая трасса"});
     },
     [](WindowKeys& t) { EXPECT_FALSE(t.form->RichEdit1->textCursor().hasSelection()); }},
    {"CtrlTab_switchesToTheCodesWithTheSlide", Qt::CTRL | Qt::Key_Tab,
     [](WindowKeys& t) { t.focus(t.form->TreeView1); },
     [](WindowKeys& t) {
         EXPECT_TRUE(t.form->codesViewShown());
         EXPECT_TRUE(t.form->Frame_VOZez1->isVisible());
         EXPECT_TRUE(t.form->Panel1->isHidden());
         EXPECT_EQ(t.form->Frame_VOZez1->Panel_top->height(), 0) << "the slide collapsed the top strip";
         EXPECT_TRUE(t.focusIn(t.form->Frame_VOZez1->Edit1));
     }},
    {"CtrlTab_switchesBackToWhereTheFocusWas", Qt::CTRL | Qt::Key_Tab,
     [](WindowKeys& t) {
         t.focus(t.form->TreeView1);
         // This Ctrl+Tab switches to codes; the case's key switches back.
         t.key(Qt::CTRL | Qt::Key_Tab);
         ASSERT_TRUE(t.form->codesViewShown());
     },
     [](WindowKeys& t) {
         EXPECT_FALSE(t.form->codesViewShown());
         EXPECT_FALSE(t.form->Frame_VOZez1->isVisible());
         EXPECT_TRUE(t.form->Panel1->isVisible());
         // Focus returns to the tree, where it was before the switch.
         EXPECT_EQ(t.focused(), t.form->TreeView1);
     }},
    {"ShiftF10_inTheTreeOpensItsCopyMenu", Qt::SHIFT | Qt::Key_F10,
     [](WindowKeys& t) {
         t.select({"Игры", "Гонки"});
         t.focus(t.form->TreeView1);
     },
     [](WindowKeys& t) { EXPECT_EQ(t.shownMenu(), t.form->PopupMenu_TreeView); }},
    {"MenuKey_inTheArticlePaneOpensItsCopyMenu", Qt::Key_Menu,
     [](WindowKeys& t) { t.focus(t.form->RichEdit1); },
     [](WindowKeys& t) { EXPECT_EQ(t.shownMenu(), t.form->PopupMenu_RichEdit); }},
    {"MenuKey_elsewhereOpensTheWindowMenu", Qt::Key_Menu, [](WindowKeys& t) { t.focus(t.form->CheckBox2); },
     [](WindowKeys& t) { EXPECT_EQ(t.shownMenu(), t.form->PopupMenu1); }},
    {"ShiftF10_inTheGameListOpensItsCopyMenu", Qt::SHIFT | Qt::Key_F10,
     [](WindowKeys& t) { t.focusInCodes(&TFrame_VOZez::ListBox1); },
     [](WindowKeys& t) { EXPECT_EQ(t.shownMenu(), t.form->Frame_VOZez1->PopupMenu_FRM_ListBox); }},
    {"ShiftF10_inTheCodesPaneOpensItsCopyMenu", Qt::SHIFT | Qt::Key_F10,
     [](WindowKeys& t) { t.focusInCodes(&TFrame_VOZez::RichEdit1); },
     [](WindowKeys& t) { EXPECT_EQ(t.shownMenu(), t.form->Frame_VOZez1->PopupMenu_FRM_RichEdit); }},
    {"CtrlQ_closesTheWindowAndSavesTheSettings", Qt::CTRL | Qt::Key_Q,
     [](WindowKeys& t) {
         // A search with CheckBox1 checked, so its text is what the closed window must have saved.
         t.form->CheckBox1->setChecked(true);
         t.form->ComboBox2->setEditText(QStringLiteral("гонка"));
         t.form->FindClick();
     },
     [](WindowKeys& t) {
         EXPECT_FALSE(t.form->isVisible());
         // The settings text is printed on failure to show what was saved.
         EXPECT_TRUE(t.settingsText().contains(QStringLiteral("гонка"))) << t.settingsText().toStdString();
     }},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, ::testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowKeys, ctrlTabDoesNothingWithoutTheCodesDatabase) {
    // Without the database, Ctrl+Tab leaves both view and focus alone.
    removeCodesDatabase();
    open();
    focus(form->TreeView1);
    key(Qt::CTRL | Qt::Key_Tab);
    EXPECT_FALSE(form->codesViewShown());
    EXPECT_FALSE(form->Frame_VOZez1->isVisible());
    EXPECT_EQ(focused(), form->TreeView1);
}

TEST_F(WindowKeys, f1OpensTheAboutBoxFromAnywhereInTheWindow) {
    open();
    // about has no parent and is set on the form in place of the window's own box.
    TForm2 about;
    form->setAboutBox(&about);
    for (QWidget* control :
         std::initializer_list<QWidget*>{form->TreeView1, form->RichEdit1, form->CheckBox3}) {
        // Closing the box in the last round may leave another window active, so the form is
        // activated again first.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        focus(control);
        bool shown = false;
        // about is the timer's context; with a zero delay the lambda runs from the event loop
        // turning while F1's box is up, then closes it.
        QTimer::singleShot(0, &about, [&] {
            shown = QTest::qWaitForWindowExposed(&about);
            about.close();
        });
        key(Qt::Key_F1);
        EXPECT_TRUE(shown) << control->objectName().toStdString();
    }
    EXPECT_EQ(form->J1->shortcut(), QKeySequence(Qt::Key_F1)) << "the window menu shows the key";
}

// Reached by F6, the article pane takes the arrows, the page keys, Ctrl+Home/End, Shift-selection,
// Ctrl+A and Ctrl+C; Tab never reaches it.
TEST_F(WindowKeys, theArticlePaneWorksFromTheKeyboardAlone) {
    open();
    openLongArticleWithHits();
    focus(form->TreeView1);
    key(Qt::Key_F6);
    ASSERT_EQ(focused(), form->RichEdit1);
    QScrollBar* scroll = form->RichEdit1->verticalScrollBar();
    // Starts from the top so each scroll check has a known start.
    scroll->setValue(0);

    key(Qt::Key_PageDown);
    // Page Down moves the view, not only the caret.
    EXPECT_GT(scroll->value(), 0) << "Page Down scrolls";
    TextPane* pane = form->RichEdit1;
    const auto caretInView = [pane] { return pane->viewport()->rect().contains(pane->cursorRect()); };
    // One line's height is the slack allowed in the scroll checks.
    const int lineHeight = pane->fontMetrics().height();
    key(Qt::CTRL | Qt::Key_End);
    // QTextDocument counts a final paragraph separator, so the last cursor position is
    // characterCount() - 1.
    EXPECT_EQ(pane->textCursor().position(), pane->document()->characterCount() - 1) << "Ctrl+End";
    EXPECT_GT(scroll->value(), scroll->maximum() - lineHeight) << "Ctrl+End scrolls to the end";
    EXPECT_TRUE(caretInView());
    key(Qt::SHIFT | Qt::Key_Up);
    EXPECT_TRUE(form->RichEdit1->textCursor().hasSelection()) << "Shift+Up selects";
    key(Qt::CTRL | Qt::Key_Home);
    EXPECT_EQ(pane->textCursor().position(), 0) << "Ctrl+Home";
    EXPECT_LT(scroll->value(), lineHeight) << "Ctrl+Home scrolls to the beginning";
    EXPECT_TRUE(caretInView());
    key(Qt::Key_Down);
    key(Qt::SHIFT | Qt::Key_End);
    EXPECT_EQ(form->RichEdit1->textCursor().selectedText(), QStringLiteral("Строка 2"));
    key(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Строка 2"));
    key(Qt::CTRL | Qt::Key_A);
    key(Qt::CTRL | Qt::Key_C);
    // Ctrl+A then Ctrl+C copies the whole text, as plainText() gives it.
    EXPECT_EQ(QApplication::clipboard()->text(), form->RichEdit1->plainText());

    // No TabFocus in the policy is why Tab goes past the pane.
    EXPECT_FALSE(form->RichEdit1->focusPolicy() & Qt::TabFocus);
    focus(form->TreeView1);
    key(Qt::Key_Tab);
    // Whatever Tab reaches after the tree, it is not the pane.
    EXPECT_NE(focused(), form->RichEdit1) << "Tab passes the article pane by";
}

TEST_F(WindowKeys, theCodesPaneWorksFromTheKeyboardAlone) {
    open();
    key(Qt::CTRL | Qt::Key_Tab);
    ASSERT_TRUE(form->codesViewShown());
    // The codes view opens with focus in the filter box; two F6 presses go to the list, then to
    // the pane.
    key(Qt::Key_F6);
    key(Qt::Key_F6);
    TextPane* pane = form->Frame_VOZez1->RichEdit1;
    ASSERT_EQ(focused(), pane);
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->isWhole(); }));
    ASSERT_FALSE(pane->plainText().isEmpty());
    key(Qt::CTRL | Qt::Key_A);
    key(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), pane->plainText());
    key(Qt::CTRL | Qt::Key_Home);
    key(Qt::SHIFT | Qt::Key_Right);
    // From position 0, Shift+Right selects exactly the first character.
    EXPECT_EQ(pane->textCursor().selectedText(), pane->plainText().left(1));
}

} // namespace
