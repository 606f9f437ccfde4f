#pragma once
// The main window: one borderless, self-skinned window with the disc catalogue, the search, the
// article pane and the codes view. Controls and handlers keep the names they have always had; each
// control carries its name as its objectName, and its Tag as the dynamic property "Tag".

#include "catalogue/Catalogue.h"
#include "mainwindow/ContentsTreeModel.h"
#include "widgets/TextPane.h"
#include "widgets/WindowMover.h"

#include <QString>
#include <QWidget>

#include <memory>

class Anchors;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMouseEvent;
class Splitter;
class TContentsTreeView;
class TFrame_VOZez;
class TImage;
class TShape;
class TmxStatusBar;
class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        QString appPath;      // the program's folder, ending in "/"; the data folder is appPath + "data/"
        QString settingsPath; // the settings file "rodadiva.ini"
    };

    // Creates the window and runs the whole start-up (FormCreate).
    explicit TForm1(Environment environment, QWidget* parent = nullptr);
    ~TForm1() override;

    // The about box, created by the program entry after the main window.
    void setAboutBox(TForm2* aboutBox) { aboutBox_ = aboutBox; }

    // Controls, in creation order.
    TShape* Shape1;
    TImage* Image_exit_1;
    TImage* Image_exit_2;
    TImage* Image_exit_3;
    TImage* Image_max_3;
    TImage* Image_max_4;
    TImage* Image_Min_1;
    TImage* Image_Min_2;
    TImage* Image1;
    TShape* Shape2;
    TShape* Shape5;
    TImage* Image_mag2kod;
    TImage* Image_find;
    TImage* Image_mag2kod_disabled; // destroyed when the codes database loads
    TFrame_VOZez* Frame_VOZez1;
    QComboBox* ComboBox1;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QComboBox* ComboBox2;
    TmxStatusBar* mxStatusBar1;
    QCheckBox* CheckBox3;
    QWidget* Panel1;
    Splitter* Splitter1;
    TShape* Shape4;
    TShape* Shape3;
    TContentsTreeView* TreeView1;
    TextPane* RichEdit1;
    QLabel* StaticText1;
    QMenu* PopupMenu1;
    QAction* J1;
    QMenu* PopupMenu_RichEdit;
    QAction* N1;
    QMenu* PopupMenu_TreeView;
    QAction* N2;

    // Program-wide state.
    QString AppPath;
    Catalogues catalogues;
    bool SearchInArticles = false;
    bool IsNumberInStatusLine = false;
    bool VOZezActiveAtStart = false;
    QString CatalogueStatusText;
    QString CodesStatusText;

    ContentsTreeModel* treeModel() const { return treeModel_; }

    // Start-up, show and close.
    void FormCreate();
    void FormShow();
    void FormClose();

    // The catalogue.
    void BuildContentsTree(const MassZap& catalogue);
    void ComboBox1Change();
    void CheckBox2Click();
    void TreeView2Change();
    void N1Click();
    void N2Click();

    // The search.
    void FindClick();
    void ComboBox2KeyPress(QChar key);
    void CheckBox1Click();
    void Image_findMouseDown();
    void Image_findMouseUp();

    // The window chrome.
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

    // Switching between the catalogue and the codes.
    void Image_mag2kodClick();
    void Image_mag2kodMouseDown();
    void Image_mag2kodMouseUp();
    void Frame_VOZez1ListBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createControls();
    void createHeader();
    void createContentPanel();
    void createMenus();
    void connectControls();
    void InstallHoverHooks();
    void loadDiscs();
    void ComboBox1Typed(const QString& text);
    void setStatusText(const QString& text);
    QString statusText() const;
    void setProgress(std::size_t position, std::size_t max);
    bool isDecoration(QObject* watched) const;

    Environment environment_;
    Anchors* anchors_ = nullptr;
    ContentsTreeModel* treeModel_ = nullptr;
    TForm2* aboutBox_ = nullptr;
    bool shownOnce_ = false;
    bool closing_ = false;
    bool exitPressed_ = false;
    WindowMover mover_;
};
