// The window's controls: their places at the design size 792 × 566, anchoring, colours, fonts, captions,
// tab order and the context menus.
#include "assets/Artwork.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/Anchors.h"
#include "mainwindow/ArticleView.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SearchHistory.h"
#include "mainwindow/StatusLine.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/ControlColour.h"
#include "widgets/Palette.h"
#include "widgets/PaneWidth.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/Splitter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTextEdit>

namespace {

// Every rectangle handed to anchors_ in this file is in the coordinates of this size, and the
// window opens at it; the Frame_VOZez1 area (56 + 491) plus the 19-pixel status bar adds up to the
// 566 height.
constexpr QSize DesignSize(792, 566);

// Gives the control the object name it is stored under and returns it, so creating and naming fit
// in one expression.
template <class T> T* named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// White 11-pixel Arial, to stand out against the window's slate background.
QCheckBox* checkBox(const QString& caption, const char* name, QWidget* parent) {
    auto* box = named(new QCheckBox(caption, parent), name);
    box->setFont(pixelFont(QStringLiteral("Arial"), 11));
    setColour(box, QPalette::WindowText, Palette::white);
    return box;
}

// Editable, with NoInsert so Enter does not add the typed text as an item, and with no completer
// so typing opens no completion popup.
QComboBox* comboBox(const char* name, QWidget* parent) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setFont(pixelFont(QStringLiteral("Arial"), 12));
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    return box;
}

} // namespace

