/*
 * Builds the main window and routes its events. The constructor runs the start-up in a fixed
 * order, and connectControls wires the Qt signals and the picture buttons' callbacks to the
 * handlers. eventFilter sorts each watched event by where it came from: the window handle, the two
 * combo boxes, the button pictures or the decorations. The widget overrides for close, show and
 * resize forward to the form handlers, and the Tag accessors keep results mode and the codes view
 * in the controls' "Tag" properties.
 */
#include "mainwindow/MainWindow.h"

#include "aboutbox/AboutBox.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/SearchHistory.h"
#include "mainwindow/StatusLine.h"
#include "mainwindow/WindowMouse.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/Splitter.h"
#include "widgets/Tag.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

TForm1::TForm1(Environment environment, QWidget* parent)
    : QWidget(parent), environment_(std::move(environment)) {
    // Disc loading is started first, before any control exists, and FormCreate runs last, once the
    // controls, keys, screen-reader hooks, zoom and history are all in place.
    beginLoadingDiscs();
    createControls();
    connectControls();
    createKeys();
    setUpScreenReaderAccess();
    setUpTextZoom();
    setUpArticleHistory();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::connectControls() {
    // WindowMouse is given four actions: a test that treats no control or a decoration as window
    // background, the maximise/restore toggle the button uses, the window menu at a global point,
    // and the folder-drop handler.
    windowMouse_ = std::make_unique<WindowMouse>(
        this,
        WindowMouse::Actions{[this](QWidget* control) { return control == nullptr || isDecoration(control); },
                             [this] { Image_max_2MouseUp(); }, [this](QPoint at) { PopupMenu1->popup(at); },
                             [this](QEvent* event) { return folderDropEvent(event); }});
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        // The chosen item's text goes into the edit field first, because ComboBox1Change finds the
        // disc by the edit text, which in results mode still holds the searched phrase.
        ComboBox1->setEditText(ComboBox1->itemText(index));
        ComboBox1Change();
    });
    // Deleting, cutting or pasting: the change is raised; typed characters are completed (eventFilter).
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TForm1::ComboBox1Change);
    // Keys reach an editable combo box or its line edit, depending on where the focus landed.
    ComboBox1->installEventFilter(this);
    // Both the combo box and its line edit are watched, so typed characters and Enter are caught
    // wherever the focus is.
    ComboBox1->lineEdit()->installEventFilter(this);
    ComboBox2->installEventFilter(this);
    ComboBox2->lineEdit()->installEventFilter(this);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TForm1::TreeView2Change);
    connect(treeModel_, &QAbstractItemModel::modelReset, this, [this] {
        // A tree built anew has no selection; the pane and status line stay as they are.
        TreeView1->selectionModel()->clear();
    });
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu_TreeView->popup(TreeView1->viewport()->mapToGlobal(at)); });
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu_RichEdit->popup(RichEdit1->viewport()->mapToGlobal(at)); });
    connect(N1, &QAction::triggered, this, &TForm1::N1Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(J1, &QAction::triggered, this, &TForm1::J1Click);
    createFolderAction();

    Image_find->OnClick = [this] { FindClick(); };
    Image_find->OnMouseDown = [this](QMouseEvent*) { Image_findMouseDown(); };
    Image_find->OnMouseUp = [this](QMouseEvent*) { Image_findMouseUp(); };

    Image_exit_2->OnMouseDown = [this](QMouseEvent*) { Image_exit_2MouseDown(); };
    Image_max_3->OnMouseUp = [this](QMouseEvent*) { Image_max_2MouseUp(); };
    Image_max_4->OnMouseUp = [this](QMouseEvent*) { Image_max_2MouseUp(); };
    Image_Min_2->OnMouseUp = [this](QMouseEvent*) { Image_Min_2MouseUp(); };
    // The close button's pressed picture covers the hover one while the button is held, so the release
    // may arrive at either of them.
    auto releaseClose = [this](QWidget* picture, QMouseEvent* event) {
        // A release with no press on the close button before it is ignored.
        if (!exitPressed_)
            return;
        // The window closes only when the left button is released inside the picture; releasing
        // elsewhere just restores the normal picture.
        const bool click =
            event->button() == Qt::LeftButton && picture->rect().contains(event->position().toPoint());
        if (click)
            Image_exit_2Click();
        // The pressed picture is put back and the mouse grab released even after a click that
        // closed the window.
        Image_exit_2MouseUp();
    };
    Image_exit_2->OnMouseUp = [this, releaseClose](QMouseEvent* event) { releaseClose(Image_exit_2, event); };
    Image_exit_3->OnMouseUp = [this, releaseClose](QMouseEvent* event) { releaseClose(Image_exit_3, event); };

    Image_mag2kod->OnClick = [this] { Image_mag2kodClick(); };
    Image_mag2kod->OnMouseDown = [this](QMouseEvent*) { Image_mag2kodMouseDown(); };
    Image_mag2kod->OnMouseUp = [this](QMouseEvent*) { Image_mag2kodMouseUp(); };

    Splitter1->OnCanResize = [this](int& size, bool& accept) { Splitter1CanResize(size, accept); };
    Frame_VOZez1->OnListBox1MouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                             QPoint at) {
        Frame_VOZez1ListBox1MouseUp(button, modifiers, at);
    };

    // Presses on these decorations reach eventFilter, which starts moving the window.
    for (QWidget* decoration : std::initializer_list<QWidget*>{
             Shape1, Image1, Shape2, Shape5, Image_mag2kod_disabled, GroupBox1, mxStatusBar1, Shape4, Shape3})
        decoration->installEventFilter(this);
}

