#pragma once
// Where Windows-1251 text meets Qt.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

QString fromCp1251(std::string_view bytes);
std::string toCp1251(const QString& text);
// The bytes, or none when a character has no byte in the code page.
std::optional<std::string> toCp1251Exactly(const QString& text);
