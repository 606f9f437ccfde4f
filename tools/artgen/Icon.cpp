// The program's icon: a globe with a cream letter R.
#include "Canvas.h"
#include "Globe.h"
#include "Palette.h"
#include "Pictures.h"

#include <QPainterPath>

namespace {

constexpr QSize IconSize(32, 32);

QImage drawIcon(int scale) {
    QImage image = Canvas::layer(IconSize, scale);
    QPainter painter(&image);
    Canvas::prepare(painter, scale);
    Globe::paint(painter, QPointF(16, 16), 15.5, 1);
    QFont font("Liberation Sans", 10, QFont::Bold);
    font.setPixelSize(22);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath letter;
    letter.addText(0, 0, font, "R");
    const QRectF bounds = letter.boundingRect();
    letter.translate(QPointF(16, 16) - bounds.center());
    painter.setPen(QPen(Palette::navy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letter);
    painter.fillPath(letter, Palette::cream);
    return image;
}

} // namespace

std::vector<Picture> iconPictures() {
    return {{"icon", IconSize, Destination::Assets, drawIcon}};
}
