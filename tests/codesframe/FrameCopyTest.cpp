/*
 * Checks the single copy item in each of the frame's two context menus. SetUp loads the sample
 * database and puts a known text on the clipboard, so each test can tell whether a copy changed
 * it. The list item copies the selected game's name. The pane item copies the selected text both
 * as HTML and as plain text, and does nothing when there is no selection.
 */
#include "FrameHarness.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

namespace {

class FrameCopy : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        loadSample();
        // paneCopyWithoutSelectionLeavesClipboard expects this marker to survive a copy with no
        // selection.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(FrameCopy, eachPaneHasOneBoldCopyItem) {
    // Structured bindings over pairs run the same assertions for both the list menu and the pane
    // menu.
    for (auto [menu, item] : {std::pair{frame->PopupMenu_FRM_ListBox, frame->N2},
                              std::pair{frame->PopupMenu_FRM_RichEdit, frame->N1}}) {
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().front(), item);
        EXPECT_EQ(item->text(), QStringLiteral("Копировать"));
        EXPECT_EQ(menu->defaultAction(), item) << "the default item is drawn bold";
        EXPECT_TRUE(item->shortcut().isEmpty());
    }
    EXPECT_EQ(frame->N2->objectName(), QStringLiteral("N2"));
    EXPECT_EQ(frame->N1->objectName(), QStringLiteral("N1"));
}

TEST_F(FrameCopy, listCopyPutsTheSelectedGamesName) {
    frame->ListBox1->setCurrentRow(3);
    frame->N2->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("ёжик в тумане"));
    frame->ListBox1->setCurrentRow(5);
    // Here the slot is called directly rather than through the action, so both paths are covered.
    // Row 5's name reaches the clipboard with its leading blanks.
    frame->N2Click();
    EXPECT_EQ(clipboardText(), QStringLiteral("  Пробел впереди"));
}

TEST_F(FrameCopy, paneCopyWithoutSelectionLeavesClipboard) {
    frame->N1->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
}

TEST_F(FrameCopy, paneCopyPutsSelectionFormattedAndPlain) {
    QTextCursor selection(frame->RichEdit1->document());
    selection.setPosition(0);
    // Selects the first ten characters, "Alpha code". The HTML copy must keep their bold weight.
    selection.setPosition(10, QTextCursor::KeepAnchor);
    frame->RichEdit1->setTextCursor(selection);
    frame->N1Click();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("Alpha code"));
    ASSERT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains(QStringLiteral("font-weight:700"))) << data->html().toStdString();
}

} // namespace
