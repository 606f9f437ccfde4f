// Blank images and painters set up so that every picture is drawn in its 1x coordinates at any scale.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace Canvas {

// An image of logicalSize * scale pixels filled with fill.
QImage blank(QSize logicalSize, int scale, const QColor& fill, bool withAlpha = false);

// Antialiasing on, 1x coordinates mapped onto the image's pixels.
void prepare(QPainter& painter, int scale);

// Fills the rows [0, rows) of the image with top and the rest with bottom, in 1x rows.
void splitBackground(QImage& image, int scale, int rows, const QColor& top, const QColor& bottom);

// A transparent layer of logicalSize * scale pixels to draw on before it is laid over a background.
QImage layer(QSize logicalSize, int scale);

// Draws layer over background at the origin.
void compose(QImage& background, const QImage& layer);

// Nudges every pixel that the layer covers and that came out exactly as key by one step of blue,
// so that drawing the result with key as the see-through colour never punches holes into the drawing.
void keepOffKey(QImage& image, const QImage& layer, const QColor& key);

} // namespace Canvas
