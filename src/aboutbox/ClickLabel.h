// A label that reports a left-button click: pressed and released over it. One that takes the focus (a
// link) and was given it by the user (Tab, Shift+Tab, a screen reader) also reports Enter and Space
// pressed on it, and shows the focus with a dotted frame. The focus a box hands its first link when it
// opens does neither, so that the Enter that opened the box opens nothing.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool pressed_ = false;
    bool chosen_ = false; // the focus came from the user
};
