#include "CQtFileDialogs.h"

#include <QFileDialog>

namespace {

std::optional<QString> Run(QWidget* owner, QFileDialog::AcceptMode mode,
                           const QString& defaultExtension, const QString& filter)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    // Import reads a file that exists; Export may also make a new one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(FileDialogs::QtFilter(filter));
    dialog.setDefaultSuffix(FileDialogs::QtDefaultSuffix(defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> CQtFileDialogs::GetOpenFileName(const QString& defaultExtension,
                                                       const QString& filter)
{
    return Run(m_owner, QFileDialog::AcceptOpen, defaultExtension, filter);
}

std::optional<QString> CQtFileDialogs::GetSaveFileName(const QString& defaultExtension,
                                                       const QString& filter)
{
    return Run(m_owner, QFileDialog::AcceptSave, defaultExtension, filter);
}
