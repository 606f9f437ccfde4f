/*
 * Keeps the history in the combo box's own item list, so phrases() reads back exactly what load
 * and add put there; add skips empty phrases and exact, case-sensitive repeats, and drops the
 * oldest item once SearchHistorySize is passed.
 */
#include "mainwindow/SearchHistory.h"

#include "mainwindow/SettingsKeys.h"

#include <QComboBox>

QStringList SearchHistory::phrases() const {
    QStringList phrases;
    for (int n = 0; n < box_->count(); ++n)
        phrases.append(box_->itemText(n));
    return phrases;
}

void SearchHistory::load(const QStringList& phrases) {
    // Only the first SearchHistorySize phrases are taken: of 12, the first 10.
    box_->addItems(phrases.mid(0, Settings::SearchHistorySize));
    // No item is selected, so the box starts blank.
    box_->setCurrentIndex(-1);
    box_->setEditText(QString());
}

void SearchHistory::add(const QString& phrase) {
    if (phrase.isEmpty() || box_->findText(phrase, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    box_->addItem(phrase);
    if (box_->count() > Settings::SearchHistorySize)
        box_->removeItem(0);
    box_->setEditText(phrase);
}
