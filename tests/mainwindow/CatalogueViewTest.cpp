/*
 * Drives the main window's catalogue view through WindowFixture: selecting entries in the contents
 * tree, switching discs in ComboBox1, showing all discs at once and copying from the tree and the
 * article pane. Each test starts the window and acts on it through its controls or their handlers.
 * It then checks the pane's text and formats, the status line's path, the tree's top-level
 * captions or the clipboard.
 */
#include "WindowFixture.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeView>

namespace {

class CatalogueView : public WindowFixture {
protected:
    // The text of the window's status line.
    QString status() const { return form->statusLine().text(); }

    // The pane's text with every bold character in capitals-in-brackets form: "a[b]c".
    QString markedText() const {
        // Walks every fragment of every block and joins blocks with newlines. Bold is wrapped in [
        // ], then italic in / /, then red in { }, so a bold, italic, red 'x' becomes '{/[x]/}'.
        QString out;
        for (QTextBlock block = form->RichEdit1->document()->begin(); block.isValid(); block = block.next()) {
            if (block != form->RichEdit1->document()->begin())
                out += '\n';
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                QString text = f.text();
                if (f.charFormat().fontWeight() == QFont::Bold)
                    text = "[" + text + "]";
                if (f.charFormat().fontItalic())
                    text = "/" + text + "/";
                if (f.charFormat().foreground().color() == QColor(255, 0, 0))
                    text = "{" + text + "}";
                out += text;
            }
        }
        return out;
    }

    // Keys typed through the window while the control has the focus, one event a character with its
    // text (QTest::keyClicks cannot type Cyrillic).
    void type(QWidget* target, const QString& text) {
        // Keys go to the window handle, which passes them to the focused widget. The window is
        // made active first so that the focus holds.
        if (!form->isActiveWindow())
            showActive();
        target->setFocus();
        for (QChar c : text) {
            // Sent with key code 0 and the character as text, so the target acts on the text
            // alone.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form->windowHandle(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form->windowHandle(), &release);
        }
    }
    // Same route as type: the window is made active, the target is focused and the key goes to the
    // window handle.
    void backspace(QWidget* target) {
        if (!form->isActiveWindow())
            showActive();
        target->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key_Backspace);
    }
};

TEST_F(CatalogueView, selectingAnEntryShowsItsArticleAndPath) {
    start();
    select({"Игры", "Гонки", "Быстрая трасса"});
    EXPECT_EQ(markedText(), "Гонка на [выживание].");
    EXPECT_EQ(status(), "Игры \\ Гонки \\ Быстрая трасса \\ ");
    const QTextBlockFormat paragraph = form->RichEdit1->document()->begin().blockFormat();
    // The first line is indented: indent plus left margin equals 14 points in pixels, 14·dpi/72,
    // which is 19.44 at 100 dpi.
    EXPECT_GT(paragraph.textIndent(), 0);
    EXPECT_NEAR(paragraph.textIndent() + paragraph.leftMargin(), 14 * form->RichEdit1->logicalDpiX() / 72.0,
                0.01);
}

// A heading has no article, yet selecting it still writes its path.
TEST_F(CatalogueView, headingShowsEmptyPaneButWritesPath) {
    start();
    select({"Игры", "Гонки", "Быстрая трасса"});
    select({"Игры"});
    EXPECT_TRUE(form->RichEdit1->toPlainText().isEmpty());
    EXPECT_EQ(status(), "Игры \\ ");
}

// A name in another letter case leaves the first disc shown. The exact name switches to disc index
// 2 in catalogue mode.
TEST_F(CatalogueView, discSwitchNeedsTheExactName) {
    start();
    form->ComboBox1->setEditText("cd 2) второй");
    form->ComboBox1Change();
    EXPECT_EQ(captions(), (QStringList{"От редакции", "Игры"}));
    form->ComboBox1->setEditText("CD 2) Второй");
    form->ComboBox1Change();
    EXPECT_EQ(captions(), (QStringList{"Демо-версии", "Утилиты"}));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 2);
    EXPECT_FALSE(form->showingSearchResults());
}

