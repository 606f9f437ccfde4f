// A filled rectangle of one colour. It takes the mouse buttons pressed on it and does nothing with them.
#pragma once

#include <QColor>
#include <QWidget>

class FrameShape : public QWidget {
    Q_OBJECT
public:
    FrameShape(const QColor& colour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor colour_;
};
