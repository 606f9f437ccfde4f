// Measuring texts that may be far longer than any panel: only the part that can show is shaped. The
// status bar's own helper, which the program's item views take too.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace mxTextFit {

// The part of a long text that can show in `width` pixels, from its beginning (or its end): wider than
// the width by two characters, so that clipped to the panel it gives the same pixels as the whole text,
// which may be a million characters long and would be shaped whole. Short texts come back whole.
QString visiblePart(const QString& text, const QFontMetrics& metrics, int width, bool fromEnd);

// Whether the text fits in `width` pixels, shaping no more of it than can show.
bool fits(const QString& text, const QFontMetrics& metrics, int width);

} // namespace mxTextFit
