#pragma once
// Places a window's controls as they were designed: each keeps its distances to the edges it is anchored
// to, or is aligned to a side of the room the aligned controls before it left.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

enum Anchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

class Anchors : public QObject {
    Q_OBJECT
public:
    Anchors(QWidget* form, QSize designSize);

    // A control at its design place, anchored to the given edges.
    void place(QWidget* control, QRect design, int anchors = akLeft | akTop);
    // Controls aligned to a side, with their design thickness, in creation order.
    void alignTop(QWidget* control, int height);
    void alignBottom(QWidget* control, int height);
    void alignLeft(QWidget* control, int width);
    void alignRight(QWidget* control, int width);

    // Places every control for the form's current size.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Align { None, Top, Bottom, Left, Right };
    struct Item {
        QPointer<QWidget> control; // a destroyed control is passed over
        QRect design;
        int anchors;
        Align align;
    };
    QWidget* form_;
    QSize design_;
    std::vector<Item> items_;
};
