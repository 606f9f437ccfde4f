// The globe that stands for a letter "o" in the wordmarks and fills the icon.
#pragma once

#include <QPainter>
#include <QPointF>

namespace Globe {

// A shaded sphere with a tilted grid of meridians and parallels, centred on centre.
// line is the width of the grid lines in 1x pixels.
void paint(QPainter& painter, QPointF centre, qreal radius, qreal line);

} // namespace Globe
