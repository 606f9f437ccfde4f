// The wordmark at the top left of the main window. Its top rows lie on the navy title strip; the slate
// below is the see-through colour (taken from the bottom-left pixel), so the window shows through it.
#include "Canvas.h"
#include "Palette.h"
#include "Pictures.h"
#include "Wordmark.h"

namespace {

constexpr QSize LogoSize(468, 50);
constexpr int NavyRows = 13;

QImage drawLogo(int scale) {
    QImage layer = Canvas::layer(LogoSize, scale);
    {
        QPainter painter(&layer);
        Canvas::prepare(painter, scale);
        Wordmark::Style style;
        style.font = QFont("Liberation Sans", 10, QFont::Bold);
        style.font.setPixelSize(46);
        style.font.setHintingPreference(QFont::PreferNoHinting);
        style.tracking = 1;
        style.shadow = 1.5;
        style.gridLine = 1.1;
        const QColor cream = Palette::cream;
        const QColor sky = Palette::skyBlue;
        const Wordmark::Letters letters{"Rodadiva", {cream, cream, cream, cream, sky, sky, sky, sky}, 1};
        Wordmark::paint(painter, QPointF(6, 44), letters, style);
    }
    QImage image = Canvas::blank(LogoSize, scale, Palette::slate);
    Canvas::splitBackground(image, scale, NavyRows, Palette::navy, Palette::slate);
    Canvas::compose(image, layer);
    Canvas::keepOffKey(image, layer, Palette::slate);
    return image;
}

} // namespace

std::vector<Picture> logoPictures() {
    return {{"logo", LogoSize, Destination::Assets, drawLogo}};
}
