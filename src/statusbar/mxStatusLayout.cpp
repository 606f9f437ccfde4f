// The bar's parts: their layout, the redraw requests and the paint that draws them.
#include "statusbar/mxStatusBar.h"
#include "statusbar/mxSystemColors.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

namespace {
// The parts sit between a border of this many pixels along the bar's top and bottom.
constexpr int BorderY = 2;
// Space between the simple text and the simple part's edges.
constexpr int SimpleTextMargin = 2;
} // namespace

// Each part stores a running right edge, and the last gets -1 to reach the bar's end: widths 50,
// 80, 60 give 50, 130, -1. Without panels, one lowered part spans the bar.
void TmxStatusBar::LayoutPanels(bool setParts, bool repaint) {
    int count = m_panels->Count();
    if (setParts) {
        count = std::min(count, MaxParts);
        std::vector<Part> parts;
        if (count == 0) {
            parts.push_back({-1, pbLowered});
        } else {
            int edge = 0;
            for (int i = 0; i < count; ++i) {
                const TmxStatusPanel* panel = m_panels->Items(i);
                edge += panel->Width();
                parts.push_back({i == count - 1 ? -1 : edge, panel->Bevel()});
            }
        }
        m_parts = std::move(parts);
        // During the paint's own layout no update is requested, because that paint draws the parts
        // itself.
        if (!m_layingOutForPaint)
            update();
    }
    // Without setParts, count is the full panel count; a panel past MaxParts has no part, so its
    // invalidation finds an empty rectangle.
    for (int i = 0; i < count; ++i)
        RefreshPanel(i, repaint);
}

// A plain refresh marks the panel; the paint then calls this with repaint, which clears the mark
// and copies the panel's bevel into its part.
void TmxStatusBar::RefreshPanel(int index, bool repaint) {
    TmxStatusPanel* panel = m_panels->Items(index);
    if (!panel)
        return;
    if (!repaint) {
        panel->setNeedsRedraw(true);
        invalidatePart(index);
        return;
    }
    if (!panel->NeedsRedraw())
        return;
    panel->setNeedsRedraw(false);
    if (index < PartCount())
        m_parts[static_cast<size_t>(index)].bevel = panel->Bevel();
    invalidatePart(index);
}

void TmxStatusBar::invalidatePart(int index) {
    // The paint that is taking the marked panels draws them itself.
    if (m_layingOutForPaint)
        return;
    const QRect rect = PanelRect(index);
    if (rect.isEmpty())
        return;
    // An update requested while painting is posted through the event queue, so it takes effect
    // after the current paint ends.
    if (m_painting)
        QMetaObject::invokeMethod(
            this, [this, rect] { update(rect); }, Qt::QueuedConnection);
    else
        update(rect);
}

// With rights 50, 130, -1 on a 300-pixel bar, part 1 covers x 50 to 129 and part 2 covers x 130 to
// 299; on a bar narrower than 130 pixels, part 2 is empty.
QRect TmxStatusBar::PanelRect(int index) const {
    if (index < 0 || index >= PartCount())
        return QRect();
    const int left = index == 0 ? 0 : m_parts[static_cast<size_t>(index - 1)].right;
    const int edge = m_parts[static_cast<size_t>(index)].right;
    const int right = edge < 0 ? width() : edge;
    if (right <= left)
        return QRect();
    return QRect(left, 0, right - left, height());
}

QRect TmxStatusBar::partFrameRect(int index) const {
    const QRect part = PanelRect(index);
    if (part.isEmpty())
        return QRect();
    // With the default height of 19, the frame spans y 2 to 16 and is 15 pixels high.
    return QRect(part.left(), BorderY, part.width(), std::max(0, height() - 2 * BorderY));
}

QRect TmxStatusBar::PanelDrawRect(int index) const {
    const QRect frame = partFrameRect(index);
    if (frame.isEmpty())
        return QRect();
    // A non-empty frame implies the index is in range. Any bevel leaves a one-pixel line on each
    // side, which the drawing rectangle skips.
    return m_parts[static_cast<size_t>(index)].bevel == pbNone ? frame : frame.adjusted(1, 1, -1, -1);
}

