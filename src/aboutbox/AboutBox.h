// The about box: the program's picture, the author's mail link, the magazine's web link and the version.
// A click on the background, the picture or the version closes it, and so does Esc.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class ClickLabel;
class TShape;
class QKeyEvent;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Hands an address to the system (mail program, web browser). Tests put a recorder here.
    static std::function<void(const QUrl&)> openUrl;

    // The navy frame: bottom, top, left and right edges.
    TShape* Shape1;
    TShape* Shape2;
    TShape* Shape3;
    TShape* Shape4;
    ClickLabel* Image1;      // the about picture
    ClickLabel* StaticText1; // the author's mail address
    ClickLabel* StaticText2; // the magazine's web address
    ClickLabel* StaticText3; // the version

    void FormCreate();
    void Button1Click();
    void FormKeyPress(QKeyEvent* event);
    void StaticText1Click();
    void StaticText2Click();

    // Hover hooks on the two links: maroon while the pointer is over the link, sky blue otherwise.
    // They never consume an event.
    bool StaticText1WndProc(QEvent* event);
    bool StaticText2WndProc(QEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;

    static QUrl mailUrl();
    static QUrl webUrl();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    ClickLabel* addLink(const char* name, const char* caption, const QString& accessibleName,
                        const QRect& place);
    void centreOnScreen();

    bool backgroundPressed_ = false;
};