void TForm1::createControls() {
    // Frameless: the header's own pictures do the closing, maximising and minimising that a system
    // frame would.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Rodadiva"));
    setWindowIcon(Artwork::icon());
    setAccessibleName(QStringLiteral("Rodadiva"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Palette::slate);
    setMinimumSize(600, 200);
    resize(DesignSize);
    // The window is resized before it is centred, so rect() is already the design size; without a
    // primary screen, placement is left to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Created before any control, since createHeader, createContentPanel and the status text below
    // all place their controls through it.
    anchors_ = new Anchors(this, DesignSize);

    // createHeader makes the combo boxes and check boxes that the tab order below links, so it
    // must run first.
    createHeader();
    createContentPanel();
    StaticText1 = named(new QLabel(this), "StaticText1");
    setColour(StaticText1, QPalette::WindowText, Palette::white);
    // A 4 × 4 label at the header's bottom, hidden from the start.
    anchors_->place(StaticText1, {214, 56, 4, 4});
    StaticText1->hide();
    createMenus();

    // Tab runs from the search box through the disc box and the three check boxes to the tree; the
    // article pane takes only click focus, so it is outside this chain.
    setTabOrder(ComboBox2, ComboBox1);
    setTabOrder(ComboBox1, CheckBox1);
    setTabOrder(CheckBox1, CheckBox3);
    setTabOrder(CheckBox3, CheckBox2);
    setTabOrder(CheckBox2, TreeView1);
    ComboBox2->setFocus(); // the search box holds the focus at start
    // Runs once every control has been placed.
    anchors_->apply();
}

void TForm1::createHeader() {
    // Only the top-left corner of place is used; the size is the picture's, so {740, 5, 40, 40}
    // puts the exit picture at 740, 5 at whatever size its artwork has.
    auto image = [this](const char* name, const char* picture, QRect place, int anchorsToUse, bool visible) {
        auto* control = named(new TImage(this), name);
        control->setPicture(Artwork::pixmap(QString::fromLatin1(picture)));
        anchors_->place(control, QRect(place.topLeft(), control->size()), anchorsToUse);
        control->setVisible(visible);
        return control;
    };
    // Anchored right and top, these keep their distance from the right edge as the window widens.
    const int right = akRight | akTop;

    Shape1 = named(new TShape(Palette::navy, Palette::navy, this), "Shape1");
    anchors_->alignTop(Shape1, 17);
    // The button's three states share one spot; only the normal picture is visible at start.
    Image_exit_1 = image("Image_exit_1", "exit_normal", {740, 5, 40, 40}, right, true);
    Image_exit_2 = image("Image_exit_2", "exit_hover", {740, 5, 40, 40}, right, false);
    Image_exit_3 = image("Image_exit_3", "exit_pressed", {740, 5, 40, 40}, right, false);
    Image_max_3 = image("Image_max_3", "max_normal", {690, 5, 40, 40}, right, true);
    Image_max_4 = image("Image_max_4", "max_hover", {690, 5, 40, 40}, right, false);
    Image_Min_1 = image("Image_Min_1", "min_normal", {640, 5, 40, 40}, right, true);
    Image_Min_2 = image("Image_Min_2", "min_hover", {640, 5, 40, 40}, right, false);
    for (auto* button : {Image_exit_1, Image_exit_2, Image_exit_3})
        button->setAccessibleName(QStringLiteral("Закрыть"));
    for (auto* button : {Image_max_3, Image_max_4})
        button->setAccessibleName(QStringLiteral("Развернуть или восстановить"));
    for (auto* button : {Image_Min_1, Image_Min_2})
        button->setAccessibleName(QStringLiteral("Свернуть"));

    Image1 = named(new TImage(this), "Image1");
    Image1->setPicture(Artwork::pixmap(QStringLiteral("logo")), true);
    Image1->setAccessibleName(QStringLiteral("Rodadiva"));
    anchors_->place(Image1, QRect(QPoint(8, 4), Image1->size()));
    Shape2 = named(new TShape(Palette::navy, Palette::navy, this), "Shape2");
    anchors_->alignLeft(Shape2, 2);
    Shape5 = named(new TShape(Palette::navy, Palette::navy, this), "Shape5");
    anchors_->alignRight(Shape5, 2);

    // The switch starts hidden and its greyed twin shown in the same spot; finishFolderLoad
    // deletes the twin once the codes database loads, and a null twin is what lets Ctrl+Tab switch
    // views.
    Image_mag2kod = image("Image_mag2kod", "mag2kod", {475, 7, 118, 45}, akLeft | akTop, false);
    Image_mag2kod->setAccessibleName(QStringLiteral("Переключить: диск или КОДекс"));
    Image_find = image("Image_find", "find", {450, 74, 151, 24}, right, true);
    Image_find->setAccessibleName(QStringLiteral("Поиск"));
    Image_mag2kod_disabled =
        image("Image_mag2kod_disabled", "mag2kod_disabled", {475, 7, 118, 45}, akLeft | akTop, true);
    Image_mag2kod_disabled->setAccessibleName(QStringLiteral("КОДекс недоступен"));

    Frame_VOZez1 = named(new TFrame_VOZez(this), "Frame_VOZez1");
    // The codes view covers everything from just under the header down to the status bar, and
    // stays hidden until the view switch shows it.
    anchors_->place(Frame_VOZez1, {0, 56, 792, 491}, akLeft | akTop | akRight | akBottom);
    Frame_VOZez1->hide();

    ComboBox1 = comboBox("ComboBox1", this);
    ComboBox1->setAccessibleName(QStringLiteral("Компакт"));
    anchors_->place(ComboBox1, {8, 75, 194, 23});
    GroupBox1 = named(new QGroupBox(QStringLiteral("Параметры поиска"), this), "GroupBox1");
    GroupBox1->setFont(pixelFont(QStringLiteral("Arial"), 11));
    setColour(GroupBox1, QPalette::WindowText, Palette::white);
    anchors_->place(GroupBox1, {608, 51, 178, 47}, right);
    CheckBox1 = checkBox(QStringLiteral("Искать только в заголовках"), "CheckBox1", this);
    anchors_->place(CheckBox1, {614, 65, 171, 15}, right);
    CheckBox2 = checkBox(QStringLiteral("Показывать все компакты"), "CheckBox2", this);
    anchors_->place(CheckBox2, {8, 55, 161, 17});
    ComboBox2 = comboBox("ComboBox2", this);
    ComboBox2->setAccessibleName(QStringLiteral("Строка поиска"));
    ComboBox2->setMaxVisibleItems(10);
    searchHistory_ = std::make_unique<SearchHistory>(ComboBox2);
    // The only header control anchored on both sides, so the search box takes up any change in
    // window width.
    anchors_->place(ComboBox2, {205, 75, 240, 23}, akLeft | akTop | akRight);

    mxStatusBar1 = named(new TmxStatusBar(this), "mxStatusBar1");
    // 19 pixels high at the bottom, where the panel and the codes view end (104 + 443 = 547 = 566
    // − 19).
    anchors_->alignBottom(mxStatusBar1, 19);
    mxStatusBar1->setColor(Palette::navy);
    statusLine_ = std::make_unique<StatusLine>(mxStatusBar1);

    CheckBox3 = checkBox(QStringLiteral("Учитывать регистр"), "CheckBox3", this);
    anchors_->place(CheckBox3, {614, 80, 123, 15}, right);
}

void TForm1::createContentPanel() {
    Panel1 = named(new QWidget(this), "Panel1");
    anchors_->place(Panel1, {0, 104, 792, 443}, akLeft | akTop | akRight | akBottom);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // Two-pixel navy edges at the far left and far right of the content row.
    Shape4 = named(new TShape(Palette::navy, Palette::navy, Panel1), "Shape4");
    Shape4->setFixedWidth(2);
    Shape3 = named(new TShape(Palette::navy, Palette::navy, Panel1), "Shape3");
    Shape3->setFixedWidth(2);

    TreeView1 = named(new TContentsTreeView(Panel1), "TreeView1");
    treeModel_ = new ContentsTreeModel(this);
    TreeView1->setModel(treeModel_);
    TreeView1->setHeaderHidden(true);
    TreeView1->setUniformRowHeights(true);
    TreeView1->setIndentation(19);
    TreeView1->setFrameShape(QFrame::NoFrame);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setFont(pixelFont(QStringLiteral("Times New Roman"), 13));
    TreeView1->setMinimumWidth(150);
    // The tree keeps a fixed width; Splitter1 is given the tree, and its 150-pixel minimum matches
    // the tree's.
    TreeView1->setFixedWidth(PaneWidth::AtStart);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView1->setAccessibleName(QStringLiteral("Содержание"));
    {
        QPalette palette = TreeView1->palette();
        palette.setColor(QPalette::Base, Palette::cream);
        // The inactive highlight copies the active one, so the current entry stays marked while
        // the focus is in the article pane.
        for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
        TreeView1->setPalette(palette);
    }

    Splitter1 = named(new Splitter(TreeView1, Panel1), "Splitter1");
    setColour(Splitter1, QPalette::Window, Palette::slate);
    Splitter1->setAutoFillBackground(true);
    Splitter1->setMinSize(150);

    RichEdit1 = named(new TextPane(Panel1), "RichEdit1");
    setUpArticlePane(*RichEdit1);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setFont(pixelFont(QStringLiteral("Times New Roman"), 13));
    // Click focus keeps the pane out of the Tab chain; F6 still reaches it because cycleFocus sets
    // the focus directly.
    RichEdit1->setFocusPolicy(Qt::ClickFocus);
    RichEdit1->setMinimumWidth(150);
    // No built-in menu: showContextMenuOfFocus and the pane's own handlers pop PopupMenu_RichEdit.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    RichEdit1->setAccessibleName(QStringLiteral("Статья"));
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setColour(RichEdit1, QPalette::Base, Palette::cream);

    row->addWidget(Shape4);
    row->addWidget(TreeView1);
    row->addWidget(Splitter1);
    // Stretch 1 gives the article pane all the width left after the fixed tree, the splitter and
    // the two edges.
    row->addWidget(RichEdit1, 1);
    row->addWidget(Shape3);
}

void TForm1::createMenus() {
    // Each context menu starts with a single item, which is made its default action and so is
    // drawn in bold.
    auto menu = [this](const char* menuName, const char* itemName, const QString& caption) {
        auto* popup = named(new QMenu(this), menuName);
        QAction* item = named(popup->addAction(caption), itemName);
        popup->setDefaultAction(item);
        return std::pair{popup, item};
    };
    // createKeys later gives J1 the F1 key, and createFolderAction adds the open-folder item to
    // PopupMenu1.
    std::tie(PopupMenu1, J1) = menu("PopupMenu1", "J1", QStringLiteral("О программе"));
    std::tie(PopupMenu_RichEdit, N1) = menu("PopupMenu_RichEdit", "N1", QStringLiteral("Копировать"));
    std::tie(PopupMenu_TreeView, N2) = menu("PopupMenu_TreeView", "N2", QStringLiteral("Копировать"));
}
