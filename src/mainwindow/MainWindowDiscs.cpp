// The disc list, the all-discs box, the article pane and the copy commands.
#include "catalogue/Search.h"
#include "clipboard/Clipboard.h"
#include "mainwindow/ArticleView.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/TextCodec.h"
#include "widgets/TextPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeView>

void TForm1::BuildContentsTree(const MassZap& catalogue) {
    // Resetting the model fires modelReset, which clears the tree's selection, as set up in
    // connectControls.
    treeModel_->setTree(::BuildContentsTree(catalogue));
}

void TForm1::ComboBox1Change() {
    const QString text = ComboBox1->currentText();
    int found = -1;
    // The first item whose text equals the edit text exactly is used. Text that matches no item,
    // such as a searched phrase, leaves the tree as it is.
    for (int i = 0; i < ComboBox1->count() && found < 0; ++i)
        if (ComboBox1->itemText(i) == text)
            found = i;
    if (found < 0)
        return;
    if (ComboBox1->currentIndex() != found) {
        // Signals are blocked so that moving the index raises no further change.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->setCurrentIndex(found);
    }
    BuildContentsTree(discOnLine(found));
    setShowingSearchResults(false);
}

// A typed character: the text is completed with the first disc name that begins with it (letters
// compared without case) and that disc becomes the selected item; the change is raised when another
// disc became selected.
void TForm1::ComboBox1Typed(const QString& text) {
    int match = -1;
    for (int i = 0; i < ComboBox1->count() && match < 0; ++i)
        if (ComboBox1->itemText(i).startsWith(text, Qt::CaseInsensitive))
            match = i;
    // With no disc that begins with the text, the text is kept as typed, and ComboBox1Change finds
    // no item and leaves the tree as it is.
    if (match < 0) {
        ComboBox1->setEditText(text);
        ComboBox1Change();
        return;
    }
    const bool changed = match != ComboBox1->currentIndex();
    // For example, typing "ab" against the item "Abstract" gives "ab" plus "stract", which is
    // "abstract". The selection then runs from position 8 back over 6 characters, covering
    // "stract", so the next typed character replaces it.
    const QString completed = text + ComboBox1->itemText(match).mid(text.size());
    {
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->setCurrentIndex(match);
    }
    ComboBox1->setEditText(completed);
    ComboBox1->lineEdit()->setSelection(static_cast<int>(completed.size()),
                                        -static_cast<int>(completed.size() - text.size()));
    if (changed)
        ComboBox1Change();
}

void TForm1::CheckBox2Click() {
    RichEdit1->clearText();
    setStatusText(QString());
    if (CheckBox2->isChecked()) {
        // Progress runs from 0 to the disc count while the discs are merged, and the callback
        // updates it as each disc is done.
        statusLine_->setProgress(0, catalogues_.discCount());
        const MassZap merged = MergeAllDiscs(catalogues_, [this](std::size_t disc, std::size_t discs) {
            statusLine_->setProgress(disc, discs);
        });
        // The disc list is disabled while the tree shows all discs.
        ComboBox1->setEnabled(false);
        BuildContentsTree(merged);
    } else {
        const int selected = ComboBox1->currentIndex();
        ComboBox1->setEditText(selected >= 0 ? ComboBox1->itemText(selected) : QString());
        BuildContentsTree(discOnLine(selected));
        ComboBox1->setEnabled(true);
        setShowingSearchResults(false);
    }
    statusLine_->clearProgress();
}

void TForm1::TreeView2Change() {
    RichEdit1->setUpdatesEnabled(false);
    const auto node = treeModel_->nodeOf(TreeView1->currentIndex());
    const ContentsTree& tree = treeModel_->tree();
    const Article article = node == ContentsTree::None ? Article() : tree.node(node).block;
    if (article.isNull()) {
        RichEdit1->clearText();
    } else {
        std::optional<PhraseMatcher> phrase;
        // The phrase is coloured only in results mode with the article search on, and only when
        // the phrase converts to CP1251 exactly; otherwise the article is shown uncoloured.
        if (showingSearchResults() && SearchInArticles)
            if (auto bytes = toCp1251Exactly(ComboBox1->currentText()))
                phrase.emplace(*bytes, CheckBox3->isChecked());
        // Opened from search results with the phrase coloured: the first red run is brought into view.
        showArticle(*RichEdit1, renderArticle(article.lines(), phrase ? &*phrase : nullptr),
                    phrase.has_value());
    }

    QString path;
    for (auto id = node; id != ContentsTree::None; id = tree.node(id).parent)
        path.prepend(fromCp1251(tree.node(id).text) + QStringLiteral(" \\ "));
    setStatusText(path);
    RichEdit1->setUpdatesEnabled(true);
}

void TForm1::N1Click() {
    RichEdit1->copy();
}

void TForm1::N2Click() {
    const auto node = treeModel_->nodeOf(TreeView1->currentIndex());
    // The entry's title is copied as stored, the same bytes the status line decodes with
    // fromCp1251.
    if (node != ContentsTree::None)
        CopyTextToClipboard(treeModel_->tree().node(node).text);
}
