#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The program's help pages, shown by the desktop's browser.
namespace HelpDocument {

// Opens the page `name` of the program's data at `anchor`. When the page is
// missing or nothing on the desktop opens it, a message box says so with the
// page's path. Returns whether it opened.
bool Open(const QString& name, const QString& anchor);

// Receives the pages to open in place of the desktop (for tests) and answers
// whether they opened; an empty function gives the desktop back. Returns the
// previous opener.
using Opener = std::function<bool(const QUrl& url)>;
Opener SetOpener(Opener opener);

} // namespace HelpDocument
