// The window's keys: they work wherever the focus is in the window, in the view they apply to.
//   Ctrl+F          the search box, its text selected (catalogue view)
//   F6, Shift+F6    the focus round the view's three parts: search box, tree, article pane; or filter
//                   box, game list, codes pane
//   F3, Shift+F3    the next or previous red hit of the article, going round at the ends
//   Ctrl+Tab        the view switch, as its picture does (when the codes database loaded)
//   F1              the about box
//   Shift+F10, Menu the focused control's context menu, or the window's
//   Ctrl+Q          closes the window, as the close picture does
// The picture buttons' tooltips name these keys.
#include "catalogue/ArticleMarkup.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "widgets/PictureButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QTextCursor>
#include <algorithm>

namespace {

const QKeySequence SearchKey(Qt::CTRL | Qt::Key_F);
const QKeySequence NextPartKey(Qt::Key_F6);
const QKeySequence PreviousPartKey(Qt::SHIFT | Qt::Key_F6);
const QKeySequence NextHitKey(Qt::Key_F3);
const QKeySequence PreviousHitKey(Qt::SHIFT | Qt::Key_F3);
const QKeySequence SwitchViewKey(Qt::CTRL | Qt::Key_Tab);
const QKeySequence AboutKey(Qt::Key_F1);
const QKeySequence MenuKey(Qt::Key_Menu);
const QKeySequence ShiftMenuKey(Qt::SHIFT | Qt::Key_F10);
const QKeySequence CloseKey(Qt::CTRL | Qt::Key_Q);

// A picture button's tooltip: what it does, and its key.
QString withKey(const QString& what, const QKeySequence& key) {
    return QStringLiteral("%1 (%2)").arg(what, key.toString(QKeySequence::NativeText));
}

// A point of a scroll area's viewport, kept inside what is visible, on the screen.
QPoint onScreen(const QAbstractScrollArea* area, QPoint at) {
    const QRect visible = area->viewport()->rect();
    at.setX(std::clamp(at.x(), visible.left(), visible.right()));
    at.setY(std::clamp(at.y(), visible.top(), visible.bottom()));
    return area->viewport()->mapToGlobal(at);
}

// The red runs of a pane's text: [start, end) of each, in order.
std::vector<std::pair<qsizetype, qsizetype>> redRuns(const StyledText& text) {
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text.styleAt(i) & Red))
            continue;
        const qsizetype start = i;
        while (i < text.size() && (text.styleAt(i) & Red))
            ++i;
        runs.emplace_back(start, i);
    }
    return runs;
}

} // namespace

void TForm1::createKeys() {
    auto key = [this](const QKeySequence& sequence, auto&& action) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    key(SearchKey, [this] { focusSearchBox(); });
    key(NextPartKey, [this] { cycleFocus(true); });
    key(PreviousPartKey, [this] { cycleFocus(false); });
    key(NextHitKey, [this] { selectRedHit(true); });
    key(PreviousHitKey, [this] { selectRedHit(false); });
    key(SwitchViewKey, [this] { switchViewFromKeyboard(); })->setAutoRepeat(false);
    key(MenuKey, [this] { showContextMenuOfFocus(); });
    key(ShiftMenuKey, [this] { showContextMenuOfFocus(); });
    key(CloseKey, [this] { Image_exit_2Click(); })->setAutoRepeat(false);
    // The window menu's item carries its key, so the menu shows it.
    J1->setShortcut(AboutKey);
    J1->setShortcutContext(Qt::WindowShortcut);
    J1->setAutoRepeat(false);
    addAction(J1);

    for (TImage* picture : {Image_exit_1, Image_exit_2, Image_exit_3})
        picture->setToolTip(withKey(QStringLiteral("Закрыть"), CloseKey));
    Image_mag2kod->setToolTip(withKey(QStringLiteral("Переключить: диск или КОДекс"), SwitchViewKey));
    Image_find->setToolTip(QStringLiteral("Искать (Enter в строке поиска, %1)")
                               .arg(SearchKey.toString(QKeySequence::NativeText)));
    for (TImage* picture : {Image_Min_1, Image_Min_2})
        picture->setToolTip(QStringLiteral("Свернуть"));
    for (TImage* picture : {Image_max_3, Image_max_4})
        picture->setToolTip(QStringLiteral("Развернуть или восстановить"));
}

