// Drawing of one panel: text, date, time and key panels, progress indicators, the LED pair and
// owner-drawn panels.
#include "statusbar/mxPathEllipsis.h"
#include "statusbar/mxStatusBar.h"
#include "statusbar/mxSystemColors.h"
#include "statusbar/mxTextFit.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

// A rectangle by its four edges, right and bottom exclusive: the arithmetic of the drawing steps is
// done on edges, not on QRect's inclusive right and bottom.
struct Edges {
    int left;
    int top;
    int right;
    int bottom;

    static Edges of(const QRect& rect) {
        return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    }
    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
};

// Nearest integer, halves to the even neighbour (the default rounding mode), kept within int.
int roundHalfEven(double value) {
    return static_cast<int>(std::clamp(std::nearbyint(value), -1e9, 1e9));
}

int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -1000000000LL, 1000000000LL));
}

bool isKeyStyle(TStatusPanelStyle style) {
    return style == psInsert || style == psCapsLock || style == psNumLock || style == psScrollLock;
}

TAlignment mirrored(TAlignment alignment) {
    switch (alignment) {
    case taLeftJustify:
        return taRightJustify;
    case taRightJustify:
        return taLeftJustify;
    case taCenter:
        break;
    }
    return taCenter;
}

// The date or the time in the given format, or in the system's long one when it is empty.
QString dateText(const QDateTime& now, const QString& format) {
    const QLocale locale;
    return locale.toString(now, format.isEmpty() ? locale.dateFormat(QLocale::LongFormat) : format);
}

QString timeText(const QDateTime& now, const QString& format) {
    const QLocale locale;
    return locale.toString(now, format.isEmpty() ? locale.timeFormat(QLocale::LongFormat) : format);
}

} // namespace

QString TmxStatusBar::PanelText(const TmxStatusPanel* panel) const {
    const QDateTime now = CurrentDateTime();
    switch (panel->Style()) {
    case psInsert:
        return QStringLiteral("INS");
    case psCapsLock:
        return QStringLiteral("CAPS");
    case psNumLock:
        return QStringLiteral("NUM");
    case psScrollLock:
        return QStringLiteral("SCROLL");
    case psDate:
        return dateText(now, panel->DateFormat());
    case psTime:
        return timeText(now, panel->TimeFormat());
    case psDateTime:
        return dateText(now, panel->DateFormat()) + QLatin1Char(' ') + timeText(now, panel->TimeFormat());
    default:
        return panel->Text();
    }
}

namespace {

// How a text wider than its rectangle is shortened: not at all (clipped), at its end, or as a path.
enum class Shortening { None, End, Path };

QString shortened(const QString& text, const QFontMetrics& metrics, int width, Shortening shortening) {
    switch (shortening) {
    case Shortening::End:
        return metrics.elidedText(text, Qt::ElideRight, width);
    case Shortening::Path:
        return PathEllipsis(text, metrics, width);
    case Shortening::None:
        break;
    }
    return text;
}

// Draws text placed in bounds and clipped to clip, shortened to the bounds' width as shortening says.
void drawClippedText(QPainter& painter, const Edges& bounds, const Edges& clip, int flags,
                     const QString& text, const QColor& color, Shortening shortening = Shortening::None) {
    const QRect rect = bounds.rect();
    const QRect clipRect = clip.rect();
    if (rect.isEmpty() || clipRect.isEmpty())
        return;
    const QString shown = shortened(text, painter.fontMetrics(), rect.width(), shortening);
    painter.save();
    painter.setClipRect(clipRect, Qt::IntersectClip);
    painter.setPen(color);
    painter.drawText(rect, flags, shown);
    painter.restore();
}

} // namespace

void TmxStatusBar::PaintPanel(TmxStatusPanel* panel, const QRect& rect) {
    if (!m_canvas || !panel)
        return;
    switch (panel->Style()) {
    case psLed:
        paintLedPanel(panel, rect);
        break;
    case psProgress:
        paintProgressPanel(panel, rect);
        break;
    case psOwnerDraw:
        if (OnDrawPanel)
            OnDrawPanel(this, panel, rect);
        break;
    default:
        paintTextPanel(panel, rect);
        break;
    }
}

