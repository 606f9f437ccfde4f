/*
 * Paints a globe in layers: a radially shaded body, a grid of meridians and parallels clipped to
 * the disc, a white gloss, then a dark outline. paint saves and restores the painter around all of
 * it, so the caller's pen, brush and transform come back unchanged. paintGrid also saves and
 * restores around its own clip, translation and rotation. The grid must follow the body and
 * precede the gloss so the gloss lies over the lines.
 */
#include "Globe.h"

#include "Palette.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Globe {
namespace {

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

void paintBody(QPainter& painter, QPointF centre, qreal radius) {
    // The focal point is up and to the left of the centre, so the brightest shade falls there.
    QRadialGradient shade(centre, radius, centre + QPointF(-0.38 * radius, -0.42 * radius));
    shade.setColorAt(0.0, QColor(0xE4, 0xF1, 0xFF));
    shade.setColorAt(0.35, QColor(0x8E, 0xBB, 0xEC));
    shade.setColorAt(0.8, QColor(0x2F, 0x5E, 0xA4));
    shade.setColorAt(1.0, QColor(0x16, 0x33, 0x6E));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
}

// Meridians and parallels of a globe seen a little from above, tilted like the Earth's axis.
void paintGrid(QPainter& painter, QPointF centre, qreal radius, qreal line) {
    QPainterPath outline;
    outline.addEllipse(centre, radius, radius);
    painter.save();
    // The clip keeps the rotated ellipses and arcs from spilling outside the disc.
    painter.setClipPath(outline);
    painter.translate(centre);
    painter.rotate(-22);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(Palette::cream, 190), line, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0, -radius), QPointF(0, radius));
    for (const qreal longitude : {35.0, 68.0}) {
        // A meridian at this longitude, seen from the front, is an ellipse of half-width radius
        // times sin(longitude). With radius 10, 35 degrees gives 5.74.
        const qreal halfWidth = radius * qSin(qDegreesToRadians(longitude));
        painter.drawEllipse(QPointF(0, 0), halfWidth, radius);
    }
    // view flattens each parallel into an ellipse 0.28 as tall as it is wide, as if seen slightly
    // from above.
    const qreal view = 0.28;
    for (const qreal latitude : {-40.0, 0.0, 40.0}) {
        const qreal phi = qDegreesToRadians(latitude);
        const qreal halfWidth = radius * qCos(phi);
        // The ring is centred radius * sin(phi) above the middle. With radius 10 and latitude 40,
        // halfWidth is 7.66, the centre is at y -6.43 and the ring is 4.29 tall.
        const QRectF ring(-halfWidth, -radius * qSin(phi) - halfWidth * view, 2 * halfWidth,
                          2 * halfWidth * view);
        // Qt angles are in sixteenths of a degree. Starting at 9 o'clock and sweeping 180 degrees
        // counter-clockwise draws only the lower, near half of each ring.
        painter.drawArc(ring, 180 * 16, 180 * 16);
    }
    painter.restore();
}

void paintHighlight(QPainter& painter, QPointF centre, qreal radius) {
    const QPointF spot = centre + QPointF(-0.42 * radius, -0.48 * radius);
    QRadialGradient gloss(spot, 0.45 * radius);
    gloss.setColorAt(0.0, withAlpha(Palette::white, 200));
    gloss.setColorAt(1.0, withAlpha(Palette::white, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(spot, 0.45 * radius, 0.45 * radius);
}

} // namespace

void paint(QPainter& painter, QPointF centre, qreal radius, qreal line) {
    painter.save();
    paintBody(painter, centre, radius);
    paintGrid(painter, centre, radius, line);
    paintHighlight(painter, centre, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x0B, 0x1E, 0x48), line));
    // The radius is inset by half the line so the whole stroke stays inside the body.
    painter.drawEllipse(centre, radius - line / 2, radius - line / 2);
    painter.restore();
}

} // namespace Globe
