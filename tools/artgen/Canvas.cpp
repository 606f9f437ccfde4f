/*
 * Supplies the shared steps of every picture. blank makes the opaque background at scale times the
 * 1x size, and prepare maps the 1x coordinates onto it. Keyed pictures draw on a transparent
 * layer, then compose lays it over the background. keepOffKey then fixes pixels that came out
 * equal to the see-through colour. splitBackground paints the two-colour band behind pictures that
 * sit on the title strip.
 */
#include "Canvas.h"

namespace Canvas {

QImage blank(QSize logicalSize, int scale, const QColor& fill, bool withAlpha) {
    // The default is an opaque format; only layer asks for premultiplied alpha.
    QImage image(logicalSize * scale, withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter, int scale) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
}

void splitBackground(QImage& image, int scale, int rows, const QColor& top, const QColor& bottom) {
    QPainter painter(&image);
    // rows is in 1x units: 13 rows at scale 2 give a 26-pixel top band.
    const int split = rows * scale;
    painter.fillRect(0, 0, image.width(), split, top);
    painter.fillRect(0, split, image.width(), image.height() - split, bottom);
}

QImage layer(QSize logicalSize, int scale) {
    return blank(logicalSize, scale, Qt::transparent, true);
}

void compose(QImage& background, const QImage& layer) {
    QPainter painter(&background);
    painter.drawImage(0, 0, layer);
}

void keepOffKey(QImage& image, const QImage& layer, const QColor& key) {
    const QRgb keyRgb = key.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels the layer touched are changed. Background pixels of the key stay as they
            // are, so they still show through.
            if (qAlpha(layer.pixel(x, y)) == 0 || image.pixel(x, y) != keyRgb)
                continue;
            // The key's blue goes up by one, or down to 254 if it is already 255. For example, the
            // LED grey's blue 0xC0 becomes 0xC1.
            const int blue = qBlue(keyRgb) < 255 ? qBlue(keyRgb) + 1 : 254;
            image.setPixel(x, y, qRgb(qRed(keyRgb), qGreen(keyRgb), blue));
        }
    }
}

} // namespace Canvas