void TmxStatusBar::paintTextPanel(TmxStatusPanel* panel, const QRect& rect) {
    QPainter& canvas = *m_canvas;
    Edges r = Edges::of(rect);
    const TStatusPanelStyle style = panel->Style();

    // Alignment, mirrored for right-to-left alignment.
    const bool rightToLeftAlignment = panel->UseRightToLeftAlignment();
    const TAlignment alignment = rightToLeftAlignment ? mirrored(panel->Alignment()) : panel->Alignment();
    const bool rightAligned = alignment == taRightJustify || (alignment == taCenter && rightToLeftAlignment);
    const bool centred = !rightAligned && alignment == taCenter;

    const int imageIndex = panel->ImageIndex();
    const bool hasImage = m_images && imageIndex >= 0 && imageIndex < m_images->Count();
    const int imageWidth = hasImage ? m_images->Width() : 0;

    QString text = PanelText(panel);

    // Single line, "&" drawn as itself (no mnemonic flag), one pixel in from either side.
    int flags = Qt::TextSingleLine | Qt::AlignTop;
    r.left += 1;
    r.right -= 1;

    int imageX = r.left + 1;
    if (rightAligned) {
        imageX = r.right - imageWidth;
        flags |= Qt::AlignRight;
    } else if (centred) {
        imageX =
            r.left + (r.right - r.left - (canvas.fontMetrics().horizontalAdvance(text) + imageWidth)) / 2;
        flags |= Qt::AlignHCenter;
    } else {
        flags |= Qt::AlignLeft;
    }

    canvas.fillRect(r.rect(), panel->Color());

    if (imageWidth > 0) {
        m_images->Draw(canvas, imageX, r.top + (r.bottom - r.top - m_images->Height()) / 2, imageIndex, true);
        if (rightAligned)
            r.right -= imageWidth + 2;
        else if (imageX < r.left)
            r.left = imageX + imageWidth;
        else
            r.left += m_images->Width() + 2;
    }

    const TmxFont font = m_useSystemFont ? BarFont() : panel->Font();
    canvas.setFont(font.Font);
    const QFontMetrics metrics(font.Font);
    // A left or right aligned text shows only its beginning or its end; a centred one is drawn whole.
    // A path keeps its last part, which the path ellipsis finds in the whole text.
    if (!centred && style != psPathEllipsis)
        text = mxTextFit::visiblePart(text, metrics, r.right - r.left, rightAligned);
    if (rightAligned)
        r.left -= metrics.horizontalAdvance(text);
    r.top += (r.bottom - r.top - metrics.height()) / 2;

    Shortening shortening = Shortening::None;
    if (style == psEndEllipsis)
        shortening = Shortening::End;
    else if (style == psPathEllipsis)
        shortening = Shortening::Path;

    const bool textStyle = style == psEndEllipsis || style == psPathEllipsis || style == psText;
    if (!panel->Enabled() && textStyle) {
        // Embossed: a white copy one pixel down and right, the grey text over it.
        const Edges shadow{r.left + 1, r.top + 1, r.right, r.bottom};
        drawClippedText(canvas, shadow, shadow, flags, text, QColor(Qt::white), shortening);
        drawClippedText(canvas, r, r, flags, text, mxSystemColors::grayText(), shortening);
        return;
    }
    QColor color = font.Color;
    if (isKeyStyle(style) && !TmxKeyboardHook::IsToggled(style))
        color = mxSystemColors::grayText();
    drawClippedText(canvas, r, r, flags, text, color, shortening);
}

