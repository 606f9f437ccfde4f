/*
 * Keeps the database's games and mirrors their names into the list widget, line k for game k. The
 * trailing spare entry stays in games_ but is never listed. count leaves it out, and game,
 * selected and selectByPrefix all keep within count.
 */
#include "codesframe/GameList.h"

#include "codes/GamePrefix.h"
#include "widgets/TextCodec.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>
#include <span>

void GameList::load(std::vector<TData> games) {
    games_ = std::move(games);
    QStringList names;
    names.reserve(count());
    for (int line = 0; line < count(); ++line)
        names.append(fromCp1251(games_[static_cast<std::size_t>(line)].Name));
    // Blocking signals keeps clear and addItems from raising selection events that the frame would
    // answer.
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(names);
}

int GameList::count() const {
    // An empty vector and a vector holding only the spare entry both give 0.
    return games_.empty() ? 0 : static_cast<int>(games_.size()) - 1;
}

const TData* GameList::game(int line) const {
    return line >= 0 && line < count() ? &games_[static_cast<std::size_t>(line)] : nullptr;
}

const TData* GameList::selected() const {
    return game(list_->currentRow());
}

void GameList::select(int line) {
    // The widget's row count is the bound here; after load it equals count().
    if (line < 0 || line >= list_->count())
        return;
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(line);
    list_->scrollToItem(list_->item(line), QAbstractItemView::EnsureVisible);
}

void GameList::selectByPrefix(std::string_view text) {
    // The span leaves out the spare entry, so the search cannot land on it. A result outside the
    // list leaves the selection as it was.
    const std::span<const TData> listed(games_.data(), static_cast<std::size_t>(count()));
    select(findGameByPrefix(listed, text));
}
