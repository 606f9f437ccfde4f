// Switching between the catalogue and the codes, and the codes view's status line.
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>

namespace {

void setShown(std::initializer_list<QWidget*> controls, bool shown) {
    for (QWidget* control : controls)
        control->setVisible(shown);
}

} // namespace

// Each view keeps its own status text: the text shown is saved on leaving a view and put back on
// returning, so it must be read before setStatusText overwrites it.
void TForm1::Image_mag2kodClick() {
    const auto catalogueControls = {static_cast<QWidget*>(ComboBox1),  static_cast<QWidget*>(ComboBox2),
                                    static_cast<QWidget*>(Image_find), static_cast<QWidget*>(GroupBox1),
                                    static_cast<QWidget*>(CheckBox1),  static_cast<QWidget*>(CheckBox2),
                                    static_cast<QWidget*>(CheckBox3)};
    if (!codesViewShown()) {
        // Saved before the codes view's text replaces it.
        CatalogueStatusText = statusText();
        setShown(catalogueControls, false);
        Frame_VOZez1->ShowAnimated();
        Panel1->hide();
        setStatusText(CodesStatusText);
        setCodesViewShown(true);
        Frame_VOZez1->raiseListBox1MouseUp();
    } else {
        Panel1->show();
        // Read before the catalogue's text replaces it.
        CodesStatusText = statusText();
        Frame_VOZez1->HideAnimated();
        setShown(catalogueControls, true);
        setStatusText(CatalogueStatusText);
        setCodesViewShown(false);
    }
}

void TForm1::Image_mag2kodMouseDown() {
    // The button moves one pixel right while pressed and back on release.
    Image_mag2kod->move(Image_mag2kod->pos() + QPoint(1, 0));
}

void TForm1::Image_mag2kodMouseUp() {
    Image_mag2kod->move(Image_mag2kod->pos() - QPoint(1, 0));
}

void TForm1::Frame_VOZez1ListBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                         QPoint position) {
    // The frame handles the click first, so selectedGame reflects the new selection.
    Frame_VOZez1->ListBox1MouseUp(button, modifiers, position);
    const TData* game = Frame_VOZez1->selectedGame();
    QString text;
    if (game == nullptr) {
        setStatusText(text); // an empty database: no game to name
        return;
    }
    // Rows count from zero, so the third of 40 games reads "#3(40) \" followed by its name.
    if (IsNumberInStatusLine)
        text = QStringLiteral("#%1(%2) \\")
                   .arg(Frame_VOZez1->ListBox1->currentRow() + 1)
                   .arg(Frame_VOZez1->gameCount());
    // Game names are held in cp1251.
    text += fromCp1251(game->Name);
    setStatusText(text);
}
