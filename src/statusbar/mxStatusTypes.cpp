/*
 * Compares coloured fonts by selected attributes and supplies the default panel font and the
 * locale's direction.
 */
#include "statusbar/mxStatusTypes.h"

#include "statusbar/mxSystemColors.h"

#include <QGuiApplication>
#include <QLocale>

bool TmxFont::operator==(const TmxFont& other) const {
    // Only colour, family, pixel and point size, weight, italic, underline and strike-out count.
    // Fonts differing in any other QFont property compare equal.
    return Color == other.Color && Font.family() == other.Font.family() &&
           Font.pixelSize() == other.Font.pixelSize() && Font.pointSizeF() == other.Font.pointSizeF() &&
           Font.weight() == other.Font.weight() && Font.italic() == other.Font.italic() &&
           Font.underline() == other.Font.underline() && Font.strikeOut() == other.Font.strikeOut();
}

TmxFont defaultPanelFont() {
    return TmxFont{QGuiApplication::font(), mxSystemColors::windowText()};
}

bool systemLocaleRightToLeft() {
    return QLocale().textDirection() == Qt::RightToLeft;
}
