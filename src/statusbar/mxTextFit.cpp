/*
 * Cuts a long text to a prefix or suffix just wide enough for a width, so that only that part is
 * shaped.
 */
#include "statusbar/mxTextFit.h"

#include <algorithm>

namespace {

// Shorter texts are measured as they are.
constexpr qsizetype ShortText = 1024;

} // namespace

namespace mxTextFit {

QString visiblePart(const QString& text, const QFontMetrics& metrics, int width, bool fromEnd) {
    if (text.size() <= ShortText)
        return text;
    // The tried lengths grow fourfold from max(1024, width). For a 10000-character text, 1024 and
    // 4096 are tried; if neither is wide enough, 16384 passes the length and the whole text comes
    // back.
    for (qsizetype take = std::max<qsizetype>(ShortText, width); take < text.size(); take *= 4) {
        qsizetype from = fromEnd ? text.size() - take : 0;
        qsizetype length = take;
        // A character made of two code units stays whole.
        if (fromEnd && from > 0 && text[from].isLowSurrogate()) {
            --from;
            ++length;
        } else if (!fromEnd && text[length - 1].isHighSurrogate()) {
            ++length;
        }
        QString part = text.mid(from, length);
        if (metrics.horizontalAdvance(part) > width + 2 * metrics.maxWidth())
            return part;
    }
    return text;
}

bool fits(const QString& text, const QFontMetrics& metrics, int width) {
    const QString visible = visiblePart(text, metrics, width, false);
    // A shortened part means the text is wider than the width. The && then skips measuring the
    // whole text.
    return visible.size() == text.size() && metrics.horizontalAdvance(text) <= width;
}

} // namespace mxTextFit
