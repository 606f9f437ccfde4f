#include "statusbar/mxPathEllipsis.h"

#include "statusbar/mxTextFit.h"

namespace {

constexpr QChar Backslash = u'\\';
constexpr QChar Ellipsis = u'\u2026';

// The one-character ellipsis where the font has it, three dots otherwise.
QString ellipsisFor(const QFontMetrics& metrics) {
    return metrics.inFont(Ellipsis) ? QString(Ellipsis) : QStringLiteral("...");
}

// The first `count` characters of text, one fewer when that would split a surrogate pair.
QString headOf(const QString& text, qsizetype count) {
    if (count > 0 && count < text.size() && text[count - 1].isHighSurrogate())
        --count;
    return text.left(count);
}

} // namespace

QString PathEllipsis(const QString& text, const QFontMetrics& metrics, int width) {
    if (mxTextFit::fits(text, metrics, width))
        return text;
    const qsizetype lastBackslash = text.lastIndexOf(Backslash);
    if (lastBackslash < 0)
        return metrics.elidedText(text, Qt::ElideMiddle, width);

    const QString ellipsis = ellipsisFor(metrics);
    // Only what can show is measured: the beginning of the head, the beginning of the last part.
    const QString head = mxTextFit::visiblePart(text.left(lastBackslash), metrics, width, false);
    const QString last = mxTextFit::visiblePart(text.mid(lastBackslash), metrics, width, false);
    QString withoutHead = ellipsis + last;
    if (!mxTextFit::fits(withoutHead, metrics, width))
        return withoutHead;

    // The longest beginning of the head that still fits before the ellipsis and the last part.
    qsizetype fitting = 0;
    qsizetype tooLong = head.size() + 1;
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        if (metrics.horizontalAdvance(headOf(head, middle) + withoutHead) <= width)
            fitting = middle;
        else
            tooLong = middle;
    }
    return headOf(head, fitting) + withoutHead;
}
