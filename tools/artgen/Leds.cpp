// The status bar's two-lamp LED: "free" lights the left lamp green, "busy" the right lamp red.
// The light grey background is the see-through colour (taken from the bottom-left pixel).
#include "Canvas.h"
#include "Palette.h"
#include "Pictures.h"

#include <QRadialGradient>

namespace {

constexpr QSize LedSize(32, 15);
// With centres at x 8.5 and 23.5 and y 7.5, each lamp spans x 3 to 14 or 18 to 29 and y 2 to 13
// inside the 32 x 15 picture.
constexpr qreal LampRadius = 5.5;

struct Glass {
    QColor highlight;
    QColor body;
    QColor edge;
};

const Glass Green{QColor(0xD8, 0xFF, 0xC8), QColor(0x2C, 0xD0, 0x2C), QColor(0x0A, 0x5A, 0x0A)};
const Glass Red{QColor(0xFF, 0xD8, 0xC8), QColor(0xF0, 0x2A, 0x1A), QColor(0x70, 0x08, 0x04)};
const Glass Dark{QColor(0xA8, 0xA8, 0xA8), QColor(0x64, 0x64, 0x64), QColor(0x34, 0x34, 0x34)};

void paintLamp(QPainter& painter, QPointF centre, const Glass& glass) {
    painter.setPen(Qt::NoPen);
    // The dark disc is left as a 1-unit rim around the smaller glass drawn over it.
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawEllipse(centre, LampRadius, LampRadius);
    const qreal inner = LampRadius - 1;
    // The gradient's focal point sits where the white dot is drawn below, so the glass is
    // brightest under its reflection.
    QRadialGradient fill(centre, inner, centre + QPointF(-1.6, -1.8));
    fill.setColorAt(0.0, glass.highlight);
    fill.setColorAt(0.45, glass.body);
    fill.setColorAt(1.0, glass.edge);
    painter.setBrush(fill);
    painter.drawEllipse(centre, inner, inner);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(centre + QPointF(-1.6, -1.8), 1.3, 1.0);
}

QImage drawLed(int scale, const Glass& left, const Glass& right) {
    QImage layer = Canvas::layer(LedSize, scale);
    {
        // The painter lives in its own scope so it has finished painting before the layer is
        // composed.
        QPainter painter(&layer);
        Canvas::prepare(painter, scale);
        paintLamp(painter, QPointF(8.5, 7.5), left);
        paintLamp(painter, QPointF(23.5, 7.5), right);
    }
    QImage image = Canvas::blank(LedSize, scale, Palette::ledGrey);
    Canvas::compose(image, layer);
    // This step runs after compose, so lamp pixels that blended to exactly ledGrey are nudged and
    // stay visible where ledGrey is see-through.
    Canvas::keepOffKey(image, layer, Palette::ledGrey);
    return image;
}

} // namespace

std::vector<Picture> ledPictures() {
    // Each state lights one lamp and leaves the other Dark: the free picture lights the left lamp
    // green, the busy picture the right lamp red.
    return {
        {"ZIPFREE", LedSize, Destination::StatusBar, [](int scale) { return drawLed(scale, Green, Dark); }},
        {"ZIPBUSY", LedSize, Destination::StatusBar, [](int scale) { return drawLed(scale, Dark, Red); }},
    };
}
