#pragma once
// The main window: one borderless, self-skinned window with the disc catalogue, the search, the
// article pane and the codes view. Controls and handlers keep the names they have always had; each
// control carries its name as its objectName, and its Tag as the dynamic property "Tag".

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoad.h"
#include "mainwindow/ArticleHistory.h"
#include "mainwindow/ContentsTreeModel.h"
#include "mainwindow/FolderReader.h"
#include "mainwindow/WindowMouse.h"
#include "widgets/HoverLitButton.h"
#include "widgets/TextPane.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class Anchors;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMouseEvent;
class SearchHistory;
class StatusLine;
class Splitter;
class TContentsTreeView;
class TFrame_VOZez;
class TImage;
class TShape;
class TmxStatusBar;
class TForm2;
class TextZoom;
struct WindowSettings;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        QString appPath;       // the program's folder, ending in "/"
        QString settingsPath;  // the settings file "rodadiva.ini"
        QString dataFolder{};  // the folder of the catalogues and vozez.dat; empty: appPath + "data"
        QString startupNote{}; // a line for the status line at start-up (a remembered folder that is gone)
    };

    // Creates the window and runs the whole start-up (FormCreate).
    explicit TForm1(Environment environment, QWidget* parent = nullptr);
    ~TForm1() override;

    // The about box, created by the program entry after the main window.
    void setAboutBox(TForm2* aboutBox) { aboutBox_ = aboutBox; }

    // Controls, in creation order (a later one lies on top of an earlier one).
    TShape* Shape1;                      // the navy title strip; pressing on it moves the window
    TImage* Image_exit_1;                // close button, normal picture
    TImage* Image_exit_2;                // close button under the pointer; its click closes the window
    TImage* Image_exit_3;                // close button, pressed picture
    TImage* Image_max_3;                 // maximise/restore button, normal picture
    TImage* Image_max_4;                 // maximise/restore button under the pointer
    TImage* Image_Min_1;                 // minimise button, normal picture
    TImage* Image_Min_2;                 // minimise button under the pointer
    TImage* Image1;                      // the logo; pressing on it moves the window
    TShape* Shape2;                      // the navy strip along the left edge
    TShape* Shape5;                      // the navy strip along the right edge
    TImage* Image_mag2kod;               // the view switch between the catalogue and the codes
    TImage* Image_find;                  // the search button
    TImage* Image_mag2kod_disabled;      // the greyed view switch; destroyed when the codes database loads
    TFrame_VOZez* Frame_VOZez1;          // the codes view, covering the disc controls and the content panel
    QComboBox* ComboBox1;                // the disc list (in results mode its text is the searched phrase)
    QGroupBox* GroupBox1;                // the "search options" group
    QCheckBox* CheckBox1;                // "search in titles only"
    QCheckBox* CheckBox2;                // "show all discs": one tree of every disc
    QComboBox* ComboBox2;                // the search box with the history of searched phrases
    TmxStatusBar* mxStatusBar1;          // the status bar: the status line and the progress boxes
    QCheckBox* CheckBox3;                // "match case"
    QWidget* Panel1;                     // the content panel: tree, splitter and article pane
    Splitter* Splitter1;                 // the splitter between the tree and the article pane
    TShape* Shape4;                      // the navy strip at the content panel's left edge
    TShape* Shape3;                      // the navy strip at the content panel's right edge
    TContentsTreeView* TreeView1;        // the contents tree
    TextPane* RichEdit1;                 // the article pane
    QLabel* StaticText1;                 // a hidden label the search writes its hit count into
    QMenu* PopupMenu1;                   // the window's context menu
    QAction* J1;                         // its item "about the program"
    QMenu* PopupMenu_RichEdit;           // the article pane's context menu
    QAction* N1;                         // its item "copy" (the selected text)
    QMenu* PopupMenu_TreeView;           // the tree's context menu
    QAction* N2;                         // its item "copy" (the entry's title)
    QAction* OpenFolderAction = nullptr; // "open the catalogue folder" in PopupMenu1, and Ctrl+O

    // ---- what the window holds: accessors ------------------------------------------------------------
    // Every disc's catalogue, in disc-list order.
    const Catalogues& catalogues() const { return catalogues_; }
    // The catalogue of the disc on a line of the disc list (the list counts from 0, Catalogues from 1).
    const MassZap& discOnLine(int line) const { return catalogues_[static_cast<std::size_t>(line) + 1]; }
    // The search also looks into the articles: the titles-only box is not ticked.
    bool searchInArticles() const { return SearchInArticles; }
    // Results mode: the disc list's Tag is 1 while its text holds the phrase of a search that found hits.
    bool showingSearchResults() const;
    void setShowingSearchResults(bool shown);
    // The codes view is shown: the view switch's Tag is 1.
    bool codesViewShown() const;
    void setCodesViewShown(bool shown);
    ContentsTreeModel* treeModel() const { return treeModel_; }
    // The status line and the progress boxes of the status bar.
    const StatusLine& statusLine() const { return *statusLine_; }
    // The text zoom of both panes (MainWindowZoom.cpp).
    TextZoom* textZoom() const { return textZoom_; }
    // The entries whose articles were shown in the tree on screen (MainWindowHistory.cpp).
    const ArticleHistory& articleHistory() const { return articleHistory_; }
    // The folder the catalogues in use were read from.
    QString dataFolder() const;
    // A folder is being read (openDataFolder).
    bool loadingFolder() const { return folderReader_->reading(); }
    WindowMover& windowMover() { return windowMouse_->mover(); }
    // The folder chooser of OpenFolderClick: QFileDialog::getExistingDirectory, opened in the folder in
    // use.
    std::function<QString(QWidget* parent, const QString& current)> chooseFolder;

    // ---- the handlers ----------------------------------------------------------------------------------
    // Start-up, show and close (MainWindowStartup.cpp).
    void FormCreate();
    void FormShow();
    void FormClose();

    // The catalogue (MainWindowDiscs.cpp).
    void BuildContentsTree(const MassZap& catalogue);
    void ComboBox1Change();
    void CheckBox2Click();
    void TreeView2Change();
    void N1Click();
    void N2Click();

    // The search (MainWindowSearch.cpp).
    void FindClick();
    void ComboBox2KeyPress(QChar key);
    void CheckBox1Click();
    void Image_findMouseDown();
    void Image_findMouseUp();

    // The window chrome (MainWindowChrome.cpp); the hooks forward to HoverLitButton.
    void FormMouseDown(QMouseEvent* event);
    void Image_exit_2MouseDown();
    void Image_exit_2MouseUp();
    void Image_exit_2Click();
    void Image_max_2MouseUp();
    void Image_Min_2MouseUp();
    void FormResize();
    void Splitter1CanResize(int& NewSize, bool& Accept);
    void J1Click();
    bool Image_Min_1WndProc(QEvent* event);
    bool Image_Min_2WndProc(QEvent* event);
    bool Image_max_3WndProc(QEvent* event);
    bool Image_max_4WndProc(QEvent* event);
    bool Image_exit_1WndProc(QEvent* event);
    bool Image_exit_2WndProc(QEvent* event);

    // Switching between the catalogue and the codes (MainWindowViewSwitch.cpp).
    void Image_mag2kodClick();
    void Image_mag2kodMouseDown();
    void Image_mag2kodMouseUp();
    void Frame_VOZez1ListBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                     QPoint position);

    // Another data folder (MainWindowFolder.cpp). OpenFolderClick asks for a folder (chooseFolder) and
    // opens it; openDataFolder reads it as the start-up does, in the background (FolderReader), and
    // remembers it in the settings file; a folder that cannot be read gets a message box and the
    // catalogues stay.
    void OpenFolderClick();
    void openDataFolder(const QString& folder);

    // Back and forward through the articles read (MainWindowHistory.cpp); nothing in the codes view.
    void goBack();
    void goForward();

    // The keys (MainWindowKeys.cpp).
    QList<QWidget*> focusCycle() const; // the controls F6 goes round in the view shown
    void cycleFocus(bool forward);      // F6, Shift+F6
    void focusSearchBox();              // Ctrl+F
    void selectRedHit(bool forward);    // F3, Shift+F3
    void switchViewFromKeyboard();      // Ctrl+Tab
    void showContextMenuOfFocus();      // Shift+F10, the Menu key

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Building (MainWindow.cpp, MainWindowLayout.cpp, MainWindowKeys.cpp, MainWindowAccessible.cpp).
    void createControls();
    void createHeader();
    void createContentPanel();
    void createMenus();
    void createFolderAction();
    void connectControls();
    void createKeys();
    void setUpScreenReaderAccess();
    void setUpTextZoom();
    void setUpArticleHistory();
    void InstallHoverHooks();
    bool isDecoration(QObject* watched) const;

    // The discs (MainWindowStartup.cpp, MainWindowDiscs.cpp, MainWindowFolder.cpp).
    void beginLoadingDiscs();
    void loadDiscs();
    void showDiscs(const std::vector<DiscSource>& discs, Catalogues catalogues);
    static QString noCataloguesText(const QString& folder);
    void finishFolderLoad(FolderReader::Result result);
    bool folderDropEvent(QEvent* event);
    void ComboBox1Typed(const QString& text);
    void showHistoryEntry(std::optional<ArticleHistory::Entry> entry);

    // The status line; in the codes view the catalogue's line is kept for its return.
    void setStatusText(const QString& text);
    QString statusText() const;
    void setCatalogueStatus(const QString& text);

    // The window's size and place in the settings (MainWindowPlace.cpp).
    void restoreWindowPlace(const WindowSettings& settings);
    void saveWindowPlace(WindowSettings& settings) const;

    Environment environment_;
    // The program's state.
    QString AppPath;                   // the program's folder, ending in "/"
    Catalogues catalogues_;            // every disc, in disc-list order
    bool SearchInArticles = false;     // the search looks into the articles too
    bool IsNumberInStatusLine = false; // the codes' status line carries the game's number
    bool VOZezActiveAtStart = false;   // the codes view was shown when the program last closed
    QString CatalogueStatusText;       // the status line of the catalogue while the codes view is shown
    QString CodesStatusText;           // the status line of the codes while the catalogue is shown
    bool shownOnce_ = false;
    bool closing_ = false;
    bool exitPressed_ = false;         // the close button is held
    QPointer<QWidget> focusInView_[2]; // the control that had the focus in each view when Ctrl+Tab left it

    // The helpers, each with one job.
    std::unique_ptr<EarlyLoad> earlyLoad_;         // from the window's creation to loadDiscs
    std::unique_ptr<FolderReader> folderReader_;   // another data folder, read in the background
    Anchors* anchors_ = nullptr;                   // the controls' places as the size changes
    std::unique_ptr<StatusLine> statusLine_;       // the status bar's two panels
    std::unique_ptr<SearchHistory> searchHistory_; // the phrases in ComboBox2's list
    ContentsTreeModel* treeModel_ = nullptr;       // the tree TreeView1 shows
    TextZoom* textZoom_ = nullptr;                 // both panes' zoom
    ArticleHistory articleHistory_;                // back and forward
    std::unique_ptr<WindowMouse> windowMouse_;     // the edges, double clicks and the right button
    HoverLitButton minimiseButton_, maximiseButton_, closeButton_; // lit under the pointer
    TForm2* aboutBox_ = nullptr;
};
