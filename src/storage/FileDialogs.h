#pragma once

#include <QString>

#include <optional>

// The file-open and file-save dialogs of Import and Export. Filters come in
// the form "Description|*.X|Description|*.Y||"; the window layer shows the
// dialogs (with QtFilter and QtDefaultSuffix) and tests answer them.
class IFileDialogs
{
public:
    virtual ~IFileDialogs() = default;

    // The chosen file of an open dialog whose file must exist; none on Cancel.
    virtual std::optional<QString> GetOpenFileName(const QString& defaultExtension,
                                                   const QString& filter) = 0;
    // The chosen file of a save dialog; none on Cancel.
    virtual std::optional<QString> GetSaveFileName(const QString& defaultExtension,
                                                   const QString& filter) = 0;
};

namespace FileDialogs {

inline const QString kDefaultExtension = QStringLiteral("*.CSV");
inline const QString kImportFilter =
    QStringLiteral(".CSV Files|*.CSV|Text Files|*.TXT|Pelmora Files|*.PLMA|All Files|*.*||");
inline const QString kExportFilter = QStringLiteral(
    ".CSV Files (ASCII)|*.CSV|Text Files|*.TXT|Pelmora Files|*.PLMA|All Files|*.*||");

// "A|*.X|B|*.Y||" as Qt writes it: "A (*.X);;B (*.Y)".
QString QtFilter(const QString& filter);
// "*.CSV" as a suffix without dot: "CSV".
QString QtDefaultSuffix(const QString& defaultExtension);

} // namespace FileDialogs
