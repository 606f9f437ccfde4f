/*
 * Builds the codes frame's widgets and wiring. The constructor creates the controls, lays them out
 * and then connects their events, in that order, because each step uses widgets the one before
 * made. Two integer Tags, kept as dynamic properties, hold the filter box's mode and the line
 * shown in the codes pane. The list panel has no layout and places its children itself. Mouse
 * events of the panels, edges, filter box and list go through the frame's event filter.
 */
#include "codesframe/CodesFrame.h"

#include "codesframe/GameList.h"
#include "widgets/ControlColour.h"
#include "widgets/LongTextDelegate.h"
#include "widgets/Palette.h"
#include "widgets/PaneWidth.h"
#include "widgets/Shape.h"
#include "widgets/Splitter.h"
#include "widgets/Tag.h"
#include "widgets/TextPane.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <limits>

namespace {

// These are fixed heights of the top strip and of the strip above the codes pane, and the width of
// each navy edge strip, all in pixels.
constexpr int PanelTopHeight = 19;
constexpr int PanelTopRightHeight = 29;
constexpr int EdgeWidth = 2;
constexpr int ListItemHeight = 13;

const QString FilterHint = QStringLiteral("  Введите сюда название игры");
const QString CopyCaption = QStringLiteral("Копировать");

// A panel: a plain container filled with one colour.
QFrame* filledPanel(const QString& name, QWidget* parent, const QColor& fill) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    // Without auto-fill, the Window colour set in the palette would not be painted behind the
    // panel.
    frame->setAutoFillBackground(true);
    setColour(frame, QPalette::Window, fill);
    return frame;
}

TShape* shape(const QString& name, QWidget* parent, const QColor& fill, const QColor& outline) {
    auto* shape = new TShape(fill, outline, parent);
    shape->setObjectName(name);
    return shape;
}

QMenu* copyMenu(const QString& menuName, const QString& itemName, QWidget* parent, QAction*& item) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(menuName);
    // The item is also returned through the reference, so the caller gets both the menu and its
    // only action.
    item = menu->addAction(CopyCaption);
    item->setObjectName(itemName);
    menu->setDefaultAction(item);
    return menu;
}

} // namespace

TFrame_VOZez::TFrame_VOZez(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Palette::slate);
    createControls();
    arrangeControls();
    connectEvents();
}

// Defined here, where GameList is a complete type, so the unique_ptr can delete it.
TFrame_VOZez::~TFrame_VOZez() = default;

void TFrame_VOZez::createControls() {
    Panel_top = filledPanel(QStringLiteral("Panel_top"), this, Palette::slate);
    Shape4 = shape(QStringLiteral("Shape4"), Panel_top, Palette::navy, Palette::navy);
    Shape5 = shape(QStringLiteral("Shape5"), Panel_top, Palette::navy, Palette::navy);
    Shape1 = shape(QStringLiteral("Shape1"), this, Palette::navy, Palette::navy);
    Shape2 = shape(QStringLiteral("Shape2"), this, Palette::navy, Palette::navy);

    Panel_find = filledPanel(QStringLiteral("Panel_find"), this, Palette::slate);
    Shape3 = shape(QStringLiteral("Shape3"), Panel_find, Qt::white, Qt::black);

    Edit1 = new QLineEdit(Panel_find);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Название игры"));
    Edit1->setFrame(false);
    Edit1->setMaxLength(std::numeric_limits<int>::max()); // a chosen game's name goes in whole, however long
    Edit1->setFont(pixelFont(QStringLiteral("Arial"), 13));
    setColour(Edit1, QPalette::Base, Qt::white);
    // The frame starts in ShowingName mode with the hint in the box, and cursor position 0 keeps
    // the hint's start in view; the mode is stored as Edit1's Tag, so Edit1 must already exist.
    Edit1->setText(FilterHint);
    Edit1->setCursorPosition(0);
    setFilterMode(FilterMode::ShowingName);

    Shape6 = shape(QStringLiteral("Shape6"), Panel_find, Palette::cream, Palette::cream);

    ListBox1 = new QListWidget(Panel_find);
    // The games sit in GameList, built over ListBox1; gameCount, games and selectedGame all read
    // from it.
    gameList_ = std::make_unique<GameList>(ListBox1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Игры"));
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setColour(ListBox1, QPalette::Base, Palette::cream);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new LongTextDelegate(ListBox1, ListItemHeight));
    ListBox1->setTextElideMode(Qt::ElideNone);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGameShown(-1);

    Splitter1 = new Splitter(Panel_find, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));

    Panel_text = filledPanel(QStringLiteral("Panel_text"), this, Palette::slate);
    Panel_top_right = filledPanel(QStringLiteral("Panel_top_right"), Panel_text, Palette::slate);

    RichEdit1 = new TextPane(Panel_text);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAccessibleName(QStringLiteral("Коды"));
    RichEdit1->setReadOnly(true);
    // The pane is read-only but selectable, so N1 has a selection to copy while nothing can be
    // typed.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setFont(pixelFont(QStringLiteral("Times New Roman"), 13));
    setColour(RichEdit1, QPalette::Base, Palette::cream);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The custom policy sends right clicks to customContextMenuRequested, which connectEvents
    // links to PopupMenu_FRM_RichEdit.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The pane is refilled for each game, so no undo history is kept.
    RichEdit1->document()->setUndoRedoEnabled(false);
    RichEdit1->document()->setDocumentMargin(1);
    setUpCodesPane();

    // copyMenu sets N2 and N1 through its reference argument, and connectEvents needs both.
    PopupMenu_FRM_ListBox = copyMenu(QStringLiteral("PopupMenu_FRM_ListBox"), QStringLiteral("N2"), this, N2);
    PopupMenu_FRM_RichEdit =
        copyMenu(QStringLiteral("PopupMenu_FRM_RichEdit"), QStringLiteral("N1"), this, N1);
}

