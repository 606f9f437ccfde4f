// The search over every disc and its history.
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/SettingsKeys.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "catalogue/Search.h"
#include "widgets/TextCodec.h"
#include "mainwindow/MainWindow.h"
#include "statusbar/mxStatusBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

namespace {

const QString HiddenCommand = QStringLiteral("UowkLckz.Lzxme.Szkxu");

// Blanks (U+0020 only) cut at both ends and, when more than two characters remain, inner runs of blanks
// made one.
QString normalised(const QString& phrase) {
    qsizetype first = 0, last = phrase.size();
    while (first < last && phrase[first] == QLatin1Char(' '))
        ++first;
    while (last > first && phrase[last - 1] == QLatin1Char(' '))
        --last;
    const QString trimmed = phrase.mid(first, last - first);
    if (trimmed.size() <= 2)
        return trimmed;
    QString result;
    result.reserve(trimmed.size());
    for (QChar c : trimmed)
        if (c != QLatin1Char(' ') || !result.endsWith(QLatin1Char(' ')))
            result.append(c);
    return result;
}

} // namespace

void TForm1::FindClick() {
    RichEdit1->clear();
    RichEdit1->setUpdatesEnabled(false);

    const QString phrase = normalised(ComboBox2->currentText());
    ComboBox2->setEditText(phrase);
    if (!phrase.isEmpty() && ComboBox2->findText(phrase, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        ComboBox2->addItem(phrase);
        if (ComboBox2->count() > Settings::SearchHistorySize)
            ComboBox2->removeItem(0);
        ComboBox2->setEditText(phrase);
    }

    CheckBox2->setChecked(false);

    MassZap hits(1);
    const auto bytes = toCp1251Exactly(phrase);
    if (!phrase.isEmpty() && bytes)
        hits = FindInCatalogues(catalogues, *bytes, {SearchInArticles, CheckBox3->isChecked()},
                                [this](std::size_t disc, std::size_t discs) { setProgress(disc, discs); });
    if (hits.size() > 1) {
        ComboBox1->setEditText(phrase);
        setShowingSearchResults(true);
        BuildContentsTree(hits);
    } else {
        BuildContentsTree(MassZap(1));
        ComboBox1->setEditText(QStringLiteral("Строка не найдена"));
    }

    ComboBox2->setEditText(QString());
    mxStatusBar1->Panels()->Items(1)->ProgressBar()->setPosition(0);
    RichEdit1->setUpdatesEnabled(true);
}

void TForm1::ComboBox2KeyPress(QChar key) {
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

void TForm1::CheckBox1Click() { SearchInArticles = !CheckBox1->isChecked(); }

void TForm1::Image_findMouseDown() { Image_find->move(Image_find->pos() + QPoint(1, 1)); }

void TForm1::Image_findMouseUp() { Image_find->move(Image_find->pos() - QPoint(1, 1)); }
