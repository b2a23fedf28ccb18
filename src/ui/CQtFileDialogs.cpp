/*
 * Turns a file dialog request into a QFileDialog, runs it modally and hands back the chosen path
 * with the index of the chosen filter. Both public calls go through Run and differ only in the
 * accept mode, which also decides the file mode.
 */
#include "CQtFileDialogs.h"

#include <algorithm>

namespace {

std::optional<FileChoice> Run(QWidget* owner, QFileDialog::AcceptMode mode,
                              const FileDialogRequest& request)
{
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(owner, mode, request);
    // Cancel and an empty selection both come back as no choice.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const int filterIndex = int(dialog->nameFilters().indexOf(dialog->selectedNameFilter()));
    // The index counts from 0 in the order of the request's filters; a filter that is not found
    // gives -1, which becomes 0, the first one.
    return FileChoice{dialog->selectedFiles().constFirst(), std::max(filterIndex, 0)};
}

} // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* owner, QFileDialog::AcceptMode mode,
                                            const FileDialogRequest& request)
{
    auto dialog = std::make_unique<QFileDialog>(owner, request.title, request.folder);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilters(FileDialogs::QtNameFilters(request.filter));
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) {
        dialog->selectFile(request.fileName);
    }
    return dialog;
}

std::optional<FileChoice> CQtFileDialogs::GetOpenFileName(const FileDialogRequest& request)
{
    return Run(m_owner, QFileDialog::AcceptOpen, request);
}

std::optional<FileChoice> CQtFileDialogs::GetSaveFileName(const FileDialogRequest& request)
{
    return Run(m_owner, QFileDialog::AcceptSave, request);
}
