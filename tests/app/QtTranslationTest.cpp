/*
 * Checks that installQtTranslation installs Qt's own Russian translation, so the standard context
 * menus of edit boxes show Russian items. The test first sees the untranslated menu, then builds
 * menus while the translator is installed, and removes it before the checks.
 */
#include "app/QtTranslation.h"

#include "QtPrinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Skips separators and cuts each text at the tab, so each item keeps its label and mnemonic
// ampersand without the shortcut.
QStringList menuTexts(QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0); // the text without its shortcut
    return texts;
}

// The edit boxes' context menus read in Russian once Qt's translation is installed (scripts/setup.sh
// installs qt6-translations-l10n for the tests).
TEST(QtTranslation, editBoxMenusReadInRussian) {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString() << " is missing: install qt6-translations-l10n";

    QLineEdit line;
    std::unique_ptr<QMenu> before(line.createStandardContextMenu());
    // The menu starts in English, so the Russian items later are the translator's doing.
    ASSERT_TRUE(menuTexts(before.get()).contains(QStringLiteral("&Copy")));

    QTranslator translator;
    ASSERT_TRUE(installQtTranslation(translator));
    std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    QTextEdit pane;
    pane.setReadOnly(true);
    std::unique_ptr<QMenu> paneMenu(pane.createStandardContextMenu());
    // Removed while the translator still exists, so later tests run untranslated; the menus
    // already built keep their texts.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_TRUE(menuTexts(lineMenu.get()).contains(QStringLiteral("&Копировать")))
        << menuTexts(lineMenu.get()).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(menuTexts(lineMenu.get()).contains(QStringLiteral("Выделить всё")))
        << menuTexts(lineMenu.get()).join(QLatin1Char('|')).toStdString();
    // A read-only text pane's menu must not show the English copy item either.
    EXPECT_FALSE(menuTexts(paneMenu.get()).contains(QStringLiteral("&Copy")))
        << menuTexts(paneMenu.get()).join(QLatin1Char('|')).toStdString();
}

} // namespace
