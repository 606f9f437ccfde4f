#pragma once
// The codes frame (the codes view, VOZez): a filter box and the game list on the left, the chosen
// game's codes on the right, with the codes database behind them.

#include "codes/CodesDatabase.h"
#include "widgets/Shape.h"
#include "widgets/TextPane.h"
#include "widgets/WindowMover.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLineEdit;
class QListWidget;
class QMenu;
class GameList;
class StripSlide;
class Splitter;

// The handlers keep the names of the events they answer. The controls are members with their names,
// which they also carry as objectName. The integer Tag of the filter box (its mode: 0 showing the hint
// or a chosen name, 1 cleared for typing) and of the game list (the index of the game in the pane, -1
// before the first) are the controls' dynamic property "Tag".
class TFrame_VOZez : public QWidget {
    Q_OBJECT

public:
    explicit TFrame_VOZez(QWidget* parent = nullptr);
    ~TFrame_VOZez() override;

    QFrame* Panel_top; // the strip across the top of the frame
    TShape* Shape4;    // the navy edge at the top strip's left
    TShape* Shape5;    // the navy edge at the top strip's right
    TShape* Shape1;    // the navy strip along the left edge; pressing on it moves the window
    TShape* Shape2;    // the navy strip along the right edge; pressing on it moves the window
    // The list panel; its width is the list width (200 at start). Set it with
    // Splitter1->setFollowedWidth(width), which places the panes at once.
    QFrame* Panel_find;
    TShape* Shape3;                // the white box with a black outline around the filter box
    QLineEdit* Edit1;              // the filter box: typing the beginning of a game's name selects it
    TShape* Shape6;                // the cream margin strip left of the game list
    QListWidget* ListBox1;         // the game list
    Splitter* Splitter1;           // the splitter between the game list and the codes pane
    QFrame* Panel_text;            // the panel holding the codes pane
    QFrame* Panel_top_right;       // the strip above the codes pane
    TextPane* RichEdit1;           // the codes pane: the chosen game's codes
    QMenu* PopupMenu_FRM_ListBox;  // the game list's context menu
    QAction* N2;                   // its item "copy" (the game's name)
    QMenu* PopupMenu_FRM_RichEdit; // the codes pane's context menu
    QAction* N1;                   // its item "copy" (the selected text)

    // The games of the database in file order, plus one spare entry (see readCodesDatabase); line k
    // of ListBox1 is games()[k]. Filled by LoadDatabase only.
    const std::vector<TData>& games() const;

    // The list's mouse-release event. Real releases of any button over the list and the ones the frame
    // raises itself come here. It starts as the frame's own ListBox1MouseUp; the window that hosts the
    // frame may replace it with a handler that calls ListBox1MouseUp first.
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnListBox1MouseUp;

    // The filter box's mode (its Tag): showing the hint or the chosen game's name, or cleared for typing.
    enum class FilterMode { ShowingName = 0, Typing = 1 };
    FilterMode filterMode() const;
    void setFilterMode(FilterMode mode);
    // The line of the game whose codes the pane shows (the list's Tag), -1 before the first.
    int gameShown() const;
    void setGameShown(int line);

    // The window that pressing on the frame's edges or list panel moves.
    void SetMainWindow(QWidget* handle);
    QWidget* mainWindow() const { return MainWindowHandle; }

    // Reads the database (all of it, at once) and shows the first game. False, touching nothing, when
    // the file does not exist; true otherwise, also when the file yields no game: the list and the pane
    // then stay empty and every step of the view still works.
    bool LoadDatabase(const std::filesystem::path& fileName);

    // The view switch's slide: shows the frame and collapses the top strips, or grows them back and
    // hides the frame. One pixel per step, each step painted at once; no timer, no event processing.
    void ShowAnimated();
    void HideAnimated();

    // Raises the list's mouse-release event as if the left button were released at the list's
    // top-left corner with no modifier held.
    void raiseListBox1MouseUp();

    // The game selected in the list, or null when the list has none.
    const TData* selectedGame() const;
    // The number of games listed (Games less its spare entry).
    int gameCount() const;

    void Edit1Click();
    void Edit1KeyPress(QChar key);
    void Edit1KeyUp(int key);
    void ListBox1Click();
    void ListBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void ListBox1KeyUp(int key);
    void Panel_findMouseDown(QPointF globalPosition);
    void Splitter1CanResize(int& NewSize, bool& Accept);
    void N1Click();
    void N2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createControls();
    void arrangeControls();
    void placeFindPanelChildren();
    void connectEvents();
    void setUpCodesPane();
    void showCodes(int index);
    void relayout();
    StripSlide slide();
    bool filterFindPanel(QObject* watched, QEvent* event);
    bool filterEdit1(QEvent* event);
    bool filterListBox1(QEvent* event);
    bool filterListBox1Viewport(QEvent* event);

    std::unique_ptr<GameList> gameList_; // the games and ListBox1
    QPointer<QWidget> MainWindowHandle;

    WindowMover mover_;
    bool edit1Pressed_ = false;
};