void TmxStatusBar::paintProgressPanel(TmxStatusPanel* panel, const QRect& rect) {
    const TmxProgressBar& progress = *panel->ProgressBar();
    const Edges r = Edges::of(rect);
    const int width = panel->Width();
    const int height = this->height();

    // Composed off-screen and copied in one piece, so the panel never flickers.
    const qreal ratio = m_canvas->device()->devicePixelRatioF();
    QPixmap bitmap(size() * ratio);
    bitmap.setDevicePixelRatio(ratio);
    QPainter off(&bitmap);
    off.fillRect(rect, progress.Color());

    // All of it in floating point: Position times the width overflows an int once Position passes ten
    // million or so, and Max - Min does for a range wider than the int's half.
    // An empty range (Max equal to Min) has no fraction to show: the indicator stays empty.
    const double range = static_cast<double>(progress.Max()) - progress.Min();
    const double position = progress.Position();
    if (range != 0) {
        const double fraction = position / range;
        Edges filled{};
        if (progress.Smooth()) {
            filled = {r.left + 1, r.top + 1, r.left + 1 + roundHalfEven(position * (width - 6.0) / range),
                      r.top + 1 + height - 6};
            if (filled.right > filled.left)
                off.fillRect(filled.rect(), progress.ProgressColor());
        } else {
            const int boxCount = progress.BoxCount();
            const int count = roundHalfEven(fraction * 100 * boxCount * 0.01) +
                              (progress.Position() == progress.Max() ? 1 : 0);
            const int step = boxCount > 0 ? roundHalfEven(static_cast<double>(width) / boxCount) : 0;
            const Edges first{r.left + 1, r.top + 1, r.left + 1 + step - 2, r.top + 1 + height - 6};
            if (boxCount > 0) {
                // Boxes that begin past the panel's right edge would be cut off anyway: stop there.
                for (int i = 0; i < count; ++i) {
                    const int left = clampToInt(first.left + static_cast<long long>(i) * step);
                    if (left >= r.right)
                        break;
                    off.fillRect(QRect(left, first.top, step - 2, first.bottom - first.top),
                                 progress.ProgressColor());
                }
            }
            const long long lastShift = static_cast<long long>(std::max(count - 1, 0)) * step;
            filled = {clampToInt(first.left + lastShift), first.top, clampToInt(first.right + lastShift),
                      first.bottom};
        }

        if (progress.ShowStatus()) {
            const QString text = QString::number(roundHalfEven(fraction * 100)) + QLatin1Char('%');
            int flags = Qt::TextSingleLine | Qt::AlignVCenter;
            if (panel->Alignment() == taRightJustify)
                flags |= Qt::AlignRight;
            else if (panel->Alignment() == taCenter)
                flags |= Qt::AlignHCenter;
            else
                flags |= Qt::AlignLeft;
            const TmxFont font = m_useSystemFont ? BarFont() : panel->Font();
            off.setFont(font.Font);
            // The text changes colour where it crosses the end of the filled part.
            const Edges onFilled{r.left + 1, filled.top, filled.right, filled.bottom};
            const Edges onRest{filled.right + 1, filled.top, r.right - 1, filled.bottom};
            drawClippedText(off, r, onFilled, flags, text, progress.TextColor());
            drawClippedText(off, r, onRest, flags, text, font.Color);
        }
    }
    off.end();

    m_canvas->save();
    m_canvas->setClipRect(rect, Qt::IntersectClip);
    m_canvas->drawPixmap(0, 0, bitmap);
    m_canvas->restore();
}

void TmxStatusBar::paintLedPanel(TmxStatusPanel* panel, const QRect& rect) {
    const qreal ratio = m_canvas->device()->devicePixelRatioF();
    const QPixmap picture =
        panel->LedStatus() == lsFree ? m_ledBitmaps.Free(ratio) : m_ledBitmaps.Busy(ratio);
    const int x = rect.left() + (rect.width() - TmxLedBitmaps::Width) / 2;
    const int y = rect.top() + (rect.height() - (TmxLedBitmaps::Height + 1)) / 2;
    m_canvas->drawPixmap(x, y, picture);
}
