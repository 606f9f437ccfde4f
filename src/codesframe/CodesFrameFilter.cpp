#include "codes/GamePrefix.h"
#include "codesframe/CodesFrame.h"
#include "widgets/TextCodec.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <span>

// Selects the line without running the list's own selection event; a line that does not exist leaves
// the selection as it was.
void TFrame_VOZez::selectGame(int index) {
    if (index < 0 || index >= ListBox1->count())
        return;
    const QSignalBlocker quiet(ListBox1);
    ListBox1->setCurrentRow(index);
    ListBox1->scrollToItem(ListBox1->item(index), QAbstractItemView::EnsureVisible);
}

void TFrame_VOZez::selectByText() {
    const std::string text = toCp1251(Edit1->text());
    const std::span<const TData> listed(Games.data(), static_cast<std::size_t>(gameCount()));
    selectGame(findGameByPrefix(listed, text));
}

void TFrame_VOZez::raiseListBox1MouseUp() {
    if (OnListBox1MouseUp)
        OnListBox1MouseUp(Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
}

void TFrame_VOZez::Edit1Click() {
    if (filterMode() != FilterMode::ShowingName)
        return;
    Edit1->clear();
    setFilterMode(FilterMode::Typing);
}

void TFrame_VOZez::Edit1KeyPress(QChar) {
    selectByText();
    ListBox1Click();
    raiseListBox1MouseUp();
}

void TFrame_VOZez::Edit1KeyUp(int) {
    selectByText();
    if (Edit1->text().isEmpty())
        selectGame(0);
    ListBox1Click();
    raiseListBox1MouseUp();
}

void TFrame_VOZez::ListBox1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
    if (Edit1->hasFocus() || filterMode() != FilterMode::Typing)
        return;
    const TData* game = selectedGame();
    if (!game)
        return;
    setFilterMode(FilterMode::ShowingName);
    Edit1->setText(fromCp1251(game->Name));
}

void TFrame_VOZez::ListBox1KeyUp(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        raiseListBox1MouseUp();
        break;
    default:
        break;
    }
}
