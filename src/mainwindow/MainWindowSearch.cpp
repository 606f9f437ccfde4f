// The search over every disc and its history.
#include "catalogue/Search.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SearchHistory.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

namespace {

// Typed into the search box and confirmed with Enter, this text shows the contents tree's node
// count in StaticText1 instead of running a search.
const QString HiddenCommand = QStringLiteral("UowkLckz.Lzxme.Szkxu");

} // namespace

void TForm1::FindClick() {
    // Painting of the article pane stays off while the tree is rebuilt and is switched back on
    // once the result is shown.
    RichEdit1->clearText();
    RichEdit1->setUpdatesEnabled(false);

    // The phrase is normalised and written back, so the box and the history both hold the form
    // that is searched.
    const QString phrase =
        QString::fromStdU16String(normalisePhrase(ComboBox2->currentText().toStdU16String()));
    ComboBox2->setEditText(phrase);
    searchHistory_->add(phrase);

    CheckBox2->setChecked(false);

    // The result starts with one entry, and only a result of more than one entry counts as found;
    // an empty phrase or one without an exact cp1251 form is never searched.
    MassZap hits(1);
    const auto bytes = toCp1251Exactly(phrase);
    if (!phrase.isEmpty() && bytes)
        hits = FindInCatalogues(
            catalogues_, *bytes, {SearchInArticles, CheckBox3->isChecked()},
            [this](std::size_t disc, std::size_t discs) { statusLine_->setProgress(disc, discs); });
    if (hits.size() > 1) {
        ComboBox1->setEditText(phrase);
        setShowingSearchResults(true);
        BuildContentsTree(hits);
    } else {
        BuildContentsTree(MassZap(1));
        ComboBox1->setEditText(QStringLiteral("Строка не найдена"));
    }

    // The box is emptied only after the phrase has gone into the history.
    ComboBox2->setEditText(QString());
    statusLine_->clearProgress();
    RichEdit1->setUpdatesEnabled(true);
}

void TForm1::ComboBox2KeyPress(QChar key) {
    // Only Enter, character 13, acts.
    if (key != QChar(13))
        return;
    if (ComboBox2->currentText() == HiddenCommand) {
        StaticText1->setText(QString::number(treeModel_->tree().nodeCount()));
        StaticText1->adjustSize();
        StaticText1->show();
        return;
    }
    FindClick();
}

void TForm1::CheckBox1Click() {
    // A checked CheckBox1 leaves the articles out of the search.
    SearchInArticles = !CheckBox1->isChecked();
}

void TForm1::Image_findMouseDown() {
    // The button sinks one pixel down and right while pressed; the release moves it back by the
    // same step.
    Image_find->move(Image_find->pos() + QPoint(1, 1));
}

void TForm1::Image_findMouseUp() {
    Image_find->move(Image_find->pos() - QPoint(1, 1));
}
