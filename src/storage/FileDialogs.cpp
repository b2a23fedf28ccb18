/*
 * Prepares what the import and export dialogs need: texts, suffix, start folder and name filters.
 * Both requests are built by Request, which asks StartFolder where to open. RememberFolder stores
 * the folder of a chosen file in the registry, and the next StartFolder reads it from there.
 */
#include "FileDialogs.h"

#include "CatalogueKeys.h"
#include "StringIds.h"

#include "core/CQvRegistry.h"
#include "platform/DataPaths.h"
#include "platform/ResourceModule.h"

#include <QDir>
#include <QFileInfo>

namespace FileDialogs {

namespace {

const QString kFileFolder = QStringLiteral("File Folder");
const QString kSuffix = QStringLiteral("csv");
const QString kExportName = QStringLiteral("Pelmora.csv");

FileDialogRequest Request(uint32_t titleId, uint32_t filterId)
{
    FileDialogRequest request;
    request.title = Resources::LoadString(titleId);
    request.filter = Resources::LoadString(filterId);
    request.defaultSuffix = kSuffix;
    request.folder = StartFolder();
    return request;
}

// "*.CSV" as "*.csv *.CSV"; a pattern in mixed case keeps its own form too.
QString BothCases(const QString& pattern)
{
    // "*.Csv" gives "*.csv *.CSV *.Csv", while "*.*" has no letters and shrinks to one form.
    QStringList forms{pattern.toLower(), pattern.toUpper(), pattern};
    forms.removeDuplicates();
    return forms.join(u' ');
}

} // namespace

FileDialogRequest ImportRequest()
{
    return Request(StringIds::kImportTitle, StringIds::kImportFilter);
}

FileDialogRequest ExportRequest()
{
    FileDialogRequest request = Request(StringIds::kExportTitle, StringIds::kExportFilter);
    request.fileName = kExportName;
    return request;
}

QString StartFolder()
{
    const QString remembered = CQvRegistry(HKEY_CURRENT_USER, CatalogueKeys::kRoot)
                                   .ReadString(kFileFolder, nullptr)
                                   .ToQString();
    // A remembered folder that no longer exists fails isDir, so the documents folder is tried next
    // and the home folder is the last resort.
    for (const QString& folder : {remembered, DataPaths::DocumentsDir()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

void RememberFolder(const QString& chosenPath)
{
    CQvRegistry(HKEY_CURRENT_USER, CatalogueKeys::kRoot)
        .WriteString(kFileFolder, QFileInfo(chosenPath).absolutePath());
}

QStringList QtNameFilters(const QString& filter)
{
    // "Lists|*.csv;*.txt||" splits into "Lists", "*.csv;*.txt" and two empty parts, and yields the
    // one entry "Lists (*.csv *.CSV *.txt *.TXT)". A last description without a pattern part is
    // dropped, since the loop needs both halves of a pair.
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // Pairs of description and patterns until the empty description that ends the list.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            patterns << BothCases(pattern.trimmed());
        }
        entries << parts[i] + QLatin1String(" (") + patterns.join(u' ') + u')';
    }
    return entries;
}

} // namespace FileDialogs