void TFrame_VOZez::arrangeControls() {
    Panel_top->setFixedHeight(PanelTopHeight);
    auto* topLayout = new QHBoxLayout(Panel_top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    Shape4->setFixedWidth(EdgeWidth);
    Shape5->setFixedWidth(EdgeWidth);
    topLayout->addWidget(Shape4);
    topLayout->addStretch(1);
    topLayout->addWidget(Shape5);

    Panel_top_right->setFixedHeight(PanelTopRightHeight);
    auto* textLayout = new QVBoxLayout(Panel_text);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(0);
    textLayout->addWidget(Panel_top_right);
    textLayout->addWidget(RichEdit1, 1);

    Shape1->setFixedWidth(EdgeWidth);
    Shape2->setFixedWidth(EdgeWidth);
    // The list panel's width is fixed, starting at PaneWidth::AtStart, while Panel_text, with
    // stretch 1, takes the remaining width.
    Panel_find->setFixedWidth(PaneWidth::AtStart);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(Shape1);
    body->addWidget(Panel_find);
    body->addWidget(Splitter1);
    body->addWidget(Panel_text, 1);
    body->addWidget(Shape2);

    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(Panel_top);
    frameLayout->addLayout(body, 1);

    setTabOrder(Edit1, ListBox1);
    setTabOrder(ListBox1, RichEdit1);
    placeFindPanelChildren();
}

// The controls of the list panel keep their distances to the panel's edges: the filter box's frame and
// the filter box stretch with its width, the margin strip with its height, the list both ways.
void TFrame_VOZez::placeFindPanelChildren() {
    const int width = Panel_find->width();
    const int height = Panel_find->height();
    // For a 200 by 300 panel, Shape3 is 198 wide, Edit1 is 196 wide, and the list is 197 wide and
    // 271 high, starting at y 29.
    Shape3->setGeometry(2, 0, width - 2, 23);
    Edit1->setGeometry(3, 2, width - 4, 16);
    Shape6->setGeometry(0, 29, 4, height - 29);
    ListBox1->setGeometry(3, 29, width - 3, height - 29);
}

void TFrame_VOZez::connectEvents() {
    OnListBox1MouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position) {
        ListBox1MouseUp(button, modifiers, position);
    };
    // newSize and accept are passed by reference, so Splitter1CanResize can change the new size or
    // refuse the resize.
    Splitter1->OnCanResize = [this](int& newSize, bool& accept) { Splitter1CanResize(newSize, accept); };

    // The viewport is watched as well as the list, because a list's mouse events arrive at its
    // viewport.
    for (QObject* watched : std::initializer_list<QObject*>{Panel_find, Shape1, Shape2, Shape3, Shape6, Edit1,
                                                            ListBox1, ListBox1->viewport()})
        watched->installEventFilter(this);

    // currentRowChanged fires for keyboard moves and for rows set from code, not only for clicks,
    // so each of these shows the new game.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // A scroll area reports this position in viewport coordinates, so it is mapped through the
        // viewport.
        PopupMenu_FRM_RichEdit->popup(RichEdit1->viewport()->mapToGlobal(position));
    });
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
}

void TFrame_VOZez::SetMainWindow(QWidget* handle) {
    // QPointer turns null when the window is destroyed, so mainWindow() gives null rather than a
    // dangling pointer.
    MainWindowHandle = handle;
}

const TData* TFrame_VOZez::selectedGame() const {
    return gameList_->selected();
}

int TFrame_VOZez::gameCount() const {
    return gameList_->count();
}

const std::vector<TData>& TFrame_VOZez::games() const {
    return gameList_->games();
}

void TFrame_VOZez::relayout() {
    // activate applies each layout now instead of on the next layout request, so geometry read
    // right afterwards is current; the checks skip layouts not yet built.
    if (QLayout* frameLayout = layout())
        frameLayout->activate();
    if (QLayout* textLayout = Panel_text->layout())
        textLayout->activate();
}

// The frame keeps every press made on it: none reaches the window that holds it.
void TFrame_VOZez::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

TFrame_VOZez::FilterMode TFrame_VOZez::filterMode() const {
    return static_cast<FilterMode>(tagOf(Edit1));
}

void TFrame_VOZez::setFilterMode(FilterMode mode) {
    setTag(Edit1, static_cast<int>(mode));
}

int TFrame_VOZez::gameShown() const {
    return tagOf(ListBox1);
}

void TFrame_VOZez::setGameShown(int line) {
    // Only the Tag changes here: showCodes refills the pane separately.
    setTag(ListBox1, line);
}