QList<QWidget*> TForm1::focusCycle() const {
    if (codesViewShown())
        return {Frame_VOZez1->Edit1, Frame_VOZez1->ListBox1, Frame_VOZez1->RichEdit1};
    return {ComboBox2, TreeView1, RichEdit1};
}

// From a control outside the cycle, F6 goes to the first part and Shift+F6 to the last.
void TForm1::cycleFocus(bool forward) {
    const QList<QWidget*> cycle = focusCycle();
    QWidget* focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < cycle.size(); ++i)
        if (focus != nullptr && (focus == cycle[i] || cycle[i]->isAncestorOf(focus)))
            at = i;
    qsizetype next = 0;
    if (at < 0)
        next = forward ? 0 : cycle.size() - 1;
    else
        next = (at + (forward ? 1 : cycle.size() - 1)) % cycle.size();
    cycle[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TForm1::focusSearchBox() {
    if (codesViewShown())
        return;
    ComboBox2->setFocus(Qt::ShortcutFocusReason);
    ComboBox2->lineEdit()->selectAll();
}

// The hit after (or before) the selection or the caret becomes the selection and is scrolled into view.
void TForm1::selectRedHit(bool forward) {
    if (codesViewShown())
        return;
    const auto runs = redRuns(RichEdit1->styledText());
    if (runs.empty())
        return;
    const QTextCursor cursor = RichEdit1->textCursor();
    const qsizetype from = RichEdit1->textIndex(cursor.selectionStart());
    const bool onHit = cursor.hasSelection();
    std::pair<qsizetype, qsizetype> hit;
    if (forward) {
        const auto after = std::find_if(runs.begin(), runs.end(), [&](const auto& run) {
            return onHit ? run.first > from : run.first >= from;
        });
        hit = after != runs.end() ? *after : runs.front();
    } else {
        const auto before =
            std::find_if(runs.rbegin(), runs.rend(), [&](const auto& run) { return run.first < from; });
        hit = before != runs.rend() ? *before : runs.back();
    }
    if (hit.second > RichEdit1->filledLength())
        RichEdit1->fillWhole();
    QTextCursor selection(RichEdit1->document());
    selection.setPosition(RichEdit1->documentPosition(hit.first));
    selection.setPosition(RichEdit1->documentPosition(hit.second - 1) + 1, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(selection);
    RichEdit1->ensureCursorVisible();
}

// The focus goes back to where it was in the view shown, or to the view's first part.
void TForm1::switchViewFromKeyboard() {
    if (Image_mag2kod_disabled != nullptr)
        return; // no codes database
    const int leaving = codesViewShown() ? 1 : 0;
    focusInView_[leaving] = QApplication::focusWidget();
    Image_mag2kodClick();
    QWidget* back = focusInView_[1 - leaving];
    if (back == nullptr || !back->isVisible())
        back = focusCycle().front();
    back->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::showContextMenuOfFocus() {
    QWidget* focus = QApplication::focusWidget();
    auto currentItem = [](const QAbstractItemView* view) {
        const QRect line = view->visualRect(view->currentIndex());
        return onScreen(view, line.isValid() ? line.bottomLeft() : QPoint(0, 0));
    };
    TextPane* codesPane = Frame_VOZez1->RichEdit1;
    if (focus == TreeView1)
        PopupMenu_TreeView->popup(currentItem(TreeView1));
    else if (focus == RichEdit1)
        PopupMenu_RichEdit->popup(onScreen(RichEdit1, RichEdit1->cursorRect().bottomLeft()));
    else if (focus == Frame_VOZez1->ListBox1)
        Frame_VOZez1->PopupMenu_FRM_ListBox->popup(currentItem(Frame_VOZez1->ListBox1));
    else if (focus == codesPane)
        Frame_VOZez1->PopupMenu_FRM_RichEdit->popup(
            onScreen(codesPane, codesPane->cursorRect().bottomLeft()));
    else if (focus != nullptr && isAncestorOf(focus))
        PopupMenu1->popup(focus->mapToGlobal(QPoint(0, focus->height())));
    else
        PopupMenu1->popup(mapToGlobal(rect().center()));
}
