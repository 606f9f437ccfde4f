#pragma once
// A filled rectangle with an outline: the skin's strips and frames.

#include <QColor>
#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
public:
    // What a mouse press on the shape does: go on to the widget under it (the window's decorations,
    // which move the window), or stop at the shape (the about box's frame, which does nothing).
    enum class Presses { PassOn, Keep };

    TShape(const QColor& fill, const QColor& outline, QWidget* parent = nullptr,
           Presses presses = Presses::PassOn);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor fill_, outline_;
    Presses presses_;
};
