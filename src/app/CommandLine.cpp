/*
 * Parses the program's arguments into a CommandLine. Qt's own options are removed first, and
 * -h/--help and -v/--version are checked. At most one non-empty folder argument is accepted.
 * Errors come back as a Fail action with a message that points to --help. The file also holds the
 * help and version texts.
 */
#include "app/CommandLine.h"

#include "version/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>

namespace {

QString message(const QString& text) {
    return QStringLiteral("rodadiva: %1 (справка: rodadiva --help)").arg(text);
}

// Qt's own options (QGuiApplication's, QApplication's and the X11 platform's), which the application
// object takes out of the command line when it is made; "--name" is the same as "-name".
bool isQtOption(QString argument, bool& takesValue) {
    // For "-style fusion", "style" is in this list, so both the option and the next argument are
    // dropped.
    static const QStringList withValue = {QStringLiteral("platform"),
                                          QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),
                                          QStringLiteral("plugin"),
                                          QStringLiteral("qwindowgeometry"),
                                          QStringLiteral("qwindowicon"),
                                          QStringLiteral("qwindowtitle"),
                                          QStringLiteral("session"),
                                          QStringLiteral("style"),
                                          QStringLiteral("stylesheet"),
                                          QStringLiteral("display"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("title"),
                                          QStringLiteral("icon"),
                                          QStringLiteral("name"),
                                          QStringLiteral("visual")};
    static const QStringList withoutValue = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                             QStringLiteral("nograb"), QStringLiteral("dograb"),
                                             QStringLiteral("sync")};
    // These take their value inside the same argument: "--style=fusion" matches the "style="
    // prefix and drops one argument only.
    static const QStringList withJoinedValue = {QStringLiteral("style="), QStringLiteral("stylesheet="),
                                                QStringLiteral("qmljsdebugger=")};
    // An argument with no leading dash is never a Qt option, so it is kept as the program's own.
    if (argument.startsWith(QLatin1String("--")))
        argument.remove(0, 2);
    else if (argument.startsWith(QLatin1Char('-')))
        argument.remove(0, 1);
    else
        return false;
    takesValue = withValue.contains(argument);
    return takesValue || withoutValue.contains(argument) ||
           std::any_of(withJoinedValue.begin(), withJoinedValue.end(),
                       [&](const QString& prefix) { return argument.startsWith(prefix); });
}

// The arguments without Qt's own options (and their values), which are left to the application object.
QStringList withoutQtOptions(const QStringList& arguments) {
    // The program name, arguments[0], is kept untouched.
    QStringList own = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Everything from "--" onward is kept, including "--" itself, so the parser still treats
        // the rest as positional arguments.
        if (argument == QLatin1String("--")) {
            own += arguments.mid(i);
            break;
        }
        bool takesValue = false;
        if (!isQtOption(argument, takesValue))
            own += argument;
        else if (takesValue)
            ++i;
    }
    return own;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // In this mode "-hv" means -h and -v, and a word such as "-help" is read as the letters h, e,
    // l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);

    CommandLine line;
    if (!parser.parse(withoutQtOptions(arguments))) {
        line.action = CommandLine::Action::Fail;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.constFirst();
            // A one-letter name gets one dash and a longer name gets two: "--foo" is reported as
            // "--foo" and "-x" as "-x".
            line.message =
                message(QStringLiteral("неизвестный параметр %1%2")
                            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        } else {
            // Any failure without an unknown option is reported as a value given to --help or
            // --version.
            line.message = message(QStringLiteral("параметры --help и --version не принимают значений"));
        }
        return line;
    }
    // Help is checked first, so with both options given only the help is shown.
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    const QStringList folders = parser.positionalArguments();
    // The message names the second positional argument, the first extra one.
    if (folders.size() > 1) {
        line.action = CommandLine::Action::Fail;
        line.message = message(
            QStringLiteral("папка с каталогами задаётся одна, лишний аргумент «%1»").arg(folders.at(1)));
        return line;
    }
    if (!folders.isEmpty()) {
        // An explicitly empty argument ("") is rejected rather than treated as no folder.
        if (folders.constFirst().isEmpty()) {
            line.action = CommandLine::Action::Fail;
            line.message = message(QStringLiteral("пустое имя папки"));
            return line;
        }
        // When no folder is given, line.folder stays empty.
        line.folder = folders.constFirst();
    }
    return line;
}

QString helpText() {
    return QStringLiteral(
        "Использование: rodadiva [ПАПКА]\n"
        "Rodadiva: каталоги содержимого дисков игрового журнала и база кодов к играм.\n"
        "\n"
        "Аргументы:\n"
        "  ПАПКА          папка с каталогами дисков (*.gdf) и базой кодов vozez.dat\n"
        "                 на этот запуск (она не запоминается).\n"
        "                 Без неё каталоги читаются из папки, выбранной в окне в прошлый\n"
        "                 раз, если она есть; иначе из папки data рядом с программой,\n"
        "                 а если её нет, из rodadiva/data в папке данных пользователя\n"
        "                 ($XDG_DATA_HOME, обычно ~/.local/share) или в одной из папок\n"
        "                 $XDG_DATA_DIRS (туда пакет кладёт образцы дисков).\n"
        "\n"
        "Параметры:\n"
        "  -h, --help     показать эту справку и выйти\n"
        "  -v, --version  показать версию программы и выйти\n"
        "  Действуют и стандартные параметры Qt: -platform, -style, -qwindowgeometry\n"
        "  и другие.\n"
        "\n"
        "Свою папку с каталогами можно открыть и из окна: пункт «Открыть папку\n"
        "с каталогами…» в меню окна (правая кнопка мыши на заголовке) или Ctrl+O;\n"
        "можно и перетащить на окно папку, файл *.gdf или vozez.dat. Выбранная папка\n"
        "запоминается и открывается при следующем запуске.\n"
        "\n"
        "Настройки окна (размер и место, выбранная папка и другие) хранятся в файле\n"
        "rodadiva.ini в папке настроек пользователя ($XDG_CONFIG_HOME, обычно ~/.config).\n");
}

QString versionText() {
    // The version text ends with a newline, ready to be printed as it is.
    return QStringLiteral("Rodadiva %1\n").arg(QString::fromLatin1(Version::Text));
}
