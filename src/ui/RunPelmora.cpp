#include "RunPelmora.h"

#include "CPelmoraApp.h"
#include "CQuitRequest.h"
#include "CQuitSignals.h"
#include "MessageBoxes.h"

#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace {

void EndInOrder(CPelmoraApp& app)
{
    // The frame goes, and with it the list window, whose preferences are
    // written to the store as they go.
    app.ExitInstance();
    RegistryStore::Instance().Commit();
    // A failed commit tells the user through a call posted to the
    // application, which must still be there to show it.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    RegistryStore::Shutdown();
    SetMessageHandler({});
}

} // namespace

int RunPelmora(const std::function<void()>& onceStarted)
{
    InstallMessageBoxes();
    CPelmoraApp app;
    CQuitRequest quit(app);
    CQuitSignals quitSignals([&quit] { quit.Request(); });
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &quit,
                     [&quit](QSessionManager&) { quit.Request(); });

    app.InitInstance();
    if (onceStarted) {
        onceStarted();
    }
    const int result = quit.RunEventLoop();
    EndInOrder(app);
    return result;
}
