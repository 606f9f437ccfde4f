// What a screen reader finds through QAccessible: the window is a frame named "Rodadiva", the five
// picture buttons are push buttons whose press action does what a click does, and the codes view's
// controls have names.
#include "WindowFixture.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>

namespace {

class Accessible : public WindowFixture {
protected:
    // Starts the window and shows it through the fixture, which every test here does before
    // querying interfaces.
    void open() {
        start();
        showExposed();
    }

    // Returns the interface that Qt gives a screen reader for the object.
    static QAccessibleInterface* of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    static QString nameOf(QObject* object) { return of(object)->text(QAccessible::Name); }

    // Presses the control through its accessible action, as a screen reader does.
    static void press(QObject* control) {
        // A failed ASSERT ends only this helper; the calling test then goes on with its own
        // checks.
        QAccessibleInterface* button = of(control);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        ASSERT_TRUE(
            button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Runs the press action itself rather than a mouse click, so the checks that follow see
        // only what the action does.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(Accessible, theWindowIsAFrameNamedRodadiva) {
    open();
    QAccessibleInterface* window = of(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Rodadiva"));
    // The application's interface lists its top-level windows as children, and the loop looks for
    // the form among them.
    EXPECT_EQ(of(qApp)->role(), QAccessible::Application);
    bool listed = false;
    for (int i = 0; i < of(qApp)->childCount(); ++i)
        listed = listed || of(qApp)->child(i)->object() == form.get();
    EXPECT_TRUE(listed) << "the application lists the window among its top-level windows";
}

// With a screen reader running, interfaces are made while the window builds its controls, and each
// stays what it was made as.
TEST_F(Accessible, theWindowIsAFrameAlsoWhenAScreenReaderRunsFromTheStart) {
    // Turning accessibility on before open makes Qt create interfaces while the controls are
    // built. Both interfaces are taken before it is turned off, so the checks see the role and
    // name given at creation.
    QAccessible::setActive(true);
    open();
    QAccessibleInterface* window = of(form.get());
    QAccessibleInterface* close = of(form->Image_exit_1);
    QAccessible::setActive(false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Rodadiva"));
    EXPECT_EQ(close->role(), QAccessible::Button);
}

// Every picture of the five buttons, with its name, which stays what it was.
struct ButtonCase {
    const char* control;
    const char* name;
};

TEST_F(Accessible, pictureButtonsArePushButtonsWithAPressActionOutOfTheTabOrder) {
    open();
    const ButtonCase buttons[] = {
        {"Image_exit_1", "Закрыть"},
        {"Image_exit_2", "Закрыть"},
        {"Image_exit_3", "Закрыть"},
        {"Image_Min_1", "Свернуть"},
        {"Image_Min_2", "Свернуть"},
        {"Image_max_3", "Развернуть или восстановить"},
        {"Image_max_4", "Развернуть или восстановить"},
        {"Image_mag2kod", "Переключить: диск или КОДекс"},
        {"Image_find", "Поиск"},
    };
    for (const ButtonCase& button : buttons) {
        SCOPED_TRACE(button.control);
        // Controls are found by object name; SCOPED_TRACE puts that name on any failure.
        auto* picture = form->findChild<TImage*>(QString::fromLatin1(button.control));
        ASSERT_NE(picture, nullptr);
        QAccessibleInterface* accessible = of(picture);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(button.name));
        ASSERT_NE(accessible->actionInterface(), nullptr);
        // The list must hold exactly one action, press.
        EXPECT_EQ(accessible->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        // The pictures never take focus, so Tab passes them by, and the screen reader is told they
        // are not focusable.
        EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(accessible->state().focusable);
    }
    // The logo is a picture, not a button.
    EXPECT_EQ(of(form->Image1)->role(), QAccessible::Graphic);
    EXPECT_TRUE(of(form->Image1)->actionInterface()->actionNames().isEmpty());
}

TEST_F(Accessible, buttonTooltipsNameTheirKeysAndReachTheScreenReader) {
    open();
    // Each button's tooltip names its keyboard shortcut.
    EXPECT_TRUE(form->Image_exit_1->toolTip().contains(QStringLiteral("Ctrl+Q")));
    EXPECT_TRUE(form->Image_mag2kod->toolTip().contains(QStringLiteral("Ctrl+Tab")));
    EXPECT_TRUE(form->Image_find->toolTip().contains(QStringLiteral("Ctrl+F")));
    // A control's tooltip reaches the screen reader as its Description text.
    EXPECT_EQ(of(form->Image_exit_2)->text(QAccessible::Description), form->Image_exit_2->toolTip());
}

TEST_F(Accessible, pressingCloseClosesTheWindow) {
    open();
    press(form->Image_exit_1);
    EXPECT_FALSE(form->isVisible());
    // Closing also writes the settings, which must hold a [Boot] section in any letter case.
    EXPECT_TRUE(settingsText().contains(QStringLiteral("[Boot]"), Qt::CaseInsensitive));
}

TEST_F(Accessible, pressingMinimiseMinimises) {
    open();
    press(form->Image_Min_1);
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
}

TEST_F(Accessible, pressingMaximiseMaximisesAndPressingAgainRestores) {
    open();
    press(form->Image_max_3);
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    // A second press restores the window from maximised.
    press(form->Image_max_3);
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
}

TEST_F(Accessible, pressingTheSwitchSwitchesViewsBothWays) {
    open();
    // The switch works both ways: the codes frame replaces the catalogue, then the catalogue's
    // Panel1 comes back.
    press(form->Image_mag2kod);
    EXPECT_TRUE(form->codesViewShown());
    EXPECT_TRUE(form->Frame_VOZez1->isVisible());
    EXPECT_EQ(form->statusLine().text(), QStringLiteral("Alpha Cordon"));
    press(form->Image_mag2kod);
    EXPECT_FALSE(form->codesViewShown());
    EXPECT_TRUE(form->Panel1->isVisible());
}

TEST_F(Accessible, pressingSearchSearches) {
    open();
    // The phrase is typed into the search box. The press copies it into ComboBox1 and leaves a
    // result tree with a single disc node.
    form->ComboBox2->setEditText(QStringLiteral("гонка"));
    press(form->Image_find);
    EXPECT_TRUE(form->showingSearchResults());
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("гонка"));
    EXPECT_EQ(captions(), QStringList{"CD 10) Десятый"});
}

TEST_F(Accessible, theCodesViewsControlsHaveRussianNames) {
    open();
    TFrame_VOZez* codes = form->Frame_VOZez1;
    // Names are compared exactly. The roles then show the edit as editable text and the list box
    // as a list.
    const std::pair<QWidget*, QString> named[] = {
        {codes->Edit1, QStringLiteral("Название игры")},
        {codes->ListBox1, QStringLiteral("Игры")},
        {codes->RichEdit1, QStringLiteral("Коды")},
    };
    for (const auto& [control, name] : named) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(nameOf(control), name);
    }
    EXPECT_EQ(of(codes->Edit1)->role(), QAccessible::EditableText);
    EXPECT_EQ(of(codes->ListBox1)->role(), QAccessible::List);
}

} // namespace
