#pragma once
// The phrases searched, kept in the search box's list, oldest first and at most SearchHistorySize of
// them: a phrase searched again keeps its place, a new one goes last, and the oldest goes when the list is
// full. The settings file keeps them from one start to the next (WindowSettings::searchHistory).

#include <QStringList>

class QComboBox;

class SearchHistory {
public:
    explicit SearchHistory(QComboBox* box) : box_(box) {}

    // The phrases kept, oldest first.
    QStringList phrases() const;
    // Puts the phrases into the list, the box's text left empty (at start-up).
    void load(const QStringList& phrases);
    // Keeps a phrase just searched; the box's text stays the phrase.
    void add(const QString& phrase);

private:
    QComboBox* box_;
};
