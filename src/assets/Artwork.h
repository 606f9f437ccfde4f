// The program's pictures, embedded as ":/assets/<name>.png" with a twice-as-large "<name>@2x.png" beside
// each. Names: min_normal, min_hover, max_normal, max_hover, exit_normal, exit_hover, exit_pressed, logo,
// find, mag2kod, mag2kod_disabled, icon, about.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Artwork {

// The picture for the screen: the @2x file when the device pixel ratio is above 1. The pixmap carries its
// device pixel ratio, so it always lays out at its 1x size. A null pixmap for an unknown name.
QPixmap pixmap(const QString& name);

// The same for a given device pixel ratio.
QPixmap pixmap(const QString& name, qreal devicePixelRatio);

// The program's icon, at both sizes.
QIcon icon();

} // namespace Artwork
