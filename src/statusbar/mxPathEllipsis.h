// The path ellipsis of psPathEllipsis panels.
#pragma once

#include <QFontMetrics>
#include <QString>

// A path shortened to fit `width` pixels: an ellipsis replaces characters in the middle, and as much as
// possible of the text after the last backslash (the backslash included) is kept. A path that fits comes
// back as it is. When even the ellipsis and the last part are wider than the width, that is the result:
// the last part shows from its beginning and the panel's clipping cuts its end. A text without a
// backslash is shortened in the middle.
QString PathEllipsis(const QString& text, const QFontMetrics& metrics, int width);
