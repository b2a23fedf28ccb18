#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/CQuitSignals.h"
#include "ui/CSingleInstance.h"
#include "ui/MessageBoxes.h"

#include "platform/DataPaths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QSessionManager>

#include <cstdio>

namespace {

// Closes the main window as its close box does, so that the list and the
// preferences are saved.
void CloseMainWindow()
{
    if (CPelmoraApp* app = CPelmoraApp::Instance(); app && app->MainFrame()) {
        app->MainFrame()->close();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("pelmora"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A shopping list on ruled notepaper."));
    parser.addHelpOption();
    parser.addVersionOption();
    // --help and --version answer before any window system is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (parser.parse(arguments)) {
        if (parser.isSet(QStringLiteral("help"))) {
            parser.showHelp(0);
        }
        if (parser.isSet(QStringLiteral("version"))) {
            parser.showVersion();
        }
    }

    QApplication application(argc, argv);
    // What the window system left over must be nothing.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "pelmora: unexpected argument '%s'\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pelmora")));

    CSingleInstance instance(
        DataPaths::MapDevicePath(QStringLiteral("/My Documents/Pelmora.PLMA")));
    if (!instance.Claim([] {
            if (CPelmoraApp* app = CPelmoraApp::Instance(); app && app->MainFrame()) {
                app->MainFrame()->BringToFront();
            }
        })) {
        return instance.NotifyRunning() ? 0 : 1;
    }

    InstallMessageBoxes();
    CQuitSignals quitSignals(CloseMainWindow);
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [](QSessionManager&) { CloseMainWindow(); });

    CPelmoraApp app;
    app.InitInstance();
    const int result = QApplication::exec();
    app.ExitInstance();
    return result;
}
