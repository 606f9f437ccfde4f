// The program's icon: a globe with a cream letter R.
#include "Canvas.h"
#include "Globe.h"
#include "Palette.h"
#include "Pictures.h"

#include <QPainterPath>
#include <algorithm>

namespace {

constexpr QSize IconSize(32, 32);

// The icon in its 32 px design, drawn by a painter already mapped onto the image: line is the width of
// the globe's grid and outline, stroke that of the letter's navy edge, both in 32 px units.
void paintIcon(QPainter& painter, qreal line, qreal stroke) {
    Globe::paint(painter, QPointF(16, 16), 15.5, line);
    QFont font("Liberation Sans", 10, QFont::Bold);
    font.setPixelSize(22);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath letter;
    letter.addText(0, 0, font, "R");
    const QRectF bounds = letter.boundingRect();
    letter.translate(QPointF(16, 16) - bounds.center());
    painter.setPen(QPen(Palette::navy, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letter);
    painter.fillPath(letter, Palette::cream);
}

QImage drawIcon(int scale) {
    QImage image = Canvas::layer(IconSize, scale);
    QPainter painter(&image);
    Canvas::prepare(painter, scale);
    paintIcon(painter, 1, 2);
    return image;
}

// The desktop icon at `pixels` square, drawn from the design rather than scaled from another size. Small
// sizes keep the lines a whole pixel wide so that the globe and the letter stay apart; large ones keep
// them in proportion.
QImage drawDesktopIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal scale = pixels / qreal(IconSize.width());
    painter.scale(scale, scale);
    const qreal onePixel = 1 / scale;
    paintIcon(painter, std::max<qreal>(1, onePixel), std::max<qreal>(2, 1.5 * onePixel));
    return image;
}

} // namespace

std::vector<Picture> iconPictures() {
    return {{"icon", IconSize, Destination::Assets, drawIcon}};
}

std::vector<DesktopIcon> desktopIcons() {
    std::vector<DesktopIcon> icons;
    for (const int pixels : {16, 22, 24, 32, 48, 64, 128, 256})
        icons.push_back({pixels, drawDesktopIcon});
    return icons;
}
