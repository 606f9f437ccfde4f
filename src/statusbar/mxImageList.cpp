/*
 * Keeps an ordered list of pixmaps, each fitted to the one logical size given at construction.
 * Add, Replace, Delete and Clear change the list and emit changed only when something actually
 * changed. Replace, Delete and Draw ignore an out-of-range index, and Image returns a null pixmap
 * for one. Draw paints one entry, greyed through the application style when it is disabled.
 */
#include "statusbar/mxImageList.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TmxImageList::TmxImageList(int width, int height, QObject* parent)
    : QObject(parent), m_width(width), m_height(height) {}

// Compares logical sizes (pixels divided by the device pixel ratio), so a 24x24 image at ratio 2
// in a 12x12 list is kept as it is. Any other size is stretched, ignoring its aspect, to the
// list's size times the image's ratio: a ratio-2 image in a 12x12 list becomes 24x24 pixels.
QPixmap TmxImageList::fitted(const QPixmap& image) const {
    const QSize logical = image.deviceIndependentSize().toSize();
    if (logical == QSize(m_width, m_height))
        return image;
    return image.scaled(QSize(m_width, m_height) * image.devicePixelRatio(), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

int TmxImageList::Add(const QPixmap& image) {
    m_images.append(fitted(image));
    emit changed();
    // The new image is always appended, so its index is the last one.
    return Count() - 1;
}

void TmxImageList::Replace(int index, const QPixmap& image) {
    if (index < 0 || index >= Count())
        return;
    m_images[index] = fitted(image);
    emit changed();
}

void TmxImageList::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    m_images.removeAt(index);
    emit changed();
}

void TmxImageList::Clear() {
    if (m_images.isEmpty())
        return;
    m_images.clear();
    emit changed();
}

QPixmap TmxImageList::Image(int index) const {
    return index >= 0 && index < Count() ? m_images.at(index) : QPixmap();
}

void TmxImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const {
    if (index < 0 || index >= Count())
        return;
    QPixmap image = m_images.at(index);
    if (!enabled) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        image = QApplication::style()->generatedIconPixmap(QIcon::Disabled, image, &option);
    }
    painter.drawPixmap(x, y, image);
}
