/*
 * Draws a mock-up of the header. Every picture is indexed by name and drawn at the requested
 * scale, and each Header entry is placed at its 1x position times the scale. The canvas is slate
 * with two navy strips. Keyed pictures have their see-through pixels cleared first, as the window
 * would show them. write saves the mock-up at 1x and at 2x.
 */
#include "Preview.h"

#include "Palette.h"
#include "Pictures.h"

#include <QBitmap>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <map>

namespace {

struct Placement {
    QString name;
    QPoint place;
    bool keyed;
};

// Places as the main window lays them out at its design width.
const Placement Header[] = {
    {"exit_normal", {740, 5}, false},
    {"max_normal", {690, 5}, false},
    {"min_normal", {640, 5}, false},
    {"logo", {8, 4}, true},
    {"mag2kod", {475, 7}, false},
    {"find", {450, 74}, false},
    {"exit_hover", {740, 120}, false},
    {"max_hover", {690, 120}, false},
    {"min_hover", {640, 120}, false},
    {"exit_pressed", {590, 120}, false},
    {"mag2kod_disabled", {475, 115}, false},
    {"about", {8, 110}, false},
    {"icon", {300, 120}, false},
    {"ZIPFREE", {300, 170}, true},
    {"ZIPBUSY", {340, 170}, true},
};

QImage mockUp(int scale) {
    std::map<QString, Picture> byName;
    // emplace keeps the first picture of a repeated name. byName.at throws if a Header entry names
    // no picture.
    for (const Picture& picture : allPictures())
        byName.emplace(picture.name, picture);
    QImage canvas(QSize(792, 230) * scale, QImage::Format_RGB32);
    canvas.fill(Palette::slate);
    QPainter painter(&canvas);
    painter.fillRect(0, 0, 792 * scale, 17 * scale, Palette::navy);
    painter.fillRect(0, 165 * scale, 792 * scale, 19 * scale, Palette::navy);
    for (const Placement& item : Header) {
        QImage image = byName.at(item.name).draw(scale);
        if (item.keyed) {
            // The see-through colour is read from the bottom-left pixel, as the logo and LEDs
            // expect.
            const QRgb key = image.pixel(0, image.height() - 1);
            // The RGB32 image cannot hold transparency, so it is converted before key pixels are
            // cleared.
            image = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == key)
                        image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
        painter.drawImage(item.place * scale, image);
    }
    return canvas;
}

} // namespace

namespace Preview {

bool write(const QString& file) {
    const QFileInfo info(file);
    const QString twice = info.path() + "/" + info.completeBaseName() + "@2x." + info.suffix();
    // && stops early: if the 1x save fails, the 2x mock-up is neither drawn nor saved.
    return mockUp(1).save(file) && mockUp(2).save(twice);
}

} // namespace Preview
