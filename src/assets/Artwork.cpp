/*
 * Loads the embedded pictures, taking the @2x file on screens denser than 1x, and builds the
 * program's icon from both sizes.
 */
#include "assets/Artwork.h"

#include <QGuiApplication>

namespace Artwork {

QPixmap pixmap(const QString& name) {
    return pixmap(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QPixmap pixmap(const QString& name, qreal devicePixelRatio) {
    const bool dense = devicePixelRatio > 1.0;
    QPixmap picture(QStringLiteral(":/assets/%1%2.png").arg(name, dense ? QStringLiteral("@2x") : QString()));
    if (!picture.isNull())
        picture.setDevicePixelRatio(dense ? 2.0 : 1.0);
    return picture;
}

QIcon icon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/assets/icon@2x.png"), QSize(64, 64));
    return icon;
}

} // namespace Artwork
