// The window's Russian texts: captions, menu items and the names a screen reader says.
#include "WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>

namespace {

using Captions = WindowFixture;

// The text a control shows: a check box's or a group box's caption, a menu item's text.
QString shownText(const QObject* control) {
    // Each kind of control shows its text through a different getter. Any other object gives an
    // empty string, which no expected caption equals.
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return box->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (const auto* item = qobject_cast<const QAction*>(control))
        return item->text();
    return {};
}

TEST_F(Captions, captionsAndMenuItemsAreRussian) {
    start();
    // Expected captions are written in UTF-8 and read with QString::fromUtf8.
    const std::pair<const QObject*, const char*> captions[] = {
        {form->GroupBox1, "Параметры поиска"},
        {form->CheckBox1, "Искать только в заголовках"},
        {form->CheckBox2, "Показывать все компакты"},
        {form->CheckBox3, "Учитывать регистр"},
        {form->J1, "О программе"},
        {form->N1, "Копировать"},
        {form->N2, "Копировать"},
    };
    EXPECT_EQ(form->windowTitle(), "Rodadiva");
    for (const auto& [control, caption] : captions)
        EXPECT_EQ(shownText(control), QString::fromUtf8(caption)) << control->objectName().toStdString();
}

// Each menu is matched by its object name and by its exact list of actions in order, so an added
// or moved item fails.
TEST_F(Captions, eachMenuHoldsItsItems) {
    start();
    const std::tuple<QMenu*, QList<QAction*>, const char*> menus[] = {
        {form->PopupMenu1, {form->J1, form->OpenFolderAction}, "PopupMenu1"},
        {form->PopupMenu_RichEdit, {form->N1}, "PopupMenu_RichEdit"},
        {form->PopupMenu_TreeView, {form->N2}, "PopupMenu_TreeView"},
    };
    for (const auto& [menu, items, name] : menus) {
        EXPECT_EQ(menu->objectName(), name);
        EXPECT_EQ(menu->actions(), items) << name;
    }
}

// accessibleName is what a screen reader says for each control, and a failure names the control by
// its object name.
TEST_F(Captions, controlsCarryRussianNames) {
    start();
    const std::pair<const QWidget*, const char*> names[] = {
        {form->Image_exit_1, "Закрыть"},
        {form->Image_exit_2, "Закрыть"},
        {form->Image_exit_3, "Закрыть"},
        {form->Image_max_3, "Развернуть или восстановить"},
        {form->Image_max_4, "Развернуть или восстановить"},
        {form->Image_Min_1, "Свернуть"},
        {form->Image_Min_2, "Свернуть"},
        {form->Image_find, "Поиск"},
        {form->Image_mag2kod, "Переключить: диск или КОДекс"},
        {form->ComboBox1, "Компакт"},
        {form->ComboBox2, "Строка поиска"},
        {form->TreeView1, "Содержание"},
        {form->RichEdit1, "Статья"},
    };
    for (const auto& [control, spoken] : names)
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(spoken))
            << control->objectName().toStdString();
}

} // namespace
