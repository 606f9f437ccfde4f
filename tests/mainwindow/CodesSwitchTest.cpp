/*
 * Checks switching between the catalogue and the codes view with Image_mag2kodClick: which parts
 * of the window show, and that each view keeps its own status line across switches. The [VOZez]
 * Active key in the settings reopens the codes view once the window is shown and is written back
 * on close; with the codes database removed, the switch is hidden and the key is written as 0.
 */
#include "WindowFixture.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace {

class CodesSwitch : public WindowFixture {
protected:
    QString status() const { return form->statusLine().text(); }
};

TEST_F(CodesSwitch, switchesToCodesAndBackKeepingEachStatusLine) {
    start();
    select({"Игры", "Гонки"});
    const QString catalogueStatus = status();
    form->Image_mag2kodClick();
    EXPECT_TRUE(form->codesViewShown());
    EXPECT_TRUE(form->Frame_VOZez1->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->ComboBox1->isHidden());
    EXPECT_EQ(status(), "Alpha Cordon") << "the first switch shows the selected game";

    form->Frame_VOZez1->ListBox1->setCurrentRow(2);
    // Raising the list's mouse-up after setting row 2 puts that game's name in the status line.
    form->Frame_VOZez1->raiseListBox1MouseUp();
    EXPECT_EQ(status(), "Alpine Descent");

    form->Image_mag2kodClick();
    EXPECT_FALSE(form->codesViewShown());
    EXPECT_FALSE(form->Frame_VOZez1->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_FALSE(form->ComboBox1->isHidden());
    EXPECT_EQ(status(), catalogueStatus);

    // The codes view comes back with its own last line, not the selected game.
    form->Image_mag2kodClick();
    EXPECT_EQ(status(), "Alpine Descent");
}

TEST_F(CodesSwitch, numberInStatusLineWhenAsked) {
    writeSettings("[Options]\r\nIsNumberInStatusLine=1\r\n");
    start();
    form->Image_mag2kodClick();
    EXPECT_EQ(status(), "#1(3) \\Alpha Cordon");
}

TEST_F(CodesSwitch, reopensInTheCodesViewWhenItWasActive) {
    writeSettings("[VOZez]\r\nActive=1\r\n");
    start();
    // Active=1 takes effect on show, not on start().
    EXPECT_FALSE(form->codesViewShown()) << "the window starts in the catalogue";
    showExposed();
    EXPECT_TRUE(form->codesViewShown());
    form->close();
    EXPECT_TRUE(settingsText().contains("Active=1"));
}

TEST_F(CodesSwitch, withoutDatabaseTheActiveSettingIsIgnoredAndWrittenAsZero) {
    writeSettings("[VOZez]\r\nActive=1\r\n");
    removeCodesDatabase();
    start();
    showExposed();
    EXPECT_FALSE(form->codesViewShown());
    EXPECT_TRUE(form->Image_mag2kod->isHidden());
    form->close();
    EXPECT_TRUE(settingsText().contains("Active=0"));
}

} // namespace
