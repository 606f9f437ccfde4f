#pragma once
// Qt's own texts (the edit boxes' context menus and the like) in Russian, as the rest of the window.

class QTranslator;

// Loads Qt's Russian translation (qtbase_ru, from Qt's translations folder, which the Debian package
// qt6-translations-l10n fills) into `translator` and installs it on the application. Returns false and
// changes nothing when it is not installed.
bool installQtTranslation(QTranslator& translator);
