/*
 * Gives GoogleTest PrintTo overloads for Qt strings, string lists, points, sizes and rectangles.
 * Strings are converted with toStdString, and geometry is printed as plain numbers, so failure
 * messages show readable values.
 */
#pragma once
// Lets GoogleTest print Qt strings readably in failure messages.

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// Items are joined with ", " inside braces, so an empty list prints as {} and items that hold
// commas are not set apart.
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

#include <QPoint>
#include <QRect>
#include <QSize>

inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << s.width() << 'x' << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << '(' << r.x() << ", " << r.y() << ", " << r.width() << 'x' << r.height() << ')';
}
