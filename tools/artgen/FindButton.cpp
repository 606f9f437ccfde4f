// The search button: three arrowheads pointing at the search box on its left, and the word ПОИСК.
#include "Canvas.h"
#include "Palette.h"
#include "Pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace {

// All drawing below uses these 1x units; the painter's scale maps them to pixels.
constexpr QSize FindSize(151, 24);

// The arrowhead's tip points left. Its two back corners are length to the right, and a notch at
// 0.62 of the length gives it a dart shape. For example, tip 9 and length 11 put the corners at x
// 20 and the notch at 15.82.
QPainterPath arrowhead(qreal tipX, qreal midY, qreal length, qreal halfHeight) {
    QPainterPath path;
    path.moveTo(tipX, midY);
    path.lineTo(tipX + length, midY - halfHeight);
    path.lineTo(tipX + length * 0.62, midY);
    path.lineTo(tipX + length, midY + halfHeight);
    path.closeSubpath();
    return path;
}

void paintPlate(QPainter& painter) {
    // The 1.5 offset puts the 1-unit pen on whole pixels, from 1 to 150 across the 151-unit width.
    const QRectF plate(1.5, 1.5, 148, 21);
    QLinearGradient fill(0, plate.top(), 0, plate.bottom());
    fill.setColorAt(0.0, QColor(0x64, 0x83, 0xAB));
    fill.setColorAt(0.5, QColor(0x55, 0x73, 0x9A));
    fill.setColorAt(1.0, QColor(0x3E, 0x57, 0x7A));
    painter.setBrush(fill);
    QLinearGradient edge(0, plate.top(), 0, plate.bottom());
    edge.setColorAt(0.0, QColor(0xA6, 0xCA, 0xF0, 200));
    edge.setColorAt(1.0, QColor(0x03, 0x0C, 0x2D, 200));
    painter.setPen(QPen(QBrush(edge), 1));
    painter.drawRoundedRect(plate, 4, 4);
}

void paintArrows(QPainter& painter) {
    const qreal midY = 12;
    // The tips fall at x 9, 20 and 31, and each head is 11 long, so each head's back meets the
    // next tip. The fill alpha drops 255, 195, 135 and the shadow alpha 140, 110, 80.
    for (int i = 0; i < 3; ++i) {
        const QPainterPath head = arrowhead(9 + i * 11, midY, 11, 6);
        QColor colour = Palette::skyBlue;
        colour.setAlpha(255 - i * 60);
        // The shadow is drawn first, one unit down and right, so the head covers all of it but
        // that offset.
        painter.fillPath(head.translated(1, 1), QColor(3, 12, 45, 140 - i * 30));
        painter.fillPath(head, colour);
    }
}

void paintWord(QPainter& painter) {
    QFont font("Liberation Sans", 10, QFont::Bold);
    font.setPixelSize(15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(font);
    // The box starts at 46, clear of the last arrowhead, which ends at 42.
    const QRectF box(46, 0, 100, 24);
    painter.setPen(QColor(3, 12, 45, 170));
    painter.drawText(box.translated(1, 1), Qt::AlignCenter, "ПОИСК");
    painter.setPen(Palette::cream);
    painter.drawText(box, Qt::AlignCenter, "ПОИСК");
}

QImage drawFind(int scale) {
    QImage image = Canvas::blank(FindSize, scale, Palette::slate);
    QPainter painter(&image);
    Canvas::prepare(painter, scale);
    paintPlate(painter);
    paintArrows(painter);
    paintWord(painter);
    return image;
}

} // namespace

std::vector<Picture> findButtonPictures() {
    return {{"find", FindSize, Destination::Assets, drawFind}};
}
