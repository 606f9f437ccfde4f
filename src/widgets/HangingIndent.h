#pragma once
// The paragraph format of the article and codes panes: the first line of a paragraph starts 14 pt from
// the pane's left edge, its wrapped continuation lines 2 pt from it, both scaled by the pane's text zoom.

#include <QTextBlockFormat>
#include <QVariant>
#include <QWidget>

// The pane's text zoom factor (widgets/TextZoom.h); 1 where it is not set.
inline constexpr char TextZoomProperty[] = "textZoom";

inline QTextBlockFormat hangingIndentParagraph(const QWidget& pane) {
    const QVariant zoom = pane.property(TextZoomProperty);
    const double pixelsPerPoint = pane.logicalDpiX() / 72.0 * (zoom.isValid() ? zoom.toDouble() : 1.0);
    QTextBlockFormat paragraph;
    paragraph.setLeftMargin(2 * pixelsPerPoint);
    paragraph.setTextIndent(12 * pixelsPerPoint);
    return paragraph;
}
