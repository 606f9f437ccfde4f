// The switch between the disc catalogue and the codes view: "Диск" over "КОДекс", and its greyed twin.
// Its top rows lie on the navy title strip, like the window buttons.
#include "Canvas.h"
#include "Palette.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

constexpr QSize SwitchSize(118, 45);
// The top 10 rows are navy, matching the title strip the switch overlaps.
constexpr int NavyRows = 10;

// Both twins share this background, so the greyed one fades into the same navy and slate.
QImage background(int scale) {
    QImage image = Canvas::blank(SwitchSize, scale, Palette::slate);
    Canvas::splitBackground(image, scale, NavyRows, Palette::navy, Palette::slate);
    return image;
}

void paintPlate(QPainter& painter) {
    // The plate spans y 1.5 to 43.5, so its middle is at 22.5, the line the down arrow is mirrored
    // about.
    const QRectF plate(1.5, 1.5, 115, 42);
    QLinearGradient fill(0, plate.top(), 0, plate.bottom());
    fill.setColorAt(0.0, QColor(0x6A, 0x89, 0xB2));
    fill.setColorAt(0.5, QColor(0x55, 0x73, 0x9A));
    fill.setColorAt(1.0, QColor(0x3B, 0x53, 0x76));
    painter.setBrush(fill);
    QLinearGradient edge(0, plate.top(), 0, plate.bottom());
    edge.setColorAt(0.0, QColor(0xA6, 0xCA, 0xF0, 220));
    edge.setColorAt(1.0, QColor(0x03, 0x0C, 0x2D, 220));
    painter.setPen(QPen(QBrush(edge), 1));
    painter.drawRoundedRect(plate, 6, 6);
}

// Two arrows, up and down, at the left of the plate: the switch flips between the two views.
void paintArrows(QPainter& painter) {
    QPainterPath up;
    // The up arrow's tip is at (14, 7). Its head widens to x 8 to 20 at y 14, and its shaft runs x
    // 12 to 16 down to y 21.
    up.moveTo(14, 7);
    up.lineTo(20, 14);
    up.lineTo(16, 14);
    up.lineTo(16, 21);
    up.lineTo(12, 21);
    up.lineTo(12, 14);
    up.lineTo(8, 14);
    up.closeSubpath();
    // Scale is applied before translation here, so each y becomes 45 - y. The tip at 7 lands at
    // 38, and the whole arrow mirrors about y 22.5.
    QTransform flip;
    flip.translate(0, 45);
    flip.scale(1, -1);
    const QPainterPath down = flip.map(up);
    // Both shadows are drawn before either arrow, so neither shadow falls over an arrow.
    painter.fillPath(up.translated(1, 1), QColor(3, 12, 45, 150));
    painter.fillPath(down.translated(1, 1), QColor(3, 12, 45, 150));
    painter.fillPath(up, Palette::cream);
    painter.fillPath(down, Palette::skyBlue);
}

void paintLine(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour) {
    painter.setPen(QColor(3, 12, 45, 170));
    painter.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

QImage drawLayer(int scale) {
    QImage layer = Canvas::layer(SwitchSize, scale);
    QPainter painter(&layer);
    Canvas::prepare(painter, scale);
    paintPlate(painter);
    paintArrows(painter);
    QFont font("Liberation Sans", 10, QFont::Bold);
    font.setPixelSize(16);
    painter.setFont(font);
    // The text boxes start at x 26, right of the arrows, and split the plate into rows from y 3 to
    // 23 and 22 to 42.
    paintLine(painter, QRectF(26, 3, 88, 20), "Диск", Palette::cream);
    paintLine(painter, QRectF(26, 22, 88, 20), "КОДекс", Palette::skyBlue);
    return layer;
}

// The same picture with its colours drained to greys and faded into the background.
QImage greyed(const QImage& layer) {
    // The layer is premultiplied. Converting to straight ARGB32 lets the loop write colour and
    // alpha on their own.
    QImage result = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const int grey = qGray(pixel);
            // This maps grey 0 to 255 onto 55 to 195; 255 * 55 / 100 is 140 in integer arithmetic.
            // The blue channel then tops out at 200, so no channel passes 255.
            const int soft = 55 + grey * 55 / 100;
            // Alpha drops to 85 percent, so a fully opaque pixel becomes 216 and the background
            // shows faintly through.
            line[x] = qRgba(soft, soft + 2, soft + 5, qAlpha(pixel) * 85 / 100);
        }
    }
    return result;
}

QImage drawSwitch(int scale) {
    QImage image = background(scale);
    // The layer is drawn unchanged, so this twin matches the greyed one in layout.
    Canvas::compose(image, drawLayer(scale));
    return image;
}

QImage drawDisabledSwitch(int scale) {
    QImage image = background(scale);
    Canvas::compose(image, greyed(drawLayer(scale)));
    return image;
}

} // namespace

std::vector<Picture> viewSwitchPictures() {
    // Both pictures share a size and a background and differ only in the greyed layer.
    return {
        {"mag2kod", SwitchSize, Destination::Assets, drawSwitch},
        {"mag2kod_disabled", SwitchSize, Destination::Assets, drawDisabledSwitch},
    };
}
