#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/CSingleInstance.h"
#include "ui/ProgramIcon.h"
#include "ui/RunPelmora.h"

#include "platform/DataPaths.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/StringIds.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <optional>

namespace {

// The options that Qt's window system takes itself. Those with a description
// are the ones that Qt's own --help-all lists, worded as Qt words them; Qt's
// QML debugger option is not among them, as the program has no QML and
// refuses it.
struct QtOption
{
    const char* name;
    const char* valueName;
    const char* description;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "platformName[:options]",
     "QPA plugin. See QGuiApplication documentation for available options for each plugin."},
    {"platformpluginpath", "path", "Path to the platform plugins."},
    {"platformtheme", "theme", "Platform theme."},
    {"plugin", "plugin", "Additional plugins to load, can be specified multiple times."},
    {"qwindowgeometry", "geometry",
     "Window geometry for the main window, using the X11-syntax, like 100x100+50+50."},
    {"qwindowicon", "icon", "Default window icon."},
    {"qwindowtitle", "title", "Title of the first window."},
    {"reverse", nullptr,
     "Sets the application's layout direction to Qt::RightToLeft (debugging helper)."},
    {"session", "session", "Restores the application from an earlier session."},
    {"display", nullptr, nullptr},
    {"geometry", nullptr, nullptr},
    {"style", nullptr, nullptr},
    {"stylesheet", nullptr, nullptr},
    {"widgetcount", nullptr, nullptr},
    {"sync", nullptr, nullptr},
    {"nograb", nullptr, nullptr},
    {"dograb", nullptr, nullptr},
};

bool IsQtOption(const QString& name)
{
    return std::any_of(
        std::begin(kQtOptions), std::end(kQtOptions),
        [&name](const QtOption& option) { return name == QLatin1String(option.name); });
}

void AddOwnOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("A shopping list on ruled notepaper."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// The program's options followed by Qt's, as --help-all shows them; Qt would
// need its window system to list its own.
QString HelpAllText()
{
    QCommandLineParser parser;
    AddOwnOptions(parser);
    for (const QtOption& option : kQtOptions) {
        if (option.description) {
            parser.addOption(QCommandLineOption(QString::fromLatin1(option.name),
                                                QString::fromLatin1(option.description),
                                                QString::fromLatin1(option.valueName)));
        }
    }
    return parser.helpText();
}

void PrintHelp(QString text)
{
    std::printf("%s", qPrintable(text.replace(QLatin1String("<executable_name>"),
                                              QLatin1String("pelmora"))));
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
    if (parser.isSet(QStringLiteral("help-all"))) {
        PrintHelp(HelpAllText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        PrintHelp(parser.helpText());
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

// A later start knocked: the window comes to the front, unless there is none
// yet or the program is ending; the later start then waits for it.
bool BringWindowToFront()
{
    CPelmoraApp* app = CPelmoraApp::Instance();
    CMainFrame* frame = app ? app->MainFrame() : nullptr;
    if (!frame || frame->ListWindow().IsEnding() || IsQuitting()) {
        return false;
    }
    frame->BringToFront();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Standard error or output may be a pipe whose reader has gone: writing
    // there must fail, not end the program before it has saved the list.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("pelmora"));

    QCommandLineParser parser;
    AddOwnOptions(parser);
    // --help, --help-all, --version and wrong options answer before any window system is needed.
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

    CSingleInstance instance(DataPaths::UserDataDir());
    switch (instance.Start(BringWindowToFront)) {
    case CSingleInstance::Outcome::Raised:
        return 0;
    case CSingleInstance::Outcome::NotAnswering:
        return RunPelmora([pid = instance.HolderPid()] {
            ShowMessage(Resources::LoadString(StringIds::kOtherNotAnswering).arg(pid));
        });
    case CSingleInstance::Outcome::First:
        break;
    }
    return RunPelmora();
}
