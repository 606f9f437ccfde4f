// A list of equally sized images that status panels refer to by index.
#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>

class QPainter;

class TmxImageList : public QObject {
    Q_OBJECT

public:
    TmxImageList(int width, int height, QObject* parent = nullptr);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return static_cast<int>(m_images.size()); }

    // Adds an image, scaled to the list's size when it differs; returns its index.
    int Add(const QPixmap& image);
    void Replace(int index, const QPixmap& image);
    void Delete(int index);
    void Clear();
    QPixmap Image(int index) const;

    // Draws image index with its top-left corner at (x, y); a disabled image is drawn greyed.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;

signals:
    // Any change of the images; a bar showing them repaints.
    void changed();

private:
    QPixmap fitted(const QPixmap& image) const;

    int m_width;
    int m_height;
    QList<QPixmap> m_images;
};
