/*
 * Sets a word letter by letter using its own font metrics so that width() and paint() agree. Both
 * step through the text with advance(), which widens the globe's slot and adds tracking after
 * every letter. paint() fills each glyph as a path, with an optional navy drop shadow and a
 * vertical gradient in the letter's colour. At globeAt it draws a globe through Globe::paint
 * instead of the glyph.
 */
#include "Wordmark.h"

#include "Globe.h"
#include "Palette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QtGlobal>

namespace Wordmark {
namespace {

// The globe is a little wider than the letter "o" it stands for.
qreal advance(const QFontMetricsF& metrics, QChar letter, bool globe, const Style& style) {
    const qreal own = metrics.horizontalAdvance(letter);
    // For example, with an x-height of 10 the globe's slot is at least 14.2 wide, plus tracking,
    // even when the glyph itself is narrower.
    return (globe ? qMax(own, metrics.xHeight() * 1.42) : own) + style.tracking;
}

// The letter's own colour at the top, fading a little darker towards the baseline.
QLinearGradient letterFill(const QColor& colour, const QFontMetricsF& metrics, qreal baseline) {
    QLinearGradient fill(0, baseline - metrics.capHeight(), 0, baseline);
    fill.setColorAt(0.0, colour.lighter(108));
    fill.setColorAt(1.0, colour.darker(112));
    return fill;
}

void paintGlobeLetter(QPainter& painter, const QFontMetricsF& metrics, qreal left, qreal baseline,
                      qreal letterAdvance, const Style& style) {
    // The radius gives a diameter of 1.2 x-heights. The centre is raised by the radius less the
    // overshoot, so the globe's bottom dips 4% of the x-height below the baseline. For example,
    // x-height 10 gives radius 6 and overshoot 0.4, so the globe runs from baseline −11.6 to
    // baseline +0.4.
    const qreal overshoot = metrics.xHeight() * 0.04;
    const qreal radius = metrics.xHeight() * 0.6;
    // The globe is centred in the slot without its trailing tracking, so tracking stays as space
    // to its right.
    const QPointF centre(left + (letterAdvance - style.tracking) / 2, baseline + overshoot - radius);
    if (style.shadow > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(3, 12, 45, 150));
        painter.drawEllipse(centre + QPointF(style.shadow, style.shadow), radius, radius);
    }
    Globe::paint(painter, centre, radius, style.gridLine);
}

} // namespace

qreal width(const Letters& letters, const Style& style) {
    const QFontMetricsF metrics(style.font);
    qreal total = 0;
    // A globeAt of −1 matches no index, so every letter is then measured as a glyph.
    for (qsizetype i = 0; i < letters.text.size(); ++i)
        total += advance(metrics, letters.text.at(i), i == letters.globeAt, style);
    // The last letter's trailing tracking is not part of the set width, so it is taken off once.
    return total - style.tracking;
}

void paint(QPainter& painter, QPointF origin, const Letters& letters, const Style& style) {
    const QFontMetricsF metrics(style.font);
    // The state is saved because paintGlobeLetter changes the pen and the brush.
    painter.save();
    qreal x = origin.x();
    for (qsizetype i = 0; i < letters.text.size(); ++i) {
        const QChar letter = letters.text.at(i);
        const qreal step = advance(metrics, letter, i == letters.globeAt, style);
        if (i == letters.globeAt) {
            paintGlobeLetter(painter, metrics, x, origin.y(), step, style);
        } else {
            QPainterPath glyph;
            glyph.addText(x, origin.y(), style.font, QString(letter));
            if (style.shadow > 0)
                painter.fillPath(glyph.translated(style.shadow, style.shadow), QColor(3, 12, 45, 170));
            // colours is read with at(i), so it needs an entry for every letter of text or the
            // call throws.
            painter.fillPath(glyph, letterFill(letters.colours.at(i), metrics, origin.y()));
        }
        // x moves by the same step that width() sums, so the painted letters span exactly
        // width(letters, style).
        x += step;
    }
    painter.restore();
}

} // namespace Wordmark
