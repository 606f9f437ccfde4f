// Back and forward through the entries whose articles were shown in the tree on screen: Alt+Left and
// Alt+Right, and the mouse's back and forward buttons anywhere over the window. The tree selects the
// entry again and the pane shows its article as a click on it would. A new tree (another disc, all
// discs, a search) starts a new history; the codes view has none.
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QWindow>

namespace {

// The mouse's back and forward buttons over the window. It watches the window's QWindow, where every
// mouse event arrives before the control under the pointer sees it, and keeps both buttons from the
// controls (a tree would select the entry under the pointer). The QWindow exists once the window is
// shown: it is watched from the window's first show on.
class HistoryButtons : public QObject {
public:
    explicit HistoryButtons(TForm1* form) : QObject(form), form_(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_) {
            if (event->type() == QEvent::Show && form_->windowHandle() != watched_) {
                watched_ = form_->windowHandle();
                watched_->installEventFilter(this);
            }
            return false;
        }
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button != Qt::BackButton && button != Qt::ForwardButton)
            return false;
        // A quick second press comes as a press and then a double click: one step a press.
        if (type == QEvent::MouseButtonPress)
            button == Qt::BackButton ? form_->goBack() : form_->goForward();
        return true;
    }

private:
    TForm1* form_;
    QPointer<QWindow> watched_;
};

} // namespace

void TForm1::setUpArticleHistory() {
    // After TreeView2Change has shown the article (connected before).
    connect(TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        const auto node = treeModel_->nodeOf(TreeView1->currentIndex());
        if (node != ContentsTree::None && !treeModel_->tree().node(node).block.isNull())
            articleHistory_.visit(node);
    });
    connect(treeModel_, &QAbstractItemModel::modelReset, this, [this] { articleHistory_.clear(); });

    const auto bind = [this](QKeyCombination keys, void (TForm1::*action)()) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(Qt::ALT | Qt::Key_Left, &TForm1::goBack);
    bind(Qt::ALT | Qt::Key_Right, &TForm1::goForward);
    new HistoryButtons(this);
}

void TForm1::goBack() {
    if (!codesViewShown())
        showHistoryEntry(articleHistory_.back());
}

void TForm1::goForward() {
    if (!codesViewShown())
        showHistoryEntry(articleHistory_.forward());
}

// The entry becomes the tree's current one, as a click makes it; the history's place is already there,
// so showing it records nothing new.
void TForm1::showHistoryEntry(std::optional<ArticleHistory::Entry> entry) {
    if (!entry)
        return;
    const QModelIndex index = treeModel_->indexOf(*entry);
    if (index == TreeView1->currentIndex()) {
        TreeView2Change();
        return;
    }
    TreeView1->setCurrentIndex(index);
    TreeView1->scrollTo(index);
}
