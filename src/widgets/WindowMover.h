#pragma once
// Moves and resizes a frameless window with the pointer, as a title bar and a frame would.
//
// A press on one of the window's decorations becomes a move only once the pointer has gone past the
// drag distance, so that a plain click stays a click (the window menu, a double click). The window
// system then moves the window where it can: on X11 its move is tied to the left button, so the other
// buttons' moves are followed here; on Wayland the compositor takes the pointer for every button. Where
// the window system refuses (no window manager, offscreen), the mover follows the pointer itself until
// the button is released, or until the pointer moves with no button held, when something else (a menu,
// say) took the release. A press within EdgeWidth of the window's edge, or within CornerSize of a
// corner, resizes it in that direction, by the window system or, where it refuses, here.
//
// Once the window system has taken the pointer, it may never give the button's release back; from then
// on the mover reports the button as up (heldByWindowSystem, withoutStuckButton).

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QEvent;
class QMouseEvent;
class QWindow;

class WindowMover {
public:
    static constexpr int EdgeWidth = 4;   // the band along each edge that resizes
    static constexpr int CornerSize = 16; // the square at each corner that resizes both ways

    // The edges a point of a window of this size is close enough to resize: none inside, one near an
    // edge, two near a corner.
    static Qt::Edges edgesAt(QSize window, QPoint local);
    // The pointer's shape over those edges.
    static Qt::CursorShape cursorFor(Qt::Edges edges);
    // The window's geometry after the pointer moved by `delta` while resizing these edges, the opposite
    // edges staying where they were and the minimum size held.
    static QRect resized(QRect start, Qt::Edges edges, QPoint delta, QSize minimum);

    // press() for the button held now (a press handled where only its place is known).
    void start(QWidget* window, QPointF globalPress);
    // A press of `button` on a decoration at `globalPress`: the move starts past the drag distance.
    void press(QWidget* window, Qt::MouseButton button, QPointF globalPress);
    // A press near the edges: the resize starts at once.
    void startResize(QWidget* window, Qt::Edges edges, QPointF globalPress);
    // Follows a mouse move or ends the move on a release; returns whether the event was the mover's (a
    // move that moved or resized the window).
    bool follow(QEvent* event);
    // The mover follows the pointer itself.
    bool isMoving() const { return moving_; }
    // A press waits for the pointer to go past the drag distance.
    bool isPending() const { return pending_; }
    // The window moved or was resized since the last press.
    bool draggedSincePress() const { return dragged_; }

    // The button the window system took with a move or resize (of any mover), and may never give back;
    // NoButton when there is none. The next press of that button gives it back.
    static Qt::MouseButton heldByWindowSystem() { return systemHeld_; }
    static void buttonPressedAgain(Qt::MouseButton button);

    // Asks the window system to move (edges empty) or resize the window; returns whether it took the
    // pointer. QWindow::startSystemMove/startSystemResize unless a test puts its own.
    std::function<bool(QWindow*, Qt::Edges)> startSystem = defaultStartSystem;
    static bool defaultStartSystem(QWindow* window, Qt::Edges edges);
    // Whether the window system's move follows this button (X11 moves with the left one only).
    static bool systemMoves(Qt::MouseButton button);

    // Called after the window system took the pointer with a button held, whichever mover asked: the
    // program hands that button's release to the window so that nothing waits for it.
    static inline std::function<void(Qt::MouseButton)> onHandedToSystem;

private:
    bool begin(QPoint globalNow);
    // The window moved, or resized at the pressed edges, by the pointer's way since the press.
    void followTo(QPoint globalNow);

    QPointer<QWidget> window_;
    Qt::MouseButton button_ = Qt::NoButton;
    Qt::Edges edges_;
    QPoint pressGlobal_;
    QRect geometryAtPress_; // for a resize
    QPoint windowAtPress_;  // for a move: the frame's place, as QWidget::move takes it
    bool pending_ = false;
    bool moving_ = false;
    bool dragged_ = false;
    static inline Qt::MouseButton systemHeld_ = Qt::NoButton;
};