TmxStatusPanel* TmxStatusBar::PanelAt(const QPoint& point) const {
    const int count = std::min(m_panels->Count(), PartCount());
    for (int i = 0; i < count; ++i)
        if (PanelRect(i).contains(point))
            return m_panels->Items(i);
    return nullptr;
}

int TmxStatusBar::PanelLeftEdge() const {
    int edge = 0;
    const int hot = m_panels->IndexOfPanel(m_hotPanel);
    for (int i = 0; i < hot; ++i)
        edge += m_panels->Items(i)->Width();
    return edge;
}

void TmxStatusBar::paintEvent(QPaintEvent* event) {
    // Lays out with repaint under m_layingOutForPaint: marked panels take their bevels into their
    // parts before drawing, and the invalidations they would raise are suppressed.
    m_layingOutForPaint = true;
    LayoutPanels(false, true);
    m_layingOutForPaint = false;

    QPainter painter(this);
    m_painting = true;
    painter.fillRect(event->rect(), m_color);
    if (m_simplePanel) {
        paintSimpleText(painter);
    } else if (m_panels->Count() == 0) {
        paintBevel(painter, partFrameRect(0), pbLowered);
    } else {
        const int count = std::min(m_panels->Count(), PartCount());
        for (int i = 0; i < count; ++i) {
            const QRect part = PanelRect(i);
            if (!event->region().intersects(part))
                continue;
            painter.save();
            paintBevel(painter, partFrameRect(i), m_parts[static_cast<size_t>(i)].bevel);
            painter.setClipRect(part);
            painter.setFont(font());
            painter.setPen(m_fontColor);
            painter.setBrush(m_color);
            // Canvas() is set only while PaintPanel runs, so OnDrawPanel draws with this painter,
            // and Canvas() is null at any other time.
            m_canvas = &painter;
            PaintPanel(m_panels->Items(i), PanelDrawRect(i));
            m_canvas = nullptr;
            painter.restore();
        }
    }
    m_painting = false;
}

void TmxStatusBar::paintBevel(QPainter& painter, const QRect& rect, TStatusPanelBevel bevel) {
    if (bevel == pbNone || rect.width() < 2 || rect.height() < 2)
        return;
    const QColor shadow = mxSystemColors::buttonShadow();
    const QColor light = mxSystemColors::buttonHighlight();
    // Lowered puts the shadow on the top and left and the highlight on the bottom and right; every
    // other bevel except pbNone is drawn the other way round.
    const QColor topLeft = bevel == pbLowered ? shadow : light;
    const QColor bottomRight = bevel == pbLowered ? light : shadow;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

void TmxStatusBar::paintSimpleText(QPainter& painter) {
    const QRect frame(0, BorderY, width(), std::max(0, height() - 2 * BorderY));
    paintBevel(painter, frame, pbLowered);
    // Inside the one-pixel bevel plus the margin: three pixels in on either side.
    const QRect textRect = frame.adjusted(1 + SimpleTextMargin, 1, -1 - SimpleTextMargin, -1);
    // Both apply only on a right-to-left locale: the text is right aligned only for bdRightToLeft
    // and read right to left for any mode except bdLeftToRight. AlignAbsolute stops the layout
    // direction from mirroring AlignRight.
    const bool rightToLeftAlignment = systemLocaleRightToLeft() && m_biDiMode == bdRightToLeft;
    const bool rightToLeftReading = systemLocaleRightToLeft() && m_biDiMode != bdLeftToRight;
    QTextOption option(Qt::AlignVCenter | Qt::AlignAbsolute |
                       (rightToLeftAlignment ? Qt::AlignRight : Qt::AlignLeft));
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(rightToLeftReading ? Qt::RightToLeft : Qt::LeftToRight);
    painter.save();
    painter.setClipRect(textRect);
    painter.setFont(font());
    painter.setPen(m_fontColor);
    painter.drawText(textRect, m_simpleText, option);
    painter.restore();
}
