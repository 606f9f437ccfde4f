// Rodadiva: a browser for the contents catalogues of a game magazine's cover discs.
#include "aboutbox/AboutBox.h"
#include "app/CloseOnSignals.h"
#include "app/CommandLine.h"
#include "app/DataFolderChoice.h"
#include "app/QtTranslation.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SettingsKeys.h"
#include "mainwindow/WindowSettings.h"
#include "statusbar/mxStatusBar.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTranslator>
#include <QWindow>
#include <cstdio>

// What start-up found: QT_LOGGING_RULES="rodadiva.startup=true" prints it on standard error.
Q_LOGGING_CATEGORY(startupLog, "rodadiva.startup", QtWarningMsg)

namespace {

// The id of the desktop file and of the icons, so that task bars match the window to its entry.
const QString DesktopFileName = QStringLiteral("io.github.rodadiva.Rodadiva");

// The window's fonts carry the names they have on Windows; these are their metric twins here.
void substituteFonts() {
    // When a widget asks for MS Sans Serif, Qt tries Liberation Sans and then Arimo, in that
    // order.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
}

QString settingsPath() {
    // The settings file sits in the user's configuration folder, under the name
    // Settings::FileName.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QString::fromLatin1(Settings::FileName));
}

void print(std::FILE* stream, const QString& text) {
    // The UTF-8 bytes are written raw and flushed at once, so the text is out even when main
    // returns right after.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Says on the start-up log when the window is first shown on the screen, with its size.
class ExposeLog : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // logged_ limits the log to the first Expose that finds the window really exposed; later
        // ones pass unlogged.
        if (event->type() == QEvent::Expose && !logged_) {
            if (auto* window = qobject_cast<QWindow*>(watched); window != nullptr && window->isExposed()) {
                logged_ = true;
                qCInfo(startupLog).noquote() << "window exposed:" << window->width() << "x"
                                             << window->height() << "on" << QGuiApplication::platformName();
            }
        }
        // Returning false lets every event go on to the window, so the filter only watches.
        return false;
    }

private:
    bool logged_ = false;
};

} // namespace

int main(int argc, char** argv) {
    // The command line is read, and a folder named on it checked, before anything needs a display.
    QStringList arguments;
    // QFile::decodeName uses the encoding of file names, so a folder argument matches the name on
    // disk.
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        print(stdout, helpText());
        return 0;
    case CommandLine::Action::Version:
        print(stdout, versionText());
        return 0;
    case CommandLine::Action::Fail:
        print(stderr, commandLine.message + QLatin1Char('\n'));
        return ExitBadArguments;
    case CommandLine::Action::Run:
        break;
    }
    // The folder is checked before QApplication exists, so a bad folder ends with ExitBadArguments
    // even where no display can be opened.
    if (!commandLine.folder.isEmpty()) {
        const QString problem = checkFolderArgument(commandLine.folder);
        if (!problem.isEmpty()) {
            print(stderr, problem + QLatin1Char('\n'));
            return ExitBadArguments;
        }
    }

    // QApplication reads argc and argv itself, for Qt's own options; `arguments` above is a
    // separate copy.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rodadiva"));
    QApplication::setApplicationDisplayName(QStringLiteral("Rodadiva"));
    QGuiApplication::setDesktopFileName(DesktopFileName);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QTranslator qtTexts;
    // `translated` is used only by the start-up log line at the end.
    const bool translated = installQtTranslation(qtTexts);
    substituteFonts();

    // The remembered folder is read only when no folder was named, so a named folder always wins.
    const StartFolder start = chooseStartFolder(
        commandLine.folder,
        commandLine.folder.isEmpty() ? WindowSettings::rememberedFolder(settingsPath()) : QString(),
        QCoreApplication::applicationDirPath(), standardDataLocations());
    const QString& dataFolder = start.folder;
    // The program folder is passed with a trailing '/', beside the settings path, the chosen data
    // folder and the note for the status line.
    TForm1 form(
        {QCoreApplication::applicationDirPath() + QLatin1Char('/'), settingsPath(), dataFolder, start.note});
    TForm2 about(&form);
    form.setAboutBox(&about);
    // When the signals cannot be hooked, the program still runs, but the user is warned what those
    // signals will do.
    if (!closeOnSignals(&form))
        print(stderr, QStringLiteral(
                          "rodadiva: TERM, HUP and INT will end the program without saving its settings\n"));
    ExposeLog exposed;
    form.show();
    // The native window may not exist before show(), so the filter is installed after it;
    // `exposed` lives on main's stack through exec().
    if (QWindow* handle = form.windowHandle())
        handle->installEventFilter(&exposed);
    qCInfo(startupLog).noquote() << "data folder:" << dataFolder;
    // These lines run before the event loop, so they report what building the window loaded.
    qCInfo(startupLog).noquote() << "discs:" << form.ComboBox1->count()
                                 << "shown:" << form.ComboBox1->currentText();
    qCInfo(startupLog).noquote() << "status line:" << form.mxStatusBar1->Panels()->Items(0)->Text();
    qCInfo(startupLog).noquote() << "Qt's texts in Russian:" << (translated ? "yes" : "no");
    return QApplication::exec();
}
