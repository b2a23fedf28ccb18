/*
 * Finds a help page in the program's data and hands its file URL to the desktop, or to the opener
 * that SetOpener put into a process-wide variable.
 */
#include "HelpDocument.h"

#include "platform/DataPaths.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/StringIds.h"

#include <QDesktopServices>

#include <utility>

namespace HelpDocument {
namespace {

// "Pelmora could not open the help %1: %2"
constexpr uint32_t kHelpNotOpened = 64081;
// "No program to show web pages is set up. ..."
constexpr uint32_t kNoBrowser = 64082;

Opener g_opener;

bool OpenWithDesktop(const QUrl& url)
{
    return g_opener ? g_opener(url) : QDesktopServices::openUrl(url);
}

void TellNotOpened(const QString& path, uint32_t reason)
{
    ShowMessage(Resources::LoadString(kHelpNotOpened).arg(path, Resources::LoadString(reason)));
}

} // namespace

bool Open(const QString& name, const QString& anchor)
{
    const QString path = DataPaths::FindProgramData(name);
    if (path.isEmpty()) {
        // Where an installed program keeps it.
        TellNotOpened(DataPaths::ProgramDataDirs().constLast() + u'/' + name,
                      StringIds::kReasonMissing);
        return false;
    }
    QUrl url = QUrl::fromLocalFile(path);
    // The anchor is set as a fragment because a # inside the path given to fromLocalFile would
    // count as part of the file name.
    url.setFragment(anchor);
    if (!OpenWithDesktop(url)) {
        TellNotOpened(path, kNoBrowser);
        return false;
    }
    return true;
}

Opener SetOpener(Opener opener)
{
    // The old opener is handed back, so a caller can restore it by passing it in again.
    return std::exchange(g_opener, std::move(opener));
}

} // namespace HelpDocument