bool TForm1::isDecoration(QObject* watched) const {
    return watched == Shape1 || watched == Image1 || watched == Shape2 || watched == Shape5 ||
           (Image_mag2kod_disabled != nullptr && watched == Image_mag2kod_disabled) || watched == GroupBox1 ||
           watched == mxStatusBar1 || watched == Shape4 || watched == Shape3;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Events on the window handle come before any control's. A move passes the global pointer to
    // each hover-lit button, while a Leave passes an empty optional so every button goes unlit.
    // WindowMouse then decides whether the event is consumed.
    if (watched == windowHandle()) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
            std::optional<QPointF> pointer;
            if (event->type() == QEvent::MouseMove)
                pointer = static_cast<QMouseEvent*>(event)->globalPosition();
            for (const HoverLitButton* button : {&minimiseButton_, &maximiseButton_, &closeButton_})
                button->pointerAt(pointer);
        }
        return windowMouse_->event(event);
    }
    if ((watched == ComboBox2 || watched == ComboBox2->lineEdit()) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is handed on as character 13 and consumed, so the combo box does not act on it
        // itself.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ComboBox2KeyPress(QChar(13));
            return true;
        }
    }
    if ((watched == ComboBox1 || watched == ComboBox1->lineEdit()) && event->type() == QEvent::KeyPress) {
        // A typed character replaces the completed part and is completed anew.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only printable text without Ctrl or Alt is completed here. Shortcuts, Backspace and
        // Delete pass on and come back through textEdited.
        if (!typed.isEmpty() && typed.front().isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QLineEdit* edit = ComboBox1->lineEdit();
            // The typed text replaces the selection, or goes in at the cursor. For example, with
            // "Disc" shown and "sc" selected, from is 2, to is 4 and typing "x" gives "Dix"; with
            // no selection and the cursor at 4 it gives "Discx".
            const qsizetype from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const qsizetype to = edit->hasSelectedText() ? from + edit->selectedText().size() : from;
            ComboBox1Typed(edit->text().left(from) + typed + edit->text().mid(to));
            return true;
        }
    }
    // The button pictures go to their hover hooks before the decoration test, and the hook's
    // return value decides whether the event is stopped.
    if (watched == Image_Min_1)
        return Image_Min_1WndProc(event);
    if (watched == Image_Min_2)
        return Image_Min_2WndProc(event);
    if (watched == Image_max_3)
        return Image_max_3WndProc(event);
    if (watched == Image_max_4)
        return Image_max_4WndProc(event);
    if (watched == Image_exit_1)
        return Image_exit_1WndProc(event);
    if (watched == Image_exit_2)
        return Image_exit_2WndProc(event);
    if (event->type() == QEvent::MouseButtonPress && isDecoration(watched)) {
        FormMouseDown(static_cast<QMouseEvent*>(event));
        // A press on a decoration starts moving the window and is stopped there, except on the
        // status bar.
        return watched != mxStatusBar1; // the status bar still sees its own presses
    }
    // Events sent to a decoration itself rather than through the window.
    if (isDecoration(watched) && windowMouse_->mover().follow(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    windowMouse_->clearEdgeCursor();
    // closing_ makes sure FormClose runs once, even when more than one close event arrives.
    if (!closing_) {
        closing_ = true;
        FormClose();
    }
    // The close is always accepted, so FormClose cannot keep the window open.
    event->accept();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window sees every mouse event before the control under the pointer does.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    if (!shownOnce_) {
        // FormShow runs only on the first show, not when the window is shown again after being
        // minimised.
        shownOnce_ = true;
        FormShow();
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::setStatusText(const QString& text) {
    statusLine_->setText(text);
}

QString TForm1::statusText() const {
    return statusLine_->text();
}

bool TForm1::showingSearchResults() const {
    // Only a Tag of exactly 1 means results mode; any other value reads as false.
    return tagOf(ComboBox1) == 1;
}

void TForm1::setShowingSearchResults(bool shown) {
    setTag(ComboBox1, shown ? 1 : 0);
}

bool TForm1::codesViewShown() const {
    return tagOf(Image_mag2kod) == 1;
}

void TForm1::setCodesViewShown(bool shown) {
    setTag(Image_mag2kod, shown ? 1 : 0);
}
