// Draws the program's artwork at 1x and 2x and writes it as PNG files, and the desktop icon at the icon
// theme's sizes into ASSETS_DIR/icons/hicolor.
// Usage: artgen ASSETS_DIR STATUSBAR_RESOURCES_DIR [--preview FILE]
#include "Pictures.h"
#include "Preview.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>

namespace {

// The picture with straight alpha, as PNG keeps it. QImage's own conversion picks a routine for the
// processor it runs on; qUnpremultiply is plain integer arithmetic, the same everywhere, so that the
// bytes written depend on the drawn pixels only and the committed pictures can be checked against the
// generator.
QImage withStraightAlpha(const QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return image;
    QImage straight(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(straight.scanLine(y));
        std::transform(from, from + image.width(), to, [](QRgb pixel) { return qUnpremultiply(pixel); });
    }
    return straight;
}

bool writePicture(const Picture& picture, const QDir& folder, int scale) {
    const QImage image = picture.draw(scale);
    QTextStream err(stderr);
    if (image.size() != picture.size * scale) {
        err << picture.name << ": drawn at the wrong size\n";
        return false;
    }
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << folder.path() << ": cannot be created\n";
        return false;
    }
    const QString file = folder.filePath(picture.name + (scale == 1 ? QString() : "@2x") + ".png");
    if (!withStraightAlpha(image).save(file, "PNG")) {
        err << file << ": cannot be written\n";
        return false;
    }
    return true;
}

// Writes the desktop icon into the icon theme's layout under folder: NxN/apps/<id>.png.
bool writeDesktopIcon(const DesktopIcon& icon, const QDir& folder) {
    const QImage image = icon.draw(icon.pixels);
    QTextStream err(stderr);
    if (image.size() != QSize(icon.pixels, icon.pixels)) {
        err << DesktopIconName << ' ' << icon.pixels << ": drawn at the wrong size\n";
        return false;
    }
    const QString size = QString::number(icon.pixels);
    const QDir apps(folder.filePath(size + 'x' + size + "/apps"));
    if (!apps.exists() && !QDir().mkpath(apps.path())) {
        err << apps.path() << ": cannot be created\n";
        return false;
    }
    const QString file = apps.filePath(DesktopIconName + ".png");
    if (!withStraightAlpha(image).save(file, "PNG")) {
        err << file << ": cannot be written\n";
        return false;
    }
    return true;
}

// Whether two pictures show the same thing: the same size, and no colour or alpha of any pixel more than
// Tolerance steps apart. Antialiased edges may come out a step or two apart on another processor (Qt's
// painting picks routines for the processor it runs on); a picture drawn differently does not.
bool samePicture(const QString& first, const QString& second) {
    constexpr int Tolerance = 2;
    const QImage a = QImage(first).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(second).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x], q = lineB[x];
            if (std::abs(qRed(p) - qRed(q)) > Tolerance || std::abs(qGreen(p) - qGreen(q)) > Tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > Tolerance || std::abs(qAlpha(p) - qAlpha(q)) > Tolerance)
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // artgen --same FILE FILE: exit 0 when the two pictures show the same thing (scripts/check-generated.sh).
    if (args.size() == 4 && args.at(1) == "--same")
        return samePicture(args.at(2), args.at(3)) ? 0 : 1;
    if (args.size() != 3 && !(args.size() == 5 && args.at(3) == "--preview")) {
        QTextStream(stderr) << "usage: artgen ASSETS_DIR STATUSBAR_RESOURCES_DIR [--preview FILE]\n"
                               "       artgen --same PICTURE PICTURE\n";
        return 2;
    }
    const QDir assets(args.at(1));
    const QDir statusBar(args.at(2));
    bool ok = true;
    for (const Picture& picture : allPictures()) {
        const QDir& folder = picture.destination == Destination::Assets ? assets : statusBar;
        for (const int scale : {1, 2})
            ok = writePicture(picture, folder, scale) && ok;
    }
    const QDir hicolor(assets.filePath("icons/hicolor"));
    for (const DesktopIcon& icon : desktopIcons())
        ok = writeDesktopIcon(icon, hicolor) && ok;
    if (args.size() == 5)
        ok = Preview::write(args.at(4)) && ok;
    return ok ? 0 : 1;
}
