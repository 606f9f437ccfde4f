// The program's name set letter by letter, with one letter "o" replaced by a globe.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <vector>

namespace Wordmark {

struct Letters {
    QString text;
    std::vector<QColor> colours; // one per letter of text
    int globeAt = -1;            // index of the "o" drawn as a globe, -1 for none
};

struct Style {
    QFont font;
    qreal tracking = 0; // extra space after each letter, 1x pixels
    qreal shadow = 1;   // offset of the navy drop shadow, 1x pixels; 0 for none
    qreal gridLine = 1; // width of the globe's grid lines
};

// Width of the letters as paint() sets them.
qreal width(const Letters& letters, const Style& style);

// Draws the letters with their baseline at origin.y() from origin.x() on.
void paint(QPainter& painter, QPointF origin, const Letters& letters, const Style& style);

} // namespace Wordmark
