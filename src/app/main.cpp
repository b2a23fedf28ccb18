#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/CSingleInstance.h"
#include "ui/ProgramIcon.h"
#include "ui/RunPelmora.h"

#include "platform/DataPaths.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

// The options that Qt's window system takes itself.
bool IsQtOption(const QString& name)
{
    static const QStringList qtOptions = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),
        QStringLiteral("sync"),
        QStringLiteral("nograb"),
        QStringLiteral("dograb"),
    };
    return qtOptions.contains(name);
}

// The exit code when the command line asks for help or the version or is
// wrong; nothing when the program should start.
std::optional<int> AnswerCommandLine(QCommandLineParser& parser, int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText().replace(QLatin1String("<executable_name>"),
                                                               QLatin1String("pelmora"))));
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    for (const QString& name : parser.unknownOptionNames()) {
        if (!IsQtOption(name)) {
            std::fprintf(stderr, "pelmora: unknown option '%s'\n", qPrintable(name));
            return 1;
        }
    }
    if (parsed && !parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "pelmora: unexpected argument '%s'\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("pelmora"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A shopping list on ruled notepaper."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    // --help, --version and wrong options answer before any window system is needed.
    if (const std::optional<int> answered = AnswerCommandLine(parser, argc, argv)) {
        return *answered;
    }

    QApplication application(argc, argv);
    // What the window system's own options left over must be nothing.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "pelmora: unexpected argument '%s'\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }
    QApplication::setWindowIcon(ProgramIcon());

    CSingleInstance instance(
        DataPaths::MapDevicePath(QStringLiteral("/My Documents/Pelmora.PLMA")));
    if (!instance.Claim([] {
            if (CPelmoraApp* app = CPelmoraApp::Instance(); app && app->MainFrame()) {
                app->MainFrame()->BringToFront();
            }
        })) {
        return instance.NotifyRunning() ? 0 : 1;
    }

    return RunPelmora();
}
