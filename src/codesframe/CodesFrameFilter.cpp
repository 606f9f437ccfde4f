/*
 * Drives the name filter box. Typing selects the first game whose name begins with the box's text.
 * Once the list is used again, the box shows that game's full name. filterMode switches between
 * Typing and ShowingName, and a click on the box in ShowingName clears it for new typing. Every
 * change of selection is followed by ListBox1Click, which shows the codes, and by a synthetic
 * mouse-up, so OnListBox1MouseUp listeners see keyboard changes too.
 */
#include "codesframe/CodesFrame.h"
#include "codesframe/GameList.h"
#include "widgets/TextCodec.h"

#include <QLineEdit>
#include <QListWidget>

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
    gameList_->selectByPrefix(toCp1251(Edit1->text()));
    ListBox1Click();
    raiseListBox1MouseUp();
}

void TFrame_VOZez::Edit1KeyUp(int) {
    gameList_->selectByPrefix(toCp1251(Edit1->text()));
    // An empty box goes back to the first game, whatever the prefix search selected.
    if (Edit1->text().isEmpty())
        gameList_->select(0);
    ListBox1Click();
    raiseListBox1MouseUp();
}

void TFrame_VOZez::ListBox1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
    // While the box has focus the user is still typing, so its text is not replaced by the name.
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
