#include "statusbar/mxLedBitmaps.h"

#include <QImage>

// Registers the library's resources once: a static library's resource object is otherwise left out of
// the link of whatever uses the bar. (The macro must be used outside any namespace.)
static void initStatusBarResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(statusbar);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

QPixmap loadSeeThrough(const QString& name, qreal scale) {
    initStatusBarResources();
    QImage image(QStringLiteral(":/statusbar/%1.png").arg(name));
    if (image.isNull())
        return QPixmap();
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(image);
}

} // namespace

TmxLedBitmaps::TmxLedBitmaps()
    : m_free(loadSeeThrough(QStringLiteral("ZIPFREE"), 1)),
      m_free2x(loadSeeThrough(QStringLiteral("ZIPFREE@2x"), 2)),
      m_busy(loadSeeThrough(QStringLiteral("ZIPBUSY"), 1)),
      m_busy2x(loadSeeThrough(QStringLiteral("ZIPBUSY@2x"), 2)) {
    if (m_free2x.isNull())
        m_free2x = m_free;
    if (m_busy2x.isNull())
        m_busy2x = m_busy;
}
