#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a file dialog of Import or Export shows. The filter comes in the form
// "Description|*.X|Description|*.Y||".
struct FileDialogRequest
{
    QString title;
    QString filter;
    // Added to a typed name that has no suffix, without the dot.
    QString defaultSuffix;
    QString folder;
    // The name first offered; empty for none.
    QString fileName;
};

struct FileChoice
{
    QString path;
    // The filter entry shown when the file was chosen, 0 for the first.
    int filterIndex = 0;
};

// The file-open and file-save dialogs of Import and Export: the window layer
// shows them (with QtNameFilters) and tests answer them.
class IFileDialogs
{
public:
    virtual ~IFileDialogs() = default;

    // The chosen file of an open dialog whose file must exist; none on Cancel.
    virtual std::optional<FileChoice> GetOpenFileName(const FileDialogRequest& request) = 0;
    // The chosen file of a save dialog; none on Cancel.
    virtual std::optional<FileChoice> GetSaveFileName(const FileDialogRequest& request) = 0;
};

namespace FileDialogs {

// The Export filter's entry that writes UTF-8 with a byte-order mark, as
// spreadsheets read it.
inline constexpr int kSpreadsheetFilter = 1;

// Import: titled and filtered in the user's language, no file name, in the
// folder StartFolder gives.
FileDialogRequest ImportRequest();
// Export: the same, offering the name "Pelmora.csv".
FileDialogRequest ExportRequest();

// The folder of the file last chosen in either dialog, in this run or an
// earlier one, while it exists; else the documents folder, or the home
// folder when that is missing too.
QString StartFolder();
// Remembers the folder of a chosen file for the next dialog.
void RememberFolder(const QString& chosenPath);

// "A|*.X|B|*.Y||" as Qt's name filters: "A (*.x *.X)", "B (*.y *.Y)". Each
// pattern is listed in lower and upper case, since a file system, and a
// native dialog with it, may tell letter cases apart.
QStringList QtNameFilters(const QString& filter);

} // namespace FileDialogs
