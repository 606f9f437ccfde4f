#pragma once
// The paragraph format of the article and codes panes: the first line of a paragraph starts 14 pt from
// the pane's left edge, its wrapped continuation lines 2 pt from it.

#include <QTextBlockFormat>
#include <QWidget>

inline QTextBlockFormat hangingIndentParagraph(const QWidget& pane) {
    const double pixelsPerPoint = pane.logicalDpiX() / 72.0;
    QTextBlockFormat paragraph;
    paragraph.setLeftMargin(2 * pixelsPerPoint);
    paragraph.setTextIndent(12 * pixelsPerPoint);
    return paragraph;
}
