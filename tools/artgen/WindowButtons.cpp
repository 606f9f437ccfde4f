// The minimise, maximise/restore and close buttons: round tan buttons on the title strip's edge.
#include "Canvas.h"
#include "Palette.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The button is 40×40 in 1x pixels, with Centre at its middle. A radius of 14.5 keeps the drop
// shadow, offset by (1, 1.5), inside the picture: it reaches 36 at most.
constexpr QSize ButtonSize(40, 40);
constexpr int NavyRows = 12;
constexpr QPointF Centre(20, 20);
constexpr qreal Radius = 14.5;

enum class Symbol { Minimise, Maximise, Close };
enum class Look { Engraved, Raised, Pressed };

// Builds a square outline by subtracting an inset rectangle. For example, back (17,12,11,11) with
// thickness 2 keeps everything outside (19,14,7,7).
QPainterPath ring(const QRectF& outer, qreal thickness) {
    QPainterPath path;
    path.addRect(outer);
    QPainterPath hole;
    hole.addRect(outer.adjusted(thickness, thickness, -thickness, -thickness));
    return path.subtracted(hole);
}

QPainterPath symbolPath(Symbol symbol) {
    QPainterPath path;
    switch (symbol) {
    case Symbol::Minimise:
        path.moveTo(13, 17);
        path.lineTo(27, 17);
        path.lineTo(20, 24);
        path.closeSubpath();
        break;
    case Symbol::Maximise: {
        const QRectF back(17, 12, 11, 11);
        const QRectF front(12, 17, 11, 11);
        QPainterPath frontArea;
        frontArea.addRect(front);
        // The back outline spans x 17–28 and y 12–23. The whole front square, x 12–23 and y 17–28,
        // is cut from it before the front outline is added, so the front window appears to overlap
        // the back one.
        path = ring(back, 2).subtracted(frontArea).united(ring(front, 2));
        break;
    }
    case Symbol::Close: {
        QPainterPath bar;
        // The bar is 17 by 3.5 and centred on the origin. The transform rotates it about its own
        // middle first and then moves it to Centre.
        bar.addRect(QRectF(-8.5, -1.75, 17, 3.5));
        QTransform turn;
        turn.translate(Centre.x(), Centre.y());
        turn.rotate(45);
        path = turn.map(bar);
        // The second rotation adds to the first, making 135°, so the two bars cross at right
        // angles.
        turn.rotate(90);
        path = path.united(turn.map(bar));
        break;
    }
    }
    return path;
}

// Four layers are painted in order, each covering the last: a translucent shadow, a rim shaded
// light at top left and dark at bottom right, a face inset by 1.5, and a 1-pixel outline at Radius
// − 0.5 whose outer edge lands on Radius.
void paintBody(QPainter& painter, Look look) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(Centre + QPointF(1, 1.5), Radius, Radius);

    QLinearGradient rim(Centre - QPointF(Radius, Radius), Centre + QPointF(Radius, Radius));
    rim.setColorAt(0.0, QColor(0xF6, 0xE4, 0xBC));
    rim.setColorAt(1.0, QColor(0x6E, 0x50, 0x2A));
    painter.setBrush(rim);
    painter.drawEllipse(Centre, Radius, Radius);

    const bool lit = look == Look::Raised;
    // The highlight sits at (15, 14), top left, for Engraved and Raised. For Pressed it moves to
    // (24, 25), so the face looks pushed in.
    const QPointF focus = look == Look::Pressed ? Centre + QPointF(4, 5) : Centre - QPointF(5, 6);
    QRadialGradient face(Centre, Radius - 1.5, focus);
    face.setColorAt(0.0, lit ? QColor(0xFF, 0xF4, 0xDA) : QColor(0xF1, 0xDD, 0xB4));
    face.setColorAt(0.55, lit ? QColor(0xEC, 0xD3, 0xA6) : QColor(0xD6, 0xB8, 0x88));
    face.setColorAt(1.0, lit ? QColor(0xC9, 0xA6, 0x70) : QColor(0xAF, 0x8B, 0x58));
    painter.setBrush(face);
    painter.drawEllipse(Centre, Radius - 1.5, Radius - 1.5);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x4A, 0x34, 0x18), 1));
    painter.drawEllipse(Centre, Radius - 0.5, Radius - 0.5);
}

struct Ink {
    QColor face;
    QColor dark;
};

// Close gets its own colours for each look, while the other symbols share tan ones. For Engraved,
// face and dark are equal, and paintSymbol uses only face.
Ink inkFor(Symbol symbol, Look look) {
    if (symbol == Symbol::Close) {
        if (look == Look::Pressed)
            return {QColor(0xD8, 0x20, 0x18), QColor(0x60, 0x08, 0x04)};
        if (look == Look::Raised)
            return {QColor(0x2E, 0x6C, 0xD0), QColor(0x0C, 0x24, 0x5C)};
        return {QColor(0x1B, 0x2E, 0x5E), QColor(0x1B, 0x2E, 0x5E)};
    }
    if (look == Look::Raised)
        return {QColor(0xFF, 0xF7, 0xE2), QColor(0x6E, 0x50, 0x2A)};
    return {QColor(0x6A, 0x4C, 0x26), QColor(0x6A, 0x4C, 0x26)};
}

// Engraved: a dark groove whose lower right wall catches the light. Raised: a lit shape casting a shadow.
void paintSymbol(QPainter& painter, Symbol symbol, Look look) {
    const QPainterPath shape = symbolPath(symbol);
    const Ink ink = inkFor(symbol, look);
    if (look == Look::Engraved) {
        // The light copy, one pixel down and right, shows past the dark shape only on the lower
        // right edges.
        painter.fillPath(shape.translated(1, 1), QColor(0xFF, 0xF6, 0xDC, 220));
        painter.fillPath(shape, ink.face);
        return;
    }
    // The shadow reuses dark at alpha 200. The gradient runs from y 11 to 29, just beyond the
    // symbols' extent of y 12 to 28.
    painter.fillPath(shape.translated(1, 1), QColor(ink.dark.red(), ink.dark.green(), ink.dark.blue(), 200));
    QLinearGradient fill(0, 11, 0, 29);
    fill.setColorAt(0.0, ink.face.lighter(look == Look::Pressed ? 115 : 125));
    fill.setColorAt(1.0, ink.face);
    painter.fillPath(shape, fill);
}

Picture button(const QString& name, Symbol symbol, Look look) {
    // Drawing uses the 1x coordinates above at every scale, while Canvas::blank is given the
    // scale. main checks that the image comes out at ButtonSize times scale.
    return {name, ButtonSize, Destination::Assets, [symbol, look](int scale) {
                QImage image = Canvas::blank(ButtonSize, scale, Palette::slate);
                Canvas::splitBackground(image, scale, NavyRows, Palette::navy, Palette::slate);
                QPainter painter(&image);
                Canvas::prepare(painter, scale);
                paintBody(painter, look);
                paintSymbol(painter, symbol, look);
                return image;
            }};
}

} // namespace

// Minimise and maximise get normal and hover pictures, and close also gets a pressed one. The
// names become the PNG base names.
std::vector<Picture> windowButtonPictures() {
    return {
        button("min_normal", Symbol::Minimise, Look::Engraved),
        button("min_hover", Symbol::Minimise, Look::Raised),
        button("max_normal", Symbol::Maximise, Look::Engraved),
        button("max_hover", Symbol::Maximise, Look::Raised),
        button("exit_normal", Symbol::Close, Look::Engraved),
        button("exit_hover", Symbol::Close, Look::Raised),
        button("exit_pressed", Symbol::Close, Look::Pressed),
    };
}
