// Saves pictures of the Colors, Fonts, Language and About dialogs in English
// and French, for looking at them: dialog_snapshot <folder>. Each is
// <dialog>-<en|fr>.png.
#include "TestHome.h"

#include "dialogs/CAboutDlg.h"
#include "dialogs/CColorsDlg.h"
#include "dialogs/CFontsDlg.h"
#include "dialogs/CLanguageDlg.h"
#include "platform/RegistryStore.h"
#include "platform/ResourceModule.h"
#include "storage/CPreferences.h"

#include <QApplication>
#include <QCursor>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

// Shows the dialog without running it modally, so no timer is needed to close it. The pending
// events are processed first so that layout and painting are done before the grab.
bool Save(QDialog& dialog, const QString& path)
{
    dialog.show();
    QApplication::processEvents();
    const bool saved = dialog.grab().save(path);
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    }
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    TestHome::Setup();
    QApplication application(argc, argv);
    // Away from the dialogs, so that no control shows as hovered.
    QCursor::setPos(1000, 1000);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = true;
    {
        CPreferences preferences;
        // Every dialog is constructed anew in each pass, after the module is loaded, since its
        // texts are fixed when it is built.
        for (const auto& [language, suffix] : {std::pair{9u, "en"}, std::pair{12u, "fr"}}) {
            Resources::LoadLanguageModule(language);
            // The copy under the same name is needed because a lambda can't portably capture a
            // structured binding before C++20.
            const auto path = [&folder, suffix = suffix](const char* name) {
                return folder.filePath(
                    QStringLiteral("%1-%2.png").arg(QLatin1String(name), QLatin1String(suffix)));
            };
            CColorsDlg colors(preferences, nullptr);
            // Save stands on the left of &&, so it runs even when an earlier picture failed.
            saved = Save(colors, path("colors")) && saved;
            CFontsDlg fonts(preferences, nullptr);
            saved = Save(fonts, path("fonts")) && saved;
            // The callback for a chosen language does nothing here, as no button is ever pressed.
            CLanguageDlg languages([](uint32_t) { return false; }, nullptr);
            saved = Save(languages, path("language")) && saved;
            CAboutDlg about(nullptr);
            saved = Save(about, path("about")) && saved;
        }
        Resources::FreeLanguageModule();
    }
    // The preferences went out of scope with the block above, so the store can be shut down and
    // its folder removed.
    RegistryStore::Shutdown();
    QDir(TestHome::Path()).removeRecursively();
    return saved ? 0 : 1;
}
