#pragma once
// The games of the codes database and the list that shows them: line k of the list is game k. Selecting
// a line from here leaves the list's own selection event unraised; the frame answers that event.

#include "codes/CodesDatabase.h"

#include <string_view>
#include <vector>

class QListWidget;

class GameList {
public:
    explicit GameList(QListWidget* list) : list_(list) {}

    // Takes the games of a database (with readCodesDatabase's spare entry at the end) and lists their
    // names, quietly; nothing is selected yet.
    void load(std::vector<TData> games);
    // The games in file order, plus the spare entry.
    const std::vector<TData>& games() const { return games_; }
    // The number of games listed (the games less the spare entry).
    int count() const;
    // The game on a line, or null for a line that holds none.
    const TData* game(int line) const;
    // The game on the selected line, or null when the list has none.
    const TData* selected() const;

    // Selects the line and scrolls it into view, quietly; a line that does not exist leaves the
    // selection as it was.
    void select(int line);
    // Selects the first game whose name begins with the text (Windows-1251, letter case aside), if any.
    void selectByPrefix(std::string_view text);

private:
    QListWidget* list_;
    std::vector<TData> games_;
};
