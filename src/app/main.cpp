// Rodadiva: a browser for the contents catalogues of a game magazine's cover discs.
#include "mainwindow/MainWindow.h"
#include "aboutbox/AboutBox.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QStyleFactory>

namespace {

// The window's fonts carry the names they have on Windows; these are their metric twins here.
void substituteFonts() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
}

QString settingsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("rodadiva.ini"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rodadiva"));
    QApplication::setApplicationDisplayName(QStringLiteral("Rodadiva"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    substituteFonts();

    TForm1 form({QCoreApplication::applicationDirPath() + QLatin1Char('/'), settingsPath()});
    TForm2 about(&form);
    form.setAboutBox(&about);
    form.show();
    return QApplication::exec();
}