// Completion ignores case, but only a name in its own case switches the tree. 'Б' completes to
// 'Бонус' and switches. 'cd 2' completes in the typed case without switching. 'CD 1' completes to
// 'CD 10) Десятый' and switches.
TEST_F(CatalogueView, typingCompletesAndSwitchesOnlyInTheNamesOwnCase) {
    start();
    QLineEdit* edit = form->ComboBox1->lineEdit();
    edit->selectAll();
    type(edit, "Б");
    EXPECT_EQ(form->ComboBox1->currentText(), "Бонус");
    EXPECT_EQ(edit->selectedText(), "онус");
    EXPECT_EQ(captions(), QStringList{"Обои"});

    edit->selectAll();
    type(form->ComboBox1, "cd 2"); // the keyboard may deliver keys to the combo box itself
    EXPECT_EQ(form->ComboBox1->currentText(), "cd 2) Второй");
    EXPECT_EQ(form->ComboBox1->currentIndex(), 2);
    EXPECT_EQ(captions(), QStringList{"Обои"}) << "another letter case completes but does not switch";

    edit->selectAll();
    type(edit, "CD 1");
    EXPECT_EQ(form->ComboBox1->currentText(), "CD 10) Десятый");
    EXPECT_EQ(captions(), (QStringList{"От редакции", "Игры"}));

    backspace(edit); // deletes the completed part: no disc of that exact name
    EXPECT_EQ(form->ComboBox1->currentText(), "CD 1");
    EXPECT_EQ(captions(), (QStringList{"От редакции", "Игры"}));
}

// With all discs shown, the disc names become the top-level entries, the disc box is disabled and
// the status line is empty. The progress bar stands at 0 of 4.
TEST_F(CatalogueView, allDiscsShowEveryDiscAndComeBack) {
    start();
    select({"Игры"});
    form->CheckBox2->setChecked(true);
    EXPECT_EQ(captions(), (QStringList{"CD 10) Десятый", "CD 10) Юбилейный", "CD 2) Второй", "Бонус"}));
    EXPECT_EQ(captions(findNode({"CD 2) Второй", "Демо-версии", "Стратегии"})),
              (QStringList{"Звёздный путь", "Танки"}));
    EXPECT_FALSE(form->ComboBox1->isEnabled());
    EXPECT_TRUE(status().isEmpty());
    auto* progress = form->mxStatusBar1->Panels()->Items(1)->ProgressBar();
    EXPECT_EQ(progress->Max(), 4);
    EXPECT_EQ(progress->Position(), 0);

    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"});
    EXPECT_EQ(markedText(), "Пошаговая [стратегия] о покорении галактики.\nВторая строка с /курсивом/.");
    EXPECT_EQ(status(), "CD 2) Второй \\ Демо-версии \\ Стратегии \\ Звёздный путь \\ ");

    // Unticking restores the first disc's tree and empties the pane.
    form->CheckBox2->setChecked(false);
    EXPECT_TRUE(form->ComboBox1->isEnabled());
    EXPECT_EQ(captions(), (QStringList{"От редакции", "Игры"}));
    EXPECT_TRUE(form->RichEdit1->toPlainText().isEmpty());
}

TEST_F(CatalogueView, copiesTheSelectedCaptionOnly) {
    start();
    QApplication::clipboard()->setText("before");
    // N2 copies the tree's selected caption; with nothing selected, the clipboard keeps its text.
    form->N2Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "before") << "nothing selected leaves the clipboard";
    select({"Игры", "Гонки"});
    form->N2Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Гонки");
}

TEST_F(CatalogueView, copiesThePanesSelectionFormattedAndPlain) {
    start();
    select({"Игры", "Гонки", "Быстрая трасса"});
    QApplication::clipboard()->setText("before");
    // N1 copies the pane's selection as plain text and as HTML. The bold word must survive in the
    // HTML as weight 700 or 600.
    form->N1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "before") << "an empty selection copies nothing";
    form->RichEdit1->selectAll();
    form->N1Click();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "Гонка на выживание.");
    EXPECT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains("font-weight:700") || data->html().contains("font-weight:600"));
}

} // namespace
